#pragma once

#include <array>
#include <vector>

#include "model/records.h"
#include "model/working_state.h"

namespace velmira {

// The mix each tool prints with in one layer: E[0] for T0, E[1] for T1.
struct ordine_layer {
    std::array<coloreMYC, 2> E;
};

// One entry per layer 0..L + 1, from the last point of each tool in that
// layer; raft layers count as layer 0. A tool with no point in a layer keeps
// its mix of the layer below, or its start colour: a layer never gets the
// zero mix, which no mixing firmware can print.
std::vector<ordine_layer> tabella_layer(const Toolpath& toolpath);

}  // namespace velmira
