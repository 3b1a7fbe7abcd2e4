#include "gcode/dialect.h"

#include <algorithm>
#include <array>
#include <limits>

#include "model/text_fields.h"

namespace velmira {
namespace {

// A region comment: whether the moves after it are collected, and whether
// its first point is the nozzle's position (the moves leading there belong
// to the region before).
struct Region {
    std::string_view name;
    bool collecting;
    bool startsAtNozzle;
};

// Cura's regions are its exact lines; other lines that look like regions
// change nothing.
constexpr Region kCuraRegions[] = {
    {";TYPE:WALL-INNER", false, false},
    {";TYPE:WALL-OUTER", true, true},
    {";TYPE:SKIN", true, false},
    {";TYPE:SKIRT", false, false},
    {";TYPE:FILL", false, false},
    {";TYPE:SUPPORT", false, false},
    {";RAFT", false, false},
};

// The others name a region after a fixed prefix; a name not listed is a
// region of neither kind. These slicers travel to a region before naming it.
constexpr std::string_view kPrusaCollected[] = {
    "External perimeter", "Overhang perimeter", "Top solid infill", "Solid infill", "Bridge infill",
    // OrcaSlicer's names
    "Outer wall", "Overhang wall", "Top surface", "Bottom surface", "Internal solid infill",
    "Bridge"};
constexpr std::string_view kSimplify3dCollected[] = {"outer perimeter", "solid layer"};
constexpr std::string_view kIdeaMakerCollected[] = {"WALL-OUTER", "SOLID-FILL"};

// T0 or T1 as the line's command: words or a comment may follow it, as in
// PrusaSlicer's verbose "T1 ; change extruder". The copy's own return to
// tool 0 is no tool change of the slicer's.
std::optional<std::uint8_t> toolOf(std::string_view line) {
    if (line.size() < 2 || line[0] != 'T' || (line[1] != '0' && line[1] != '1'))
        return std::nullopt;
    if (line.size() > 2 && std::string_view(" \t;").find(line[2]) == std::string_view::npos)
        return std::nullopt;
    if (line == kBackToToolZero) return std::nullopt;
    return static_cast<std::uint8_t>(line[1] - '0');
}

DialectLine layerStart(std::optional<std::int32_t> number) {
    DialectLine meaning;
    meaning.kind = LineKind::layerStart;
    meaning.layer = number;
    return meaning;
}

DialectLine toolChange(std::uint8_t tool) {
    DialectLine meaning;
    meaning.kind = LineKind::toolChange;
    meaning.tool = tool;
    return meaning;
}

DialectLine region(bool collecting, bool startsAtNozzle) {
    DialectLine meaning;
    meaning.kind = LineKind::region;
    meaning.collecting = collecting;
    meaning.startsAtNozzle = startsAtNozzle;
    return meaning;
}

template <std::size_t N>
DialectLine namedRegion(std::string_view name, const std::string_view (&collected)[N]) {
    const bool collecting =
        std::find(std::begin(collected), std::end(collected), name) != std::end(collected);
    return region(collecting, collecting);
}

// The number of a layer line: the text after its first ":" up to the next
// blank or ":".
std::int32_t numberAfterColon(std::string_view line) {
    return StrToInt(split(split(line, ':', 2), ' ', 1));
}

// Cura's layer starts are found by classifyLine.
DialectLine curaLine(std::string_view line) {
    if (const auto tool = toolOf(line)) return toolChange(*tool);
    if (line.empty() || line[0] != ';') return {};
    const auto* found = std::find_if(std::begin(kCuraRegions), std::end(kCuraRegions),
                                     [line](const Region& r) { return r.name == line; });
    if (found == std::end(kCuraRegions)) return {};
    return region(found->collecting, found->startsAtNozzle);
}

DialectLine wipe(bool wiping) {
    DialectLine meaning;
    meaning.kind = LineKind::wipe;
    meaning.wiping = wiping;
    return meaning;
}

// ";LAYER_CHANGE", then ";Z:" and ";HEIGHT:" lines that carry no number of
// the layer: the layers are counted. A wipe moves the nozzle over what it
// printed as it retracts, which on absolute E looks like printing.
DialectLine prusaSlicerLine(std::string_view line) {
    constexpr std::string_view kType = ";TYPE:";
    if (line == ";LAYER_CHANGE") return layerStart(std::nullopt);
    if (line == ";WIPE_START") return wipe(true);
    if (line == ";WIPE_END") return wipe(false);
    if (const auto tool = toolOf(line)) return toolChange(*tool);
    if (line.starts_with(kType)) return namedRegion(line.substr(kType.size()), kPrusaCollected);
    return {};
}

// "; layer 3, Z = 0.600" starts layer 2: Simplify3D counts from 1. The
// "; layer end" that closes each layer starts nothing.
DialectLine simplify3dLine(std::string_view line) {
    constexpr std::string_view kLayer = "; layer ";
    constexpr std::string_view kFeature = "; feature ";
    if (line.starts_with(kLayer) && line != "; layer end") {
        const std::string_view text = split(line.substr(kLayer.size()), ',', 1);
        const std::int32_t counted = StrToInt(text);
        if (counted == std::numeric_limits<std::int32_t>::min()) throw ConversionError(text);
        return layerStart(counted - 1);
    }
    if (const auto tool = toolOf(line)) return toolChange(*tool);
    if (line.starts_with(kFeature)) {
        return namedRegion(line.substr(kFeature.size()), kSimplify3dCollected);
    }
    return {};
}

DialectLine ideaMakerLine(std::string_view line) {
    constexpr std::string_view kType = ";TYPE:";
    if (line.starts_with(";LAYER:")) return layerStart(numberAfterColon(line));
    if (const auto tool = toolOf(line)) return toolChange(*tool);
    if (line.starts_with(kType)) return namedRegion(line.substr(kType.size()), kIdeaMakerCollected);
    return {};
}

struct Signature {
    std::string_view start;
    SlicerDialect dialect;
};

constexpr Signature kSignatures[] = {
    {"; generated by PrusaSlicer", SlicerDialect::prusaSlicer},
    {"; generated by SuperSlicer", SlicerDialect::prusaSlicer},
    {"; generated by OrcaSlicer", SlicerDialect::prusaSlicer},
    {"; G-Code generated by Simplify3D(R)", SlicerDialect::simplify3d},
    {";Sliced by ideaMaker", SlicerDialect::ideaMaker},
    {";FLAVOR:", SlicerDialect::cura},
    {";Generated with Cura_SteamEngine", SlicerDialect::cura},
};

bool isGCommand(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == 'G';
}

}  // namespace

std::string_view dialectName(SlicerDialect dialect) {
    switch (dialect) {
        case SlicerDialect::cura:
            return "cura";
        case SlicerDialect::prusaSlicer:
            return "prusaslicer";
        case SlicerDialect::simplify3d:
            return "simplify3d";
        case SlicerDialect::ideaMaker:
            return "ideamaker";
    }
    return "cura";
}

std::optional<SlicerDialect> headerDialect(const GcodeText& lines) {
    for (std::size_t i = 0; i < lines.size() && !isGCommand(lines[i]); ++i) {
        const std::string_view line = lines[i];
        for (const Signature& signature : kSignatures) {
            if (line.starts_with(signature.start)) return signature.dialect;
        }
    }
    return std::nullopt;
}

// Header comments such as ";LAYER_COUNT:80" hold ";LAYER" too and are read
// the same way.
DialectLine curaLayerStart(std::string_view line) { return layerStart(numberAfterColon(line)); }

DialectLine markOf(SlicerDialect dialect, std::string_view line) {
    switch (dialect) {
        case SlicerDialect::cura:
            return curaLine(line);
        case SlicerDialect::prusaSlicer:
            return prusaSlicerLine(line);
        case SlicerDialect::simplify3d:
            return simplify3dLine(line);
        case SlicerDialect::ideaMaker:
            return ideaMakerLine(line);
    }
    return {};
}

std::optional<std::uint8_t> toolMarkOf(std::string_view line, std::string_view before) {
    if (!mayBeToolMark(line)) return std::nullopt;
    const std::optional<std::uint8_t> tool = toolOf(line.substr(1));
    if (!tool || (before != "M164 S0" && !before.starts_with("M567 P0 E"))) return std::nullopt;
    return tool;
}

bool isRaftLine(SlicerDialect dialect, std::string_view line) {
    return dialect == SlicerDialect::cura && line.find("RAFT") != std::string_view::npos;
}

}  // namespace velmira
