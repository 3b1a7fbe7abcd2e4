#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "gcode/move_words.h"
#include "model/gcode_text.h"
#include "model/slicer_dialect.h"

namespace velmira {

// How each slicer writes the lines the reader and the writer act on. Both
// ask here, so that they read a file alike and a new slicer is one more case.

// The slicers Velmira reads, for messages.
inline constexpr std::string_view kSlicersRead =
    "Cura, PrusaSlicer, SuperSlicer, OrcaSlicer, Simplify3D and ideaMaker";

// The name --info prints: "cura", "prusaslicer", "simplify3d", "ideamaker".
std::string_view dialectName(SlicerDialect dialect);

// The dialect the slicer's header names. The header is every line before the
// first G command; the copy inserts none, so it keeps the file's dialect.
// Nothing when no header names a slicer: such a file is read as Cura's.
std::optional<SlicerDialect> headerDialect(const GcodeText& lines);

enum class LineKind : std::uint8_t { other, layerStart, toolChange, region, wipe };

struct DialectLine {
    LineKind kind = LineKind::other;
    // layerStart: the number the line gives; none where the slicer counts
    // its layer changes instead (see LayerNumbering).
    std::optional<std::int32_t> layer;
    std::uint8_t tool = 0;        // toolChange: 0 for T0, 1 for T1
    bool collecting = false;      // region: its moves are outer walls or skins
    bool startsAtNozzle = false;  // region: its first point is where the nozzle is
    bool wiping = false;          // wipe: the moves up to the wipe's end print nothing
};

// A layer start of Cura's: a line holding ";LAYER". Throws ConversionError
// when its number is not a 32-bit integer.
DialectLine curaLayerStart(std::string_view line);

// What a line that holds no Cura layer start and is no G command is.
DialectLine markOf(SlicerDialect dialect, std::string_view line);

// What `line` is in `dialect`. A move reads as `other`: see readMove. Throws
// ConversionError when a layer start's number is not a 32-bit integer.
// Inline because every line of files of millions of lines passes here.
inline DialectLine classifyLine(SlicerDialect dialect, std::string_view line) {
    // Cura's layer lines may hold ";LAYER" anywhere, even behind a move.
    if (dialect == SlicerDialect::cura && line.find(";LAYER") != std::string_view::npos) {
        return curaLayerStart(line);
    }
    // Most lines are moves; no other mark of any slicer starts with G.
    if (line.starts_with('G')) return {};
    return markOf(dialect, line);
}

// Velmira's own tool mark: from the first layer on its copy keeps a tool
// line as a comment (";T1") right behind the mix block it writes for that
// tool, whose last line is "M164 S0" or "M567 P0 E..". The mark still
// changes the tool the slicer meant. The tool, when `line` is such a mark
// and `before` the line before it.
std::optional<std::uint8_t> toolMarkOf(std::string_view line, std::string_view before);

// Only a line of this form can be a tool mark: the line before it need not
// be looked at for any other.
inline bool mayBeToolMark(std::string_view line) {
    return line.size() >= 3 && line[0] == ';' && line[1] == 'T' &&
           (line[2] == '0' || line[2] == '1');
}

// The line with which a copy puts a printer that its start code left on
// another tool back on tool 0, whose mixes the copy sets. The comment keeps
// it from reading as the slicer's tool change when the copy is loaded again.
inline constexpr std::string_view kBackToToolZero = "T0 ; the mixes below are tool 0's";

// What `line` is, `before` being the line before it: as above, and a tool
// mark is a tool change.
inline DialectLine classifyLine(SlicerDialect dialect, std::string_view line,
                                std::string_view before) {
    if (mayBeToolMark(line)) {
        if (const std::optional<std::uint8_t> tool = toolMarkOf(line, before)) {
            DialectLine meaning;
            meaning.kind = LineKind::toolChange;
            meaning.tool = *tool;
            return meaning;
        }
    }
    return classifyLine(dialect, line);
}

// Whether the writer sets the first layer's mix at `line`: Cura marks its
// raft, whose layers have no mix of their own, with lines holding "RAFT".
bool isRaftLine(SlicerDialect dialect, std::string_view line);

// Whether the nozzle moves without printing: Cura and ideaMaker travel with
// G0, the others also with a G1 that has no E word.
inline bool isTravel(SlicerDialect dialect, const MoveLine& move) {
    const bool withG1 =
        dialect == SlicerDialect::prusaSlicer || dialect == SlicerDialect::simplify3d;
    return move.travel || (withG1 && !move.extrudes);
}

// Cura files travel first to the print; the others' start code travels with
// G1 too, so their view origin is the first travel in X or Y of a layer.
inline bool originNeedsLayer(SlicerDialect dialect) { return dialect != SlicerDialect::cura; }

// Numbers the layer starts of one file in order: the number a start gives,
// or the count of the starts before it where the slicer gives none.
class LayerNumbering {
  public:
    LayerNumbering() = default;
    // Numbering on after `counted` starts without a number.
    explicit LayerNumbering(std::int32_t counted) : counted_(counted) {}

    std::int32_t number(const DialectLine& layerStart) {
        return layerStart.layer ? *layerStart.layer : counted_++;
    }

    friend bool operator==(const LayerNumbering&, const LayerNumbering&) = default;

  private:
    std::int32_t counted_ = 0;
};

}  // namespace velmira
