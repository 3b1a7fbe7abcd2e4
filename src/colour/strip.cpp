#include "colour/strip.h"

#include <algorithm>
#include <stdexcept>

#include "colour/mix_text.h"
#include "model/rounding.h"

namespace velmira {
namespace {

double keptOnBar(double value) { return std::clamp(value, 0.0, double{kLastStripPosition}); }

}  // namespace

int stripPosition(double barValue) { return static_cast<int>(roundHalfEven(keptOnBar(barValue))); }

const coloreMYC& swatchMix(double barValue, int swatch) {
    if (swatch < 0 || swatch >= kSwatchCount) throw std::out_of_range("no such swatch");
    return spettro[stripPosition(barValue) + swatch];
}

double stepBack(double barValue) { return keptOnBar(roundHalfEven(barValue - 1)); }

double stepOn(double barValue) { return keptOnBar(roundHalfEven(barValue + 1)); }

void selezione_colore(WorkingState& state, double barValue, int swatch, int comboColore) {
    editedColour(state, comboColore) = swatchMix(barValue, swatch);
}

std::string swatchHoverText(const coloreMYC& mix) {
    return std::string(kSwatchLabel) + "  ->  " + wholeMixText(mix);
}

}  // namespace velmira
