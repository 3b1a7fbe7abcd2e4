#include "gcode/move_words.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "model/text_fields.h"

namespace velmira {
namespace {

// Moves are most of the lines of files of millions of lines, so their text is
// walked once, by pointer: blanks are tested by hand, and the ";" that ends
// the command part is noticed on the way rather than searched for first.
constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Where a word ends: at a blank, at the comment, or at the end of the line.
// A table makes it one test per byte: the words a move skips (its E and F)
// are much of its text.
constexpr auto kEndsWord = [] {
    std::array<bool, 256> ends{};
    ends[' '] = ends['\t'] = ends[';'] = true;
    return ends;
}();
constexpr bool endsWord(char c) { return kEndsWord[static_cast<unsigned char>(c)]; }

const char* skipBlanks(const char* p, const char* end) {
    while (p != end && isBlank(*p)) ++p;
    return p;
}

const char* skipWord(const char* p, const char* end) {
    while (p != end && !endsWord(*p)) ++p;
    return p;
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

// The number of a coordinate word, which starts at `p` just past the letter
// and ends at the next blank or ";"; `p` moves to that end. An optional sign,
// digits, an optional "." or "," and digits: at least one digit in all. The
// word is read in this one pass: it is most of a move's text.
float readCoordinate(const char*& p, const char* end) {
    const char* const begin = p;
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
    // A coordinate beyond single precision is no position on any printer.
    if ((p != end && !endsWord(*p)) || !digitSeen ||
        !(magnitude <= std::numeric_limits<float>::max())) {
        throw ConversionError(std::string_view(begin, skipWord(begin, end)));
    }
    return static_cast<float>(negative ? -magnitude : magnitude);
}

// What a command word makes of the move: G0 travels, G1 prints, G2 and G3
// follow arcs; a two-digit form (G00 to G03) means the same.
struct Verb {
    bool travel = false;
    Turn arc = Turn::none;
};

std::optional<Verb> verbOf(std::string_view word) {
    const std::string_view number = word.substr(1);  // past the G
    if (number == "1" || number == "01") return Verb{};
    if (number == "0" || number == "00") return Verb{.travel = true};
    if (number == "2" || number == "02") return Verb{.arc = Turn::clockwise};
    if (number == "3" || number == "03") return Verb{.arc = Turn::counterClockwise};
    return std::nullopt;
}

// A centre and a radius belong to an arc; other moves leave the letters unread.
std::optional<float>* arcWord(MoveLine& move, char letter) {
    switch (letter) {
        case 'I':
            return &move.I;
        case 'J':
            return &move.J;
        case 'R':
            return &move.R;
        default:
            return nullptr;
    }
}

}  // namespace

std::optional<MoveLine> readMove(std::string_view line) {
    const char* const end = line.data() + line.size();
    const char* p = skipBlanks(line.data(), end);
    if (p == end || *p != 'G') return std::nullopt;
    const char* const word = p;
    p = skipWord(p, end);
    const std::optional<Verb> verb = verbOf(std::string_view(word, p));
    if (!verb) return std::nullopt;

    MoveLine move;
    move.travel = verb->travel;
    move.arc = verb->arc;
    const bool arc = verb->arc != Turn::none;
    for (p = skipBlanks(p, end); p != end && *p != ';'; p = skipBlanks(p, end)) {
        std::optional<float>* coordinate = nullptr;
        const char letter = *p++;
        switch (letter) {
            case 'X':
                coordinate = &move.X;
                break;
            case 'Y':
                coordinate = &move.Y;
                break;
            case 'Z':
                coordinate = &move.Z;
                break;
            case 'E':
                move.extrudes = p == end || *p != '-';
                break;
            default:
                if (arc) coordinate = arcWord(move, letter);
                break;
        }
        // A bare letter leaves its coordinate unchanged.
        if (coordinate && p != end && !endsWord(*p)) {
            *coordinate = readCoordinate(p, end);
        } else {
            p = skipWord(p, end);
        }
    }
    return move;
}

std::optional<bool> relativeMoves(std::string_view line) {
    const char* const end = line.data() + line.size();
    const char* const word = skipBlanks(line.data(), end);
    const std::string_view verb(word, static_cast<std::size_t>(skipWord(word, end) - word));
    if (verb == "G90") return false;
    if (verb == "G91") return true;
    return std::nullopt;
}

}  // namespace velmira
