#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/records.h"
#include "model/slicer_dialect.h"

namespace velmira {

// A printing move as a mixing firmware runs it.
struct PrintedMove {
    std::size_t line;                   // from 1, in the copy
    std::optional<std::int32_t> layer;  // of the latest layer start
    std::uint8_t tool;                  // of the latest T0/T1 line, commented or not
    std::optional<coloreMYC> mix;       // in percent; none before the first mix is set
    float z;                            // the nozzle's height in mm, 0 before any Z
};

// Walks a written copy the way the printer does. Marlin: "M163 S0..S2
// P<weight>" stage the weights and "M164 S0" makes them the active mix.
// RepRapFirmware: "M567 P0 E<a>:<b>:<c>" sets the active mix. Every G1, G2
// or G3 with X or Y and an E word is a printing move, and so is an arc with
// I or J and an E word. Layers are numbered as the slicer
// of `dialect` means them: Cura's and ideaMaker's ";LAYER:n" is layer n,
// PrusaSlicer's ";LAYER_CHANGE" the next of a count from 0, Simplify3D's
// "; layer N, Z = z" layer N - 1.
std::vector<PrintedMove> printedMoves(std::string_view copy,
                                      SlicerDialect dialect = SlicerDialect::cura);

}  // namespace velmira
