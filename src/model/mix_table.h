#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/records.h"

namespace velmira {

// The mix each tool prints with in one layer.
struct ordine_layer {
    coloreMYC E0;  // tool T0
    coloreMYC E1;  // tool T1

    friend bool operator==(const ordine_layer&, const ordine_layer&) = default;
};

inline coloreMYC& mixOfTool(ordine_layer& entry, std::uint8_t tool) {
    return tool == 0 ? entry.E0 : entry.E1;
}
inline const coloreMYC& mixOfTool(const ordine_layer& entry, std::uint8_t tool) {
    return tool == 0 ? entry.E0 : entry.E1;
}

// The mix of each tool in each layer 0..L, and one entry past the last layer
// for the lines after it: what the copy prints and the view shows.
using MixTable = std::vector<ordine_layer>;

// Layers 0..lastLayer + 1 in the tools' start colours.
inline MixTable startMixes(std::int32_t lastLayer) {
    const auto length = static_cast<std::size_t>(lastLayer < 0 ? 0 : lastLayer) + 2;
    return MixTable(length, ordine_layer{startColour(0), startColour(1)});
}

}  // namespace velmira
