#include "colour/colour_editor.h"

#include "colour/mix_text.h"
#include "model/rounding.h"

namespace velmira {
namespace {

double amountOf(float barValue) { return 100 - double{barValue}; }

double oneDecimal(double share) { return roundHalfEven(share * 10) * 0.1; }

}  // namespace

std::optional<coloreMYC> mixFromBars(const BarValues& bars, MovedBar moved) {
    const double a = amountOf(bars.rosso);
    const double b = amountOf(bars.giallo);
    const double c = amountOf(bars.blu);
    const double total = a + b + c;
    if (total == 0) return std::nullopt;

    coloreMYC mix;
    switch (moved) {
        case MovedBar::Rosso:
            mix.M = a * 100 / total;
            mix.Y = b * 100 / total;
            mix.C = 100 - (mix.M + mix.Y);
            break;
        case MovedBar::Giallo:
            mix.Y = b * 100 / total;
            mix.C = c * 100 / total;
            mix.M = 100 - (mix.Y + mix.C);
            break;
        case MovedBar::Blu:
            mix.M = a * 100 / total;
            mix.C = c * 100 / total;
            mix.Y = 100 - (mix.M + mix.C);
            break;
    }
    return mix;
}

bool applyBars(WorkingState& state, int comboColore, const BarValues& bars, MovedBar moved) {
    const std::optional<coloreMYC> mix = mixFromBars(bars, moved);
    if (!mix) return false;
    editedColour(state, comboColore) = *mix;
    return true;
}

BarValues barsFromMix(const coloreMYC& mix) {
    return {static_cast<float>(100 - mix.M), static_cast<float>(100 - mix.Y),
            static_cast<float>(100 - mix.C)};
}

std::string amountLabelText(float barValue) { return wholeNumberText(amountOf(barValue)) + "%"; }

std::string colourLabelText(const coloreMYC& mix, std::string_view decimalSeparator) {
    const auto share = [decimalSeparator](double value) {
        return labelNumberText(oneDecimal(value), decimalSeparator);
    };
    return "(" + share(mix.M) + "," + share(mix.Y) + "," + share(mix.C) + ")";
}

std::string previewHoverText(const coloreMYC& mix) { return "Colore %  ->  " + wholeMixText(mix); }

}  // namespace velmira
