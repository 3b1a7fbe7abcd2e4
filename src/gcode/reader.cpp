#include "gcode/reader.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gcode/dialect.h"
#include "gcode/line_reader.h"
#include "gcode/mix_walk.h"
#include "gcode/move_words.h"
#include "io/native_memory.h"
#include "io/path_text.h"
#include "io/whole_file.h"
#include "model/parallel_parts.h"

namespace velmira {
namespace {

// The layer changes of a part whose points begin at point `base`, in order.
void applyEvents(Toolpath& toolpath, const std::vector<LayerEvent>& events, std::int32_t base) {
    for (const LayerEvent& event : events) {
        if (event.layer < 0) {
            toolpath.layerHeights.back() = event.height;
            continue;
        }
        const auto size = static_cast<std::size_t>(event.layer) + 1;
        toolpath.inizio_layer.resize(size);
        toolpath.inizio_layer.back() = base + event.firstPoint;
        toolpath.layerHeights.resize(size);
        toolpath.layerHeights.back().reset();
    }
}

void finish(Toolpath& toolpath, const ReaderState& state, GcodeText righe) {
    // A file whose layers are all negative (raft only) closes as if its last
    // layer were 0, so the index never gets a negative size.
    const std::int32_t last = std::max(state.layer, 0);
    std::vector<LayerEvent> none;
    LineReader(toolpath.dialect, state, toolpath.punti, none).close(last + 1);
    toolpath.inizio_layer.resize(static_cast<std::size_t>(last) + 2);
    toolpath.inizio_layer.back() = static_cast<std::int32_t>(toolpath.punti.size());
    toolpath.layerHeights.resize(static_cast<std::size_t>(last) + 1);
    toolpath.lastLayer = last;
    toolpath.righe_gcode = std::move(righe);
}

// G-code is text; a NUL byte means an image, an archive or binary G-code was
// picked, and its "lines" would be copied as garbage. The index notes a NUL
// as it goes, which costs far less than a search per line; the line is only
// looked for when there is one.
void refuseBinary(const GcodeText& righe, const std::string& fileName) {
    if (!righe.holdsNul()) return;
    std::size_t i = 0;
    while (righe[i].find('\0') == std::string_view::npos) ++i;
    throw GcodeError(fileName + ":" + std::to_string(i + 1) +
                     ": the line holds a NUL byte: this is not a text G-code file");
}

// A file that prints but has no layer start comes from a slicer, or a
// printer profile, whose layer marks Velmira does not know (OrcaSlicer marks
// those of Bambu printers otherwise): all of it would be one layer. A file
// that prints nothing has no layers to lose and loads, and so does a Cura
// file, as it always did. Only such files are searched for a printing move,
// so that other loads are spared the test.
void refuseUnknownLayers(bool layerStarted, std::optional<SlicerDialect> named,
                         const GcodeText& righe, const std::string& fileName) {
    if (named == SlicerDialect::cura || layerStarted) return;
    std::size_t i = 0;
    for (; i < righe.size(); ++i) {
        // Every line converted once already.
        const std::optional<MoveLine> move = readMove(righe[i]);
        if (move && move->extrudes && movesAcross(*move)) break;
    }
    if (i == righe.size()) return;
    throw GcodeError(fileName + ":" + std::to_string(i + 1) +
                     ": this move prints, but the file has no layer marks Velmira knows: it reads "
                     "G-code from " +
                     std::string(kSlicersRead));
}

// The lines of a file shared out into parts, none empty but in an empty file.
struct LineParts {
    LineParts(std::size_t lineCount, std::size_t wanted)
        : lines(lineCount),
          parts(std::clamp<std::size_t>(wanted, 1, std::max<std::size_t>(lineCount, 1))) {}

    std::size_t first(std::size_t part) const { return partBegin(lines, parts, part); }

