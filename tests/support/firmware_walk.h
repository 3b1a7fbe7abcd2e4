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
    std::optional<std::int32_t> layer;  // of the latest layer start, as the loader numbers them
    std::uint8_t tool;             // the slicer's: of the latest T0/T1 line or Velmira tool mark
    std::uint8_t virtualTool;      // the firmware's: of the latest tool line that reached it
    std::optional<coloreMYC> mix;  // in percent adding up to 100; none before one is set
    float z;                       // the nozzle's height in mm, 0 before any Z
};

// Walks a written copy the way the printer does (see MixingFirmware): the
// mixing commands set the mixes of virtual tools, tool lines that are not
// commented select one, and the selected tool's mix is what prints. Every
// G1, G2 or G3 with X or Y and an E word is a printing move, and so is an
// arc with a centre and an E word (a whole circle). Layers are numbered as the
// loader numbers those of `dialect`.
std::vector<PrintedMove> printedMoves(std::string_view copy,
                                      SlicerDialect dialect = SlicerDialect::cura);

// Whether a move that prints `printed` prints `wanted`, compared as extruded
// in the wanted mix's own points (a gradient step may add up to 99): the
// height-change mix moves at most two of them.
bool closeTo(const coloreMYC& printed, const coloreMYC& wanted);

}  // namespace velmira
