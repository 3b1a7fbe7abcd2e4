#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "model/working_state.h"

namespace velmira {

struct PointAt {
    std::int32_t layer;
    std::uint8_t estrusore;
};

// A toolpath of the given points in file order, indexed as the loader does
// for layers 0..ultimo: points before layer 0 are a raft, a layer without
// points starts where the next one does, and the last entry is the point
// count. Every point has its tool's start colour.
inline Toolpath toolpathOf(std::initializer_list<PointAt> points, std::int32_t ultimo) {
    Toolpath toolpath;
    toolpath.lastLayer = ultimo;
    toolpath.num_estrusori = 1;
    for (const PointAt& p : points) {
        Punto punto;
        punto.Layer = p.layer;
        punto.estrusore = p.estrusore;
        punto.colore = startColour(p.estrusore);
        toolpath.punti.push_back(punto);
        toolpath.num_estrusori = std::max<std::uint8_t>(toolpath.num_estrusori, p.estrusore + 1);
    }
    for (std::int32_t layer = 0; layer <= ultimo; ++layer) {
        const auto first = std::find_if(toolpath.punti.begin(), toolpath.punti.end(),
                                        [layer](const Punto& p) { return p.Layer >= layer; });
        toolpath.inizio_layer.push_back(static_cast<std::int32_t>(first - toolpath.punti.begin()));
    }
    toolpath.inizio_layer.push_back(static_cast<std::int32_t>(toolpath.punti.size()));
    return toolpath;
}

}  // namespace velmira
