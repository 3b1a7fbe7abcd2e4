#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/mix_table.h"
#include "model/working_state.h"

namespace velmira {

// The lines `scrivi_gcode` writes for `toolpath` and `mixes`; fails the
// test unless every line, the last one too, ends with CR LF.
std::vector<std::string> writtenLines(const Toolpath& toolpath, const MixTable& mixes);

// The same with each mix block shown as one line "mix <S0> <S1> <S2>".
std::vector<std::string> withMixesCollapsed(const std::vector<std::string>& lines);

}  // namespace velmira
