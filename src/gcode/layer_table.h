#pragma once

#include <cstdint>
#include <vector>

#include "model/mix_table.h"
#include "model/working_state.h"

namespace velmira {

// One entry per layer 0..L + 1, from the last point of each tool in that
// layer; raft layers count as layer 0. A tool with no point in a layer keeps
// its mix of the layer below, or its start colour: a layer never gets the
// zero mix, which no mixing firmware can print.
std::vector<ordine_layer> tabella_layer(const Toolpath& toolpath);

}  // namespace velmira
