#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/records.h"
#include "model/working_state.h"

namespace velmira {

// The ready-made mixes below the 3D view, seen through a window of swatches
// that a track bar slides along the strip.
inline constexpr int kStripLength = 300;
inline constexpr int kSwatchCount = 26;
// The highest position, which is also the track bar's maximum.
inline constexpr int kLastStripPosition = kStripLength - kSwatchCount;

using Spettro = std::array<coloreMYC, kStripLength>;

// Once round every two-filament mix in one-percent steps: first filament to
// second, second to third, third back towards the first. The loop closes
// without repeating its first entry, hence 101 + 100 + 99 entries.
constexpr Spettro costruisci_spettro() {
    Spettro strip{};
    int i = 0;
    for (int k = 0; k <= 100; ++k) strip[i++] = {100.0 - k, double(k), 0};
    for (int k = 1; k <= 100; ++k) strip[i++] = {0, 100.0 - k, double(k)};
    for (int k = 1; k <= 99; ++k) strip[i++] = {double(k), 0, 100.0 - k};
    return strip;
}

inline constexpr Spettro spettro = costruisci_spettro();

// The strip position of a track-bar value, which may be fractional: rounded
// half to even and kept within 0..kLastStripPosition.
int stripPosition(double barValue);

// The mix of swatch `swatch` (0 for the first, kSwatchCount - 1 for the last).
const coloreMYC& swatchMix(double barValue, int swatch);

// The track-bar values the arrows move to: one step, rounded half to even,
// kept within the bar as the track bar itself would.
double stepBack(double barValue);
double stepOn(double barValue);

// The arrows compare the unrounded value, so 0.4 can still step back.
inline bool canStepBack(double barValue) { return barValue != 0; }
inline bool canStepOn(double barValue) { return barValue != kLastStripPosition; }

// Double-clicking a swatch makes its mix the colour being edited.
void selezione_colore(WorkingState& state, double barValue, int swatch, int comboColore);

inline constexpr std::string_view kSwatchLabel = "Colori di base";

// The label text while the pointer is over a swatch showing `mix`.
std::string swatchHoverText(const coloreMYC& mix);

}  // namespace velmira
