#include "gcode/weight_text.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "model/rounding.h"

namespace velmira {

std::string testo_peso(double percentuale) {
    // Ten-thousandths, divided before multiplied: the order decides how some
    // weights round. Mixes are percentages, far inside the integer's range.
    const auto q = static_cast<std::int64_t>(roundHalfEven(percentuale / 100 * 10000));
    const std::uint64_t magnitude = static_cast<std::uint64_t>(std::llabs(q));

    char text[32];
    char* end = text;
    if (q < 0) *end++ = '-';
    end = std::to_chars(end, text + sizeof text, magnitude / 10000).ptr;
    *end++ = '.';
    const auto fraction = static_cast<unsigned>(magnitude % 10000);
    if (fraction == 0) {
        *end++ = '0';
    } else {
        for (unsigned place = 1000, rest = fraction; rest != 0; place /= 10) {
            *end++ = static_cast<char>('0' + rest / place);
            rest %= place;
        }
    }
    return std::string(text, end);
}

}  // namespace velmira
