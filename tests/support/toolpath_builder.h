#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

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
inline Toolpath toolpathOf(std::span<const PointAt> points, std::int32_t ultimo) {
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

inline Toolpath toolpathOf(std::initializer_list<PointAt> points, std::int32_t ultimo) {
    return toolpathOf(std::span<const PointAt>(points.begin(), points.size()), ultimo);
}

// Layers 0..ultimo of `perLayer` points each, the tools taking turns, and
// the closing point: large enough a toolpath for its points to be worked on
// in parts side by side.
inline Toolpath largeToolpath(std::int32_t ultimo, std::size_t perLayer) {
    std::vector<PointAt> points;
    for (std::int32_t layer = 0; layer <= ultimo; ++layer) {
        for (std::size_t i = 0; i < perLayer; ++i) {
            points.push_back({layer, static_cast<std::uint8_t>(i % 2)});
        }
    }
    points.push_back({ultimo + 1, 0});
    return toolpathOf(points, ultimo);
}

}  // namespace velmira
