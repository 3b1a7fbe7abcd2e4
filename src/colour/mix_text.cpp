#include "colour/mix_text.h"

#include <charconv>
#include <cstdint>

#include "model/rounding.h"

namespace velmira {

// Through an integer, so that a share just below zero reads "0", not "-0".
std::string wholeNumberText(double number) {
    return std::to_string(static_cast<std::int64_t>(roundHalfEven(number)));
}

std::string wholeMixText(const coloreMYC& mix) {
    return "(" + wholeNumberText(mix.M) + "," + wholeNumberText(mix.Y) + "," +
           wholeNumberText(mix.C) + ")";
}

std::string labelNumberText(double number, std::string_view decimalSeparator) {
    // 15 significant digits, a sign, a point and an exponent fit easily.
    char digits[32];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::general, 15);
    std::string text(digits, written.ptr);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

}  // namespace velmira
