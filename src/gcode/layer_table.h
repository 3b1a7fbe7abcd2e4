#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"
#include "model/working_state.h"

namespace velmira {

// The mix each tool prints with in one layer.
struct ordine_layer {
    coloreMYC E0;  // tool T0
    coloreMYC E1;  // tool T1
};

inline coloreMYC& mixOfTool(ordine_layer& entry, std::uint8_t tool) {
    return tool == 0 ? entry.E0 : entry.E1;
}
inline const coloreMYC& mixOfTool(const ordine_layer& entry, std::uint8_t tool) {
    return tool == 0 ? entry.E0 : entry.E1;
}

// One entry per layer 0..L + 1, from the last point of each tool in that
// layer; raft layers count as layer 0. A tool with no point in a layer keeps
// its mix of the layer below, or its start colour: a layer never gets the
// zero mix, which no mixing firmware can print.
std::vector<ordine_layer> tabella_layer(const Toolpath& toolpath);

}  // namespace velmira
