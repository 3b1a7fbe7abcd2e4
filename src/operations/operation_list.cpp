#include "operations/operation_list.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

#include "model/parallel_parts.h"
#include "operations/mix_table.h"

namespace velmira {
namespace {

void checkEntry(const WorkingState& state, std::size_t k) {
    if (k >= state.operazioni.size())
        throw std::out_of_range("there is no operation " + std::to_string(k + 1));
}

// Gives each point the mix of its layer and tool: a raft's points print
// layer 0's, the closing point those past the last layer. Each point
// depends on itself alone, so files of millions of points are painted in
// parts side by side; a point whose mix is unchanged is not written.
void paintPoints(Toolpath& toolpath, const MixTable& table) {
    const auto past = static_cast<std::int32_t>(table.size()) - 1;
    runOnParts(std::span<Punto>(toolpath.punti), [&](std::span<Punto> part) {
        for (Punto& p : part) {
            const ordine_layer& mixes = table[static_cast<std::size_t>(std::clamp(p.Layer, 0, past))];
            const coloreMYC& mix = mixOfTool(mixes, p.estrusore);
            if (p.colore != mix) p.colore = mix;
        }
    });
}

void recolour(WorkingState& state) {
    state.mixes = mixTable(state.toolpath, state.operazioni);
    paintPoints(state.toolpath, state.mixes);
}

}  // namespace

operazione operazioneScelta(const WorkingState& state, const SceltaOperazione& scelta) {
    return {.comboestrusore = scelta.comboestrusore,
            .Colore1 = state.colore_uno,
            .colore2 = state.colore_due,
            .combocolore = scelta.combocolore,
            .layer_inizio = scelta.range.da,
            .Layer_fine = scelta.range.A,
            .checkGradiente = scelta.checkGradiente,
            .given = std::nullopt};
}

void openToolpath(WorkingState& state, Toolpath toolpath) {
    state.toolpath = std::move(toolpath);
    state.operazioni.clear();
    recolour(state);
}

void aggiungi(WorkingState& state, const operazione& entry) {
    state.operazioni.push_back(entry);
    recolour(state);
}

void modifica(WorkingState& state, std::size_t k, operazione entry) {
    checkEntry(state, k);
    const operazione& old = state.operazioni[k];
    if (!entry.given && entry.layer_inizio == old.layer_inizio &&
        entry.Layer_fine == old.Layer_fine)
        entry.given = old.given;
    state.operazioni[k] = std::move(entry);
    recolour(state);
}

void rimuovi(WorkingState& state, std::size_t k) {
    checkEntry(state, k);
    state.operazioni.erase(state.operazioni.begin() + static_cast<std::ptrdiff_t>(k));
    recolour(state);
}

void svuota(WorkingState& state) {
    state.operazioni.clear();
    recolour(state);
}

void replaceList(WorkingState& state, Lista_operazioni operazioni) {
    state.operazioni = std::move(operazioni);
    recolour(state);
}

const operazione& richiama(WorkingState& state, std::size_t k) {
    checkEntry(state, k);
    const operazione& entry = state.operazioni[k];
    state.colore_uno = entry.Colore1;
    state.colore_due = entry.colore2;
    return entry;
}

}  // namespace velmira
