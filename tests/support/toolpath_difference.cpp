#include "support/toolpath_difference.h"

#include <bit>
#include <cstdint>

namespace velmira {
namespace {

bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool samePoint(const Punto& a, const Punto& b) {
    return sameBits(a.Coordinate.X, b.Coordinate.X) && sameBits(a.Coordinate.Y, b.Coordinate.Y) &&
           sameBits(a.Coordinate.Z, b.Coordinate.Z) && a.Layer == b.Layer && a.colore == b.colore &&
           a.estrusore == b.estrusore && a.start == b.start;
}

bool sameHeight(const std::optional<float>& a, const std::optional<float>& b) {
    return a.has_value() == b.has_value() && (!a || sameBits(*a, *b));
}

}  // namespace

std::optional<std::string> toolpathDifference(const Toolpath& a, const Toolpath& b) {
    if (a.punti.size() != b.punti.size()) {
        return "point counts " + std::to_string(a.punti.size()) + " and " +
               std::to_string(b.punti.size());
    }
    for (std::size_t i = 0; i < a.punti.size(); ++i) {
        if (!samePoint(a.punti[i], b.punti[i])) return "point " + std::to_string(i);
    }
    if (a.inizio_layer != b.inizio_layer) return std::string("the layer index");
    if (a.layerHeights.size() != b.layerHeights.size()) return std::string("the layer heights");
    for (std::size_t i = 0; i < a.layerHeights.size(); ++i) {
        if (!sameHeight(a.layerHeights[i], b.layerHeights[i])) {
            return "the height of layer " + std::to_string(i);
        }
    }
    if (a.lastLayer != b.lastLayer) return std::string("the last layer");
    if (a.num_estrusori != b.num_estrusori) return std::string("the tool count");
    if (a.dialect != b.dialect) return std::string("the dialect");
    if (a.righe_gcode.size() != b.righe_gcode.size()) return std::string("the line count");
    return std::nullopt;
}

}  // namespace velmira
