#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gcode/dialect.h"
#include "model/gcode_text.h"
#include "model/mix_table.h"
#include "model/records.h"

namespace velmira {

// Whether the line is a mixing command a firmware runs: M163, M164, M165 or
// M567 as the first word before any ";" comment.
bool isMixingCommand(std::string_view line);

// The virtual tool a tool line ("T2") selects when it reaches the printer:
// none for any other line, commented ones included.
std::optional<std::uint8_t> toolSelectedBy(std::string_view line);

// A mixing firmware as it runs a file's lines. It keeps a mix for each
// virtual tool and extrudes the one of the tool selected:
// - Marlin: "M163 S<i> P<w>" stages weight w of input i (0..2), "M164 S<n>"
//   stores the staged weights as tool n's mix (without S, the selected
//   tool's), "M165 A<a> B<b> C<c>" stores them as the selected tool's;
// - RepRapFirmware: "M567 P<n> E<a>:<b>:<c>" sets tool n's mix;
// - "T<n>" selects tool n.
// A job starts on tool 0 with the weights staged at 0, as after start-up.
// Which mix each tool holds is what the last job left: unknown until a line
// sets it, never assumed.
class MixingFirmware {
  public:
    // Runs the command part of the line; the text after a ";" is a comment.
    void run(std::string_view line);

    std::uint8_t selectedTool() const { return selected_; }
    // The mix the selected tool extrudes, in percent adding up to 100.
    const std::optional<coloreMYC>& extruded() const { return mixes_[selected_]; }
    // How many commands left a tool with a mix other than the one it held.
    std::size_t mixChanges() const { return changes_; }

  private:
    void store(std::uint8_t tool, const std::array<double, 3>& weights);

    std::array<double, 3> staged_{};
    std::array<std::optional<coloreMYC>, 256> mixes_{};
    std::uint8_t selected_ = 0;
    std::size_t changes_ = 0;
};

// Walks a file's lines as a mixing firmware runs them, knowing each line's
// layer and slicer tool as the loader reads them: the tool of the latest
// "T0"/"T1" line or Velmira tool mark, which picks the mixes an operation
// gives, while the firmware's selected tool picks the mix it prints.
class MixWalk {
  public:
    explicit MixWalk(SlicerDialect dialect) : dialect_(dialect) {}

    // `before` is the line before `line`: Velmira's tool marks are known by
    // it. Returns what the loader takes the line for.
    LineKind run(std::string_view line, std::string_view before);

    // Of the latest layer start; none before the first.
    std::optional<std::int32_t> layer() const { return layer_; }
    std::uint8_t slicerTool() const { return slicerTool_; }
    const MixingFirmware& firmware() const { return firmware_; }

  private:
    SlicerDialect dialect_;
    LayerNumbering numbering_;
    std::optional<std::int32_t> layer_;
    std::uint8_t slicerTool_ = 0;
    MixingFirmware firmware_;
};

// The mixes a file itself prints.
struct FileMixes {
    // Each layer 0..lastLayer and tool starts in the mix that the tool's first
    // printing move (a G1 with E and X or Y) of the layer prints with; where
    // that is the mix stored right after a move that prints at a new height,
    // which is how Velmira's copy marks a height change, in the mix before
    // it. A tool that does not print in a layer, or prints in a mix the file
    // has not set, keeps its mix of the layer before, as the printer would,
    // or its start colour. The entry past the last layer keeps the last
    // layer's.
    MixTable table;
    std::size_t changes = 0;  // as MixingFirmware::mixChanges counts them
};

// Walks the lines of a file whose layers end at `lastLayer`. Throws
// ConversionError on a line the loader refuses too.
FileMixes walkFileMixes(SlicerDialect dialect, const GcodeText& lines, std::int32_t lastLayer);

}  // namespace velmira
