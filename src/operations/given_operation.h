#pragma once

#include <cstdint>
#include <optional>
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

// Heights in millimetres, both included, as single values like the Z of a move.
struct HeightRange {
    float from = 0;
    float to = 0;

    friend bool operator==(const HeightRange&, const HeightRange&) = default;
};

// One operation as the user gave it, on the command line or in a recipe,
// before it meets a file.
struct GivenOperation {
    bool gradient = false;
    std::string range;                   // as the user wrote it: "10-20", or "2.4mm-10mm"
    std::int32_t da = 0;                 // the layers of a range in layers
    std::int32_t A = 0;                  // inclusive
    std::optional<HeightRange> heights;  // a range in millimetres: the file picks its layers
    std::uint8_t tool = 0;
    coloreMYC first;   // the solid mix, or where the gradient starts
    coloreMYC second;  // where the gradient ends; unused by a solid operation
    // The colours the user asked for where a mix was matched to one, so that
    // a reader knows where the mix came from. Never matched again.
    std::optional<coloreRGB> firstTarget = std::nullopt;
    std::optional<coloreRGB> secondTarget = std::nullopt;

    friend bool operator==(const GivenOperation&, const GivenOperation&) = default;
};

using Recipe = std::vector<GivenOperation>;

// Reads the operation's range from the user's text and keeps the text: a
// range "FROM-TO" of whole layer numbers, digits only, or one of heights
// "FROMmm-TOmm" with "." as decimal point ("2.4mm-10mm"); FROM <= TO.
// Throws std::invalid_argument saying what is wrong with the text.
void readRange(std::string_view text, GivenOperation& operation);

// The text readRange reads back as the same layers.
std::string layerRangeText(std::int32_t da, std::int32_t A);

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
