#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmira {

// The sensitivity is kept twice: the bar's value (0 to 1000, fractions
// included, which the length filter uses) and the whole number in the box.

inline constexpr std::int32_t kMaxSensitivity = 1000;

// The box's text for a bar value: its digits, rounded half to even.
std::string sensitivityText(double barValue);

// The horizontal length, in view units, from which a segment is hidden at
// this bar value: value / 100. The maximum hides nothing, so that the whole
// print shows until the bar is lowered to thin the view.
double hidingLength(double barValue);

// The same length in millimetres of print, one view unit being 20 mm, for a
// value below the maximum.
double sensitivityMillimetres(double barValue);

struct TypedSensitivity {
    std::string text;    // what the box shows: the typed text, or the bound it was clamped to
    std::int32_t value;  // the bar's new value
};

// A text typed into the box. An empty text changes nothing; a number beyond
// 0..1000 is clamped in the text itself. A text that is not a whole number
// throws ConversionError.
std::optional<TypedSensitivity> sensitivityFromText(std::string_view text);

}  // namespace velmira
