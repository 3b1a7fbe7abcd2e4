#include "operations/operation_list.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

#include "colour/mixing.h"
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

operazione operationFrom(const WorkingState& state, const SceltaOperazione& scelta) {
    return {.comboestrusore = scelta.comboestrusore,
            .Colore1 = state.colore_uno,
            .colore2 = state.colore_due,
            .combocolore = scelta.combocolore,
            .layer_inizio = scelta.da,
            .Layer_fine = scelta.A,
            .checkGradiente = scelta.checkGradiente};
}

void paintTool(std::span<Punto> punti, std::uint8_t estrusore, const coloreMYC& colore) {
    for (Punto& p : punti)
        if (p.estrusore == estrusore) p.colore = colore;
}

// A span can hold points whose layer lies past the gradient's ends (the
// closing point, a stray negative layer line); they take the nearer end's mix
// rather than an extrapolated one with shares outside 0..100.
// The mix depends only on the layer and a layer's points come together, so
// it is worked out once per run of points of one layer.
void paintGradient(std::span<Punto> punti, std::uint8_t estrusore, const WorkingState& state,
                   std::int32_t dalLayer, std::int32_t alLayer) {
    const auto mixOf = [&](std::int32_t layer) {
        return gradiente(state.colore_uno, state.colore_due, dalLayer, alLayer,
                         std::clamp(layer, dalLayer, alLayer));
    };
    if (punti.empty()) return;
    std::int32_t layer = punti.front().Layer;
    coloreMYC mix = mixOf(layer);
    for (Punto& p : punti) {
        if (p.estrusore != estrusore) continue;
        if (p.Layer != layer) {
            layer = p.Layer;
            mix = mixOf(layer);
        }
        p.colore = mix;
    }
}

}  // namespace

void aggiungi(WorkingState& state, const SceltaOperazione& scelta) {
    state.operazioni.push_back(operationFrom(state, scelta));

    const LayerSpan span = layerSpan(state.toolpath, scelta.da, scelta.A);
    const std::span<Punto> punti = pointsOf(state.toolpath, span);
    if (scelta.checkGradiente)
        paintGradient(punti, scelta.comboestrusore, state, span.da, span.A + 1);
    else if (scelta.combocolore == 0)
        paintTool(punti, 0, state.colore_uno);
    else
        paintTool(punti, 1, state.colore_due);
}

void modifica(WorkingState& state, std::size_t k, const SceltaOperazione& scelta) {
    checkEntry(state, k);
    state.operazioni[k] = operationFrom(state, scelta);

    const LayerSpan span = layerSpan(state.toolpath, scelta.da, scelta.A);
    const std::span<Punto> punti = pointsOf(state.toolpath, span);
    if (scelta.checkGradiente) {
        paintGradient(punti, scelta.comboestrusore, state, span.da, span.A);
    } else {
        for (Punto& p : punti) p.colore = p.estrusore == 0 ? state.colore_uno : state.colore_due;
    }
}

void rimuovi(WorkingState& state, std::size_t k, std::int32_t da, std::int32_t A) {
    checkEntry(state, k);
    for (Punto& p : pointsOf(state.toolpath, layerSpan(state.toolpath, da, A)))
        p.colore = colore_iniziale(p.estrusore);
    state.operazioni.erase(state.operazioni.begin() + static_cast<std::ptrdiff_t>(k));
}

void svuota(WorkingState& state) {
    for (Punto& p : state.toolpath.punti) p.colore = colore_iniziale(p.estrusore);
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
