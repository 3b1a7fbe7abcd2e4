#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace velmira {

// The layers of a range, both included.
struct LayerRange {
    std::int32_t da = 0;
    std::int32_t A = 0;

    friend bool operator==(const LayerRange&, const LayerRange&) = default;
};

// One operation as the user gave it, on the command line or in a recipe,
// before it meets a file.
struct GivenOperation {
    bool gradient = false;
    std::string range;  // as the user wrote it, "10-20"; `da` and `A` are read from it
    std::int32_t da = 0;
    std::int32_t A = 0;  // inclusive
    std::uint8_t tool = 0;
    coloreMYC first;   // the solid mix, or where the gradient starts
    coloreMYC second;  // where the gradient ends; unused by a solid operation

    friend bool operator==(const GivenOperation&, const GivenOperation&) = default;
};

using Recipe = std::vector<GivenOperation>;

// A range "FROM-TO" of whole layer numbers, digits only, FROM <= TO. Throws
// std::invalid_argument saying what is wrong with the text.
LayerRange readLayerRange(std::string_view text);

// The text readLayerRange reads back as the same layers.
std::string layerRangeText(std::int32_t da, std::int32_t A);

// T0 or T1, as 0 or 1. Throws std::invalid_argument.
std::uint8_t readTool(std::string_view text);
std::string toolText(std::uint8_t tool);

// Why a mix cannot be printed, or nothing: each share lies within 0..100,
// and the firmware scales the shares to their sum, so any mix prints except
// one with no filament at all.
std::string mixProblem(const coloreMYC& mix);

}  // namespace velmira
