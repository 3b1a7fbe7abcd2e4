#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/records.h"

namespace velmira {

// The language of the printer's mixing commands.
enum class Firmware {
    marlin,  // M163 S0..S2 weights, then M164 S0; the firmware scales them
    reprap,  // RepRapFirmware's M567 P0 E<a>:<b>:<c>, ratios taken as given
};

// The firmware named on a command line ("marlin", "reprap"), if any.
std::optional<Firmware> firmwareNamed(std::string_view name);

// RepRapFirmware extrudes each drive's ratio of a move's E without scaling,
// so the ratios must add up to 1: negative shares count as 0 and the rest is
// scaled to its sum. "0.6:0.3:0.1"; none when no filament is left.
std::optional<std::string> reprapRatios(const coloreMYC& mix);

}  // namespace velmira
