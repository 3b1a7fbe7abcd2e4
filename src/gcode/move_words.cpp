#include "gcode/move_words.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "model/text_fields.h"

namespace velmira {
namespace {

// Blanks are tested by hand: find_first_of costs a search per character,
// and this runs on every line of files of millions of lines.
constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t skipBlanks(std::string_view text, std::size_t position) {
    while (position < text.size() && isBlank(text[position])) ++position;
    return position;
}

// The next blank-separated word of `text` from `position`, which moves past it.
std::string_view nextWord(std::string_view text, std::size_t& position) {
    const std::size_t first = skipBlanks(text, position);
    position = first;
    while (position < text.size() && !isBlank(text[position])) ++position;
    return text.substr(first, position - first);
}

// Exact up to 10^22, so that common numbers convert with a single rounding.
double powerOfTen(std::int64_t exponent) {
    static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (exponent < static_cast<std::int64_t>(std::size(kExact))) return kExact[exponent];
    return std::pow(10.0, static_cast<double>(exponent));
}

// Decimal digits gathered into an integer and scaled once at the end, so the
// value is as exact as a double allows for any length of text.
struct Decimal {
    // Digits past 18 significant ones only shift the scale: they are below a
    // double's precision, and the mantissa must not overflow.
    static constexpr std::uint64_t kMantissaLimit = 1'000'000'000'000'000'000;

    std::uint64_t mantissa = 0;
    std::int64_t exponent = 0;

    // Takes the digits at `p`; returns where they end.
    const char* take(const char* p, const char* end, bool fraction) {
        for (; p != end && static_cast<unsigned char>(*p - '0') < 10; ++p) {
            if (mantissa < kMantissaLimit) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
                if (fraction) --exponent;
            } else if (!fraction) {
                ++exponent;
            }
        }
        return p;
    }

    double value() const {
        const double scale = powerOfTen(std::abs(exponent));
        return exponent < 0 ? static_cast<double>(mantissa) / scale
                            : static_cast<double>(mantissa) * scale;
    }
};

// The number of a coordinate word, which starts at `position` just past the
// letter and ends at the next blank; `position` moves to that end. An
// optional sign, digits, an optional "." or "," and digits: at least one
// digit in all. The word is read in this one pass: it is most of a move's text.
float readCoordinate(std::string_view command, std::size_t& position) {
    const char* const begin = command.data() + position;
    const char* const end = command.data() + command.size();
    const char* p = begin;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;

    Decimal number;
    const char* const digits = p;
    p = number.take(p, end, false);
    bool digitSeen = p != digits;
    if (p != end && (*p == '.' || *p == ',')) {
        const char* const fraction = ++p;
        p = number.take(p, end, true);
        digitSeen = digitSeen || p != fraction;
    }
    const double magnitude = number.value();
    position = static_cast<std::size_t>(p - command.data());
    // A coordinate beyond single precision is no position on any printer.
    if ((p != end && !isBlank(*p)) || !digitSeen ||
        !(magnitude <= std::numeric_limits<float>::max())) {
        std::size_t wordStart = static_cast<std::size_t>(begin - command.data());
        throw ConversionError(nextWord(command, wordStart));
    }
    return static_cast<float>(negative ? -magnitude : magnitude);
}

}  // namespace

bool couldBeMove(std::string_view line) {
    const std::size_t first = skipBlanks(line, 0);
    return first < line.size() && line[first] == 'G';
}

std::optional<MoveLine> readMove(std::string_view line) {
    if (!couldBeMove(line)) return std::nullopt;
    const std::string_view command = line.substr(0, line.find(';'));
    std::size_t position = 0;
    const std::string_view verb = nextWord(command, position);

    MoveLine move;
    if (verb == "G0" || verb == "G00") {
        move.travel = true;
    } else if (verb != "G1" && verb != "G01") {
        return std::nullopt;
    }

    for (position = skipBlanks(command, position); position < command.size();
         position = skipBlanks(command, position)) {
        std::optional<float>* coordinate = nullptr;
        switch (command[position++]) {
            case 'X':
                coordinate = &move.X;
                break;
            case 'Y':
                coordinate = &move.Y;
                break;
            case 'Z':
                coordinate = &move.Z;
                break;
            default:
                break;
        }
        // A bare letter leaves its coordinate unchanged.
        const bool number = position < command.size() && !isBlank(command[position]);
        if (coordinate && number) {
            *coordinate = readCoordinate(command, position);
        } else {
            nextWord(command, position);
        }
    }
    return move;
}

}  // namespace velmira
