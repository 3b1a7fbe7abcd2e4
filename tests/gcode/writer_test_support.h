#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/working_state.h"

namespace velmira {

inline Punto pointOf(std::int32_t layer, std::uint8_t tool, coloreMYC colour) {
    Punto point;
    point.Layer = layer;
    point.estrusore = tool;
    point.colore = colour;
    return point;
}

// The lines `scrivi_gcode` writes for `toolpath`; fails the test unless
// every line, the last one too, ends with CR LF.
std::vector<std::string> writtenLines(const Toolpath& toolpath);

// The same with each mix block shown as one line "mix <S0> <S1> <S2>".
std::vector<std::string> withMixesCollapsed(const std::vector<std::string>& lines);

}  // namespace velmira
