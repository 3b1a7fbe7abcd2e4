#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

// A range as the user wrote it, on the command line or in a recipe: whole
// layers, or heights at which each file picks its own layers. The text is
// kept so that a recipe saved again says what it was given.
struct GivenRange {
    std::string text;                    // "10-20", or "2.4mm-10mm"
    LayerRange layers;                   // a range in layers
    std::optional<HeightRange> heights;  // a range in millimetres

    friend bool operator==(const GivenRange&, const GivenRange&) = default;
};

}  // namespace velmira