    std::size_t lines;
    std::size_t parts;
};

// Reads each part of the lines on a thread of its own, from the state the
// lines before it most likely leave. The first part's points go straight
// into the toolpath, the others' aside.
std::vector<PartRead> readInParts(const GcodeText& righe, const LineParts& lines,
                                  Toolpath& toolpath) {
    std::vector<PartRead> read(lines.parts);
    runInParts(lines.parts, [&](std::size_t part) {
        PartRead& mine = read[part];
        if (part == 0) {
            mine.start = ReaderState{};
            readPart(toolpath.dialect, righe, 0, lines.first(1), mine, toolpath.punti);
            return;
        }
        mine.start = guessStateBefore(toolpath.dialect, righe, lines.first(part));
        if (!mine.start) return;
        mine.points.reserve(lines.first(part + 1) - lines.first(part));
        readPart(toolpath.dialect, righe, lines.first(part), lines.first(part + 1), mine,
                 mine.points);
    });
    return read;
}

// Appends the points read aside to the toolpath's, handing the memory of
// each stretch copied back to the system at once: a toolpath's points are
// most of a load's memory, and the load must not hold them twice.
void appendReleasing(std::vector<ReadPoint>& aside, std::vector<Punto>& points) {
    constexpr std::size_t kStretch = std::size_t{1} << 16;
    const auto page = static_cast<std::uintptr_t>(native::pageSize());
    const auto address = [&aside](std::size_t point) {
        return reinterpret_cast<std::uintptr_t>(aside.data() + point);
    };
    std::uintptr_t released = (address(0) + page - 1) / page * page;  // whole pages only
    for (std::size_t first = 0; first < aside.size(); first += kStretch) {
        const std::size_t end = std::min(first + kStretch, aside.size());
        std::transform(aside.begin() + static_cast<std::ptrdiff_t>(first),
                       aside.begin() + static_cast<std::ptrdiff_t>(end), std::back_inserter(points),
                       toPunto);
        const std::uintptr_t copied = address(end) / page * page;
        if (copied > released) {
            native::releasePages(reinterpret_cast<void*>(released), copied - released);
            released = copied;
        }
    }
    aside = {};
}

// Adds the parts to the toolpath in file order: a part whose guess was right
// as it was read, one whose guess was wrong read again from the state the
// parts before it left. So the toolpath is the one a single reading in file
// order gives, and so is the first error. Returns the state the last line
// left; `sawMixing` tells whether a line was a mixing command.
ReaderState joinParts(const GcodeText& righe, const LineParts& lines, std::vector<PartRead>& read,
                      Toolpath& toolpath, const std::string& fileName, bool& sawMixing) {
    ReaderState state;
    for (std::size_t part = 0; part < lines.parts; ++part) {
        PartRead& mine = read[part];
        // Where the part's points begin: the first part's went in first.
        const auto base = part == 0 ? 0 : static_cast<std::int32_t>(toolpath.punti.size());
        if (part != 0 && mine.start && sameState(*mine.start, state)) {
            appendReleasing(mine.points, toolpath.punti);
        } else if (part != 0) {
            mine = PartRead();
            mine.start = state;
            readPart(toolpath.dialect, righe, lines.first(part), lines.first(part + 1), mine,
                     toolpath.punti);
        }
        if (mine.error) {
            // Conversion and range errors learn where they happened.
            throw GcodeError(fileName + ":" + std::to_string(mine.error->first + 1) + ": " +
                             mine.error->second);
        }
        applyEvents(toolpath, mine.events, base);
        if (mine.namedSecondTool) toolpath.num_estrusori = 2;
        sawMixing = sawMixing || mine.sawMixing;
        state = mine.end;
    }
    return state;
}

}  // namespace

Toolpath leggi_gcode(GcodeText righe, const std::string& fileName) {
    const std::size_t parts = partsFor(righe.byteCount());
    return leggi_gcode(std::move(righe), fileName, parts);
}

Toolpath leggi_gcode(GcodeText righe, const std::string& fileName, std::size_t parts) {
    refuseBinary(righe, fileName);
    // A line gives one point at most, an arc one for each of its chords, and
    // a closing point ends the toolpath.
    const std::size_t linePoints = righe.size() + 1;
    if (linePoints > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw GcodeError(fileName + ": too many lines for one toolpath");
    }
    const std::optional<SlicerDialect> named = headerDialect(righe);
    Toolpath toolpath;
    toolpath.dialect = named.value_or(SlicerDialect::cura);
    toolpath.num_estrusori = 1;
    // Reserving the point count of a file without arcs up front spares the
    // copy peak of regrowth; pages that no point reaches are never touched,
    // so a loose bound costs address space only.
    toolpath.punti.reserve(linePoints);

    const LineParts lines{righe.size(), parts};
    std::vector<PartRead> read = readInParts(righe, lines, toolpath);
    bool sawMixing = false;
    const ReaderState last = joinParts(righe, lines, read, toolpath, fileName, sawMixing);
    refuseUnknownLayers(last.layerStarted, named, righe, fileName);
    finish(toolpath, last, std::move(righe));
    // A slicer's file sets no mix: it is spared the walk.
    if (sawMixing) {
        FileMixes found = walkFileMixes(toolpath.dialect, toolpath.righe_gcode, toolpath.lastLayer);
        toolpath.fileMixes = std::move(found.table);
        toolpath.mixChanges = found.changes;
    }
    return toolpath;
}

Toolpath carica_gcode(const std::filesystem::path& file) {
    return leggi_gcode(GcodeText(readWholeFile(file)), utf8Name(file));
}

}  // namespace velmira
