#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/layer_range.h"
#include "model/records.h"

namespace velmira {

// One operation as the user gave it, on the command line or in a recipe,
// before it meets a file.
struct GivenOperation {
    bool gradient = false;
    GivenRange range;
    std::uint8_t tool = 0;
    coloreMYC first;   // the solid mix, or where the gradient starts
    coloreMYC second;  // where the gradient ends; unused by a solid operation

    friend bool operator==(const GivenOperation&, const GivenOperation&) = default;
};

using Recipe = std::vector<GivenOperation>;

// Reads a range from the user's text and keeps the text: a range "FROM-TO"
// of whole layer numbers, digits only, or one of heights "FROMmm-TOmm" with
// "." as decimal point ("2.4mm-10mm"); FROM <= TO. Throws
// std::invalid_argument saying what is wrong with the text.
GivenRange readRange(std::string_view text);

// The range of the layers, as readRange would read it from its text.
GivenRange layerRange(LayerRange layers);

// T0 or T1, as 0 or 1. Throws std::invalid_argument.
std::uint8_t readTool(std::string_view text);
std::string toolText(std::uint8_t tool);

// Runs one of the readers above. Its complaint comes back as the exception
// `complaint` makes of the message, so that a command line and a recipe
// each say where the text stood.
template <typename Read, typename Complaint>
auto readOr(Read read, Complaint complaint) -> decltype(read()) {
    try {
        return read();
    } catch (const std::invalid_argument& error) {
        throw complaint(error.what());
    }
}

// Why a mix cannot be printed, or nothing: each share lies within 0..100,
// and the firmware scales the shares to their sum, so any mix prints except
// one with no filament at all.
std::string mixProblem(const coloreMYC& mix);

}  // namespace velmira
