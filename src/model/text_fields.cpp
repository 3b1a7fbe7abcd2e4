#include "model/text_fields.h"

#include <charconv>
#include <cmath>
#include <string>

namespace velmira {

std::string printable(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            result += c;
            continue;
        }
        constexpr char kHex[] = "0123456789abcdef";
        result += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
    }
    return result;
}

std::string quoted(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    return "'" + printable(text.substr(0, kLongest)) + (text.size() > kLongest ? "...'" : "'");
}

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(quoted(text) + " is not a valid integer value"), text_(text) {}

std::string_view split(std::string_view input, char schar, int s) {
    if (s < 1) return {};
    std::size_t fieldStart = 0;
    for (int field = 1;; ++field) {
        const std::size_t sep = input.find(schar, fieldStart);
        if (field == s) {
            return input.substr(fieldStart, sep == std::string_view::npos ? sep : sep - fieldStart);
        }
        if (sep == std::string_view::npos) return {};
        fieldStart = sep + 1;
    }
}

std::int32_t StrToInt(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars takes no sign of its own here, so only digits are consumed.
    const bool onlyDigits = !digits.empty() && digits.front() != '-' && digits.front() != '+';
    if (!onlyDigits || error != std::errc{} || end != digits.data() + digits.size()) {
        throw ConversionError(text);
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) throw ConversionError(text);
    return static_cast<std::int32_t>(value);
}

float strTosingle(std::string_view testo) {
    std::string_view integer;
    std::string_view fraction;
    if (testo.find(',') != std::string_view::npos) {
        integer = split(testo, ',', 1);
        fraction = split(testo, ',', 2);
    }
    if (testo.find('.') != std::string_view::npos) {
        integer = split(testo, '.', 1);
        fraction = split(testo, '.', 2);
    }
    if (integer.empty()) integer = "0";
    if (fraction.empty()) fraction = "0";

    std::string joined;
    joined.reserve(integer.size() + fraction.size());
    joined.append(integer).append(fraction);
    // The divisor is a double so that long fractions divide correctly too.
    const double divisor = std::pow(10.0, static_cast<double>(fraction.size()));
    return static_cast<float>(static_cast<double>(StrToInt(joined)) / divisor);
}

}  // namespace velmira
