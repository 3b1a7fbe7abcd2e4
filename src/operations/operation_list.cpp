#include "operations/operation_list.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

#include "colour/mixing.h"
#include "model/parallel_parts.h"
#include "operations/layer_span.h"

namespace velmira {
namespace {

std::span<Punto> pointsOf(Toolpath& toolpath, const LayerSpan& span) {
    return std::span<Punto>(toolpath.punti).subspan(span.first, span.size());
}

void checkEntry(const WorkingState& state, std::size_t k) {
    if (k >= state.operazioni.size())
        throw std::out_of_range("there is no operation " + std::to_string(k + 1));
}

// Each point's new mix depends on the point alone, so the loops over files
// of millions of points run on parts side by side.
void paintTool(std::span<Punto> punti, std::uint8_t estrusore, const coloreMYC& colore) {
    runOnParts(punti, [&](std::span<Punto> part) {
        for (Punto& p : part)
            if (p.estrusore == estrusore) p.colore = colore;
    });
}

void resetColours(std::span<Punto> punti) {
    runOnParts(punti, [](std::span<Punto> part) {
        for (Punto& p : part) p.colore = startColour(p.estrusore);
    });
}

// A span can hold points whose layer lies past the gradient's ends (the
// closing point, a stray negative layer line); they take the nearer end's mix
// rather than an extrapolated one with shares outside 0..100.
// The mix depends only on the layer and a layer's points come together, so
// it is worked out once per run of points of one layer.
void paintGradient(std::span<Punto> punti, const operazione& entry, std::int32_t dalLayer,
                   std::int32_t alLayer) {
    const auto mixOf = [&](std::int32_t layer) {
        return gradiente(entry.Colore1, entry.colore2, dalLayer, alLayer,
                         std::clamp(layer, dalLayer, alLayer));
    };
    runOnParts(punti, [&](std::span<Punto> part) {
        if (part.empty()) return;
        std::int32_t layer = part.front().Layer;
        coloreMYC mix = mixOf(layer);
        for (Punto& p : part) {
            if (p.estrusore != entry.comboestrusore) continue;
            if (p.Layer != layer) {
                layer = p.Layer;
                mix = mixOf(layer);
            }
            p.colore = mix;
        }
    });
}

}  // namespace

operazione operazioneScelta(const WorkingState& state, const SceltaOperazione& scelta) {
    return {.comboestrusore = scelta.comboestrusore,
            .Colore1 = state.colore_uno,
            .colore2 = state.colore_due,
            .combocolore = scelta.combocolore,
            .layer_inizio = scelta.da,
            .Layer_fine = scelta.A,
            .checkGradiente = scelta.checkGradiente};
}

void aggiungi(WorkingState& state, const operazione& entry) {
    state.operazioni.push_back(entry);

    const LayerSpan span = layerSpan(state.toolpath, entry.layer_inizio, entry.Layer_fine);
    const std::span<Punto> punti = pointsOf(state.toolpath, span);
    if (entry.checkGradiente)
        paintGradient(punti, entry, span.da, span.A + 1);
    else if (entry.combocolore == 0)
        paintTool(punti, 0, entry.Colore1);
    else
        paintTool(punti, 1, entry.colore2);
}

void modifica(WorkingState& state, std::size_t k, const operazione& entry) {
    checkEntry(state, k);
    state.operazioni[k] = entry;

    const LayerSpan span = layerSpan(state.toolpath, entry.layer_inizio, entry.Layer_fine);
    const std::span<Punto> punti = pointsOf(state.toolpath, span);
    if (entry.checkGradiente) {
        paintGradient(punti, entry, span.da, span.A);
    } else {
        runOnParts(punti, [&entry](std::span<Punto> part) {
            for (Punto& p : part) p.colore = p.estrusore == 0 ? entry.Colore1 : entry.colore2;
        });
    }
}

void rimuovi(WorkingState& state, std::size_t k, std::int32_t da, std::int32_t A) {
    checkEntry(state, k);
    resetColours(pointsOf(state.toolpath, layerSpan(state.toolpath, da, A)));
    state.operazioni.erase(state.operazioni.begin() + static_cast<std::ptrdiff_t>(k));
}

void svuota(WorkingState& state) {
    resetColours(state.toolpath.punti);
    state.operazioni.clear();
}

const operazione& richiama(WorkingState& state, std::size_t k) {
    checkEntry(state, k);
    const operazione& entry = state.operazioni[k];
    state.colore_uno = entry.Colore1;
    state.colore_due = entry.colore2;
    return entry;
}

}  // namespace velmira
