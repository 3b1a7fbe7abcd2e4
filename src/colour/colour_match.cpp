#include "colour/colour_match.h"

#include <charconv>

#include "colour/colour_text.h"
#include "colour/mix_text.h"

namespace velmira {
namespace {

// Every mix of whole percentages adding up to 100: 101 * 102 / 2 of them.
constexpr int kWholeMixes = 5151;

std::string oneDecimalText(double number) {
    char digits[32];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed, 1);
    return std::string(digits, written.ptr);
}

}  // namespace

MixMatcher::MixMatcher(const Palette& palette) : palette_(palette) {
    candidates_.reserve(kWholeMixes);
    std::vector<coloreRGB> colours;
    colours.reserve(kWholeMixes);
    for (int M = 0; M <= 100; ++M) {
        for (int Y = 0; Y <= 100 - M; ++Y) {
            const coloreMYC mix{double(M), double(Y), double(100 - M - Y)};
            const coloreRGB rgb = MYCToRGB(mix, palette);
            candidates_.push_back({mix, rgb, {}});
            colours.push_back(rgb);
        }
    }
    const std::vector<Lab> labs = labOf(colours);
    for (std::size_t k = 0; k < labs.size(); ++k) candidates_[k].lab = labs[k];
}

ColourMatch MixMatcher::nearest(const coloreRGB& target) const {
    const Lab wanted = labOf(target);
    const Candidate* best = nullptr;
    double bestDistance = 0;
    for (const Candidate& candidate : candidates_) {
        const double distance = deltaE2000(wanted, candidate.lab);
        // Strictly nearer only: of equals, the first in order stays.
        if (!best || distance < bestDistance) {
            best = &candidate;
            bestDistance = distance;
        }
    }
    return {target, best->mix, best->rgb, bestDistance};
}

std::string matchText(const ColourMatch& match) {
    return hexText(match.target) + " -> " + wholeNumberText(match.mix.M) + "," +
           wholeNumberText(match.mix.Y) + "," + wholeNumberText(match.mix.C) + " (" +
           hexText(match.reached) + ", dE " + oneDecimalText(match.distance) + ")";
}

std::string outOfReachText(const ColourMatch& match) {
    return hexText(match.target) + " is out of reach of these filaments: the nearest mix is dE " +
           oneDecimalText(match.distance) + " away";
}

}  // namespace velmira
