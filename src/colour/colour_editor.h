#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/records.h"
#include "model/working_state.h"

namespace velmira {

// The three percentage bars of the colour editor, one per filament. A bar's
// value runs from 0 to 100 and its amount is 100 - value, so the end at 0
// means a full share.
struct BarValues {
    float rosso = 0;
    float giallo = 0;
    float blu = 0;

    friend bool operator==(const BarValues&, const BarValues&) = default;
};

// The bar the user moved. Its handler divides out two shares and gives the
// third whatever remains of 100: rosso leaves C, giallo M, blu Y.
enum class MovedBar { Rosso, Giallo, Blu };

// The mix of the three amounts scaled to add up to 100, unrounded. No mix
// follows when every amount is 0.
std::optional<coloreMYC> mixFromBars(const BarValues& bars, MovedBar moved);

// Sets the colour being edited from the bars; with every amount at 0 it
// stays as it was. Returns whether it changed.
bool applyBars(WorkingState& state, int comboColore, const BarValues& bars, MovedBar moved);

// The bar values that show `mix`: 100 - each share, as the bars hold them.
BarValues barsFromMix(const coloreMYC& mix);

// A bar's amount label: the amount in whole percent, "50%".
std::string amountLabelText(float barValue);

// A working colour's label, "(33.3,33.3,33.3)": each share rounded half to
// even to one decimal (x * 10 rounded, then times 0.1). The commas between
// the shares stay commas where the decimal separator is one too.
std::string colourLabelText(const coloreMYC& mix, std::string_view decimalSeparator);

inline constexpr std::string_view kPreviewLabel = "Tutti i colori";

// The label text while the pointer is over a working colour's preview.
std::string previewHoverText(const coloreMYC& mix);

}  // namespace velmira
