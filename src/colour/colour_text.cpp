#include "colour/colour_text.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "model/text_fields.h"

namespace velmira {
namespace {

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::uint8_t channel(std::string_view digits) {
    unsigned value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return static_cast<std::uint8_t>(value);
}

}  // namespace

coloreRGB readHexColour(std::string_view text) {
    const bool wellFormed = text.size() == 7 && text.front() == '#' &&
                            std::all_of(text.begin() + 1, text.end(), isHexDigit);
    if (!wellFormed) {
        throw std::invalid_argument(quoted(text) + " is not a colour #rrggbb of six hex digits");
    }
    return {channel(text.substr(1, 2)), channel(text.substr(3, 2)), channel(text.substr(5, 2))};
}

std::string hexText(const coloreRGB& colour) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t value : {colour.R, colour.G, colour.B}) {
        text += kDigits[value >> 4];
        text += kDigits[value & 0xF];
    }
    return text;
}

Filaments readFilaments(std::string_view text) {
    const auto count = std::count(text.begin(), text.end(), ',') + 1;
    if (count != 3) {
        throw std::invalid_argument(
            "three filament colours #rrggbb,#rrggbb,#rrggbb are needed, but " + quoted(text) +
            " has " + std::to_string(count));
    }
    return {readHexColour(split(text, ',', 1)), readHexColour(split(text, ',', 2)),
            readHexColour(split(text, ',', 3))};
}

std::string filamentsText(const Filaments& filaments) {
    return hexText(filaments[0]) + "," + hexText(filaments[1]) + "," + hexText(filaments[2]);
}

}  // namespace velmira
