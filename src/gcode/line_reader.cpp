#include "gcode/line_reader.h"

#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>

#include "gcode/gcode_error.h"
#include "gcode/mix_walk.h"
#include "gcode/reader.h"

namespace velmira {
namespace {

// Where the first travel goes becomes the origin of the view.
bool takesOrigin(SlicerDialect dialect, const MoveLine& move, bool layerStarted) {
    return isTravel(dialect, move) &&
           (!originNeedsLayer(dialect) || (layerStarted && (move.X || move.Y)));
}

// A layer's first printing move gives its height.
bool printsInLayer(SlicerDialect dialect, const MoveLine& move) {
    return !isTravel(dialect, move) && move.extrudes && movesAcross(move);
}

// Where a move after G91 leaves one coordinate: its word is an offset.
float offsetBy(float at, const std::optional<float>& word) {
    if (!word) return at;
    const float moved = at + *word;
    if (!std::isfinite(moved)) {
        throw GcodeError("the relative moves add up to a position beyond single precision");
    }
    return moved;
}

bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// How far back a guess reads at most: a few layers of a large file. What it
// has not found by then it takes as at the start of a file.
constexpr std::size_t kLookBack = std::size_t{1} << 18;

// The state the lines just before `line` leave, read backwards: the first
// of each kind of line found is the last before it. `counted` tells whether
// the layer start found gives no number; the layer is then numbered from the top.
// None where a coordinate found is an offset of a relative move: the position
// it leads to is not known from here.
std::optional<ReaderState> readBackwards(SlicerDialect dialect, const GcodeText& lines,
                                         std::size_t line, bool& counted) {
    ReaderState state;
    bool tool = false, layer = false, region = false, x = false, y = false, z = false;
    bool wipe = false;         // a wipe's start or end was found
    bool printed = false;      // a printing move lies between the layer start and `line`
    bool positioning = false;  // a G90 or G91 was found
    bool taken = false;        // a coordinate was found since the last G90 or G91
    const std::size_t stop = line > kLookBack ? line - kLookBack : 0;
    for (std::size_t i = line; i-- > stop && !(tool && layer && region && x && y && z);) {
        const std::string_view text = lines[i];
        const std::string_view before =
            mayBeToolMark(text) && i > 0 ? lines[i - 1] : std::string_view();
        const DialectLine meaning = classifyLine(dialect, text, before);
        if (meaning.kind == LineKind::layerStart && !layer) {
            layer = true;
            counted = !meaning.layer;
            state.layerStarted = true;
            state.layer = meaning.layer.value_or(0);
            state.heightPending = state.layer >= 0 && !printed;
        } else if (meaning.kind == LineKind::toolChange && !tool) {
            tool = true;
            state.tool = meaning.tool;
        } else if (meaning.kind == LineKind::region && !region) {
            region = true;
            state.collecting = meaning.collecting;
        } else if (meaning.kind == LineKind::wipe && !wipe) {
            wipe = true;
            state.wiping = meaning.wiping;
        } else if (meaning.kind == LineKind::other && !(x && y && z && layer)) {
            const std::optional<MoveLine> move = readMove(text);
            if (!move) {
                const std::optional<bool> relative = relativeMoves(text);
                if (!relative) continue;
                if (!positioning) state.relative = *relative;
                positioning = true;
                if (*relative && taken) return std::nullopt;
                taken = false;
                continue;
            }
            if (move->X && !x) {
                state.x = *move->X;
                x = taken = true;
            }
            if (move->Y && !y) {
                state.y = *move->Y;
                y = taken = true;
            }
            if (move->Z && !z) {
                state.z = *move->Z;
                z = taken = true;
            }
            if (!layer) printed = printed || printsInLayer(dialect, *move);
        }
    }
    return state;
}

// What depends on the lines from the top: the view's origin, and the
// number of a counted layer.
void readFromTop(SlicerDialect dialect, const GcodeText& lines, std::size_t line, bool counted,
                 ReaderState& state) {
    std::int32_t starts = 0;
    float x = 0, y = 0;
    bool layerStarted = false, relative = false;
    for (std::size_t i = 0; i < line && (counted || !state.originTaken); ++i) {
        const std::string_view text = lines[i];
        const DialectLine meaning = classifyLine(dialect, text);
        if (meaning.kind == LineKind::layerStart) {
            layerStarted = true;
            if (!meaning.layer) ++starts;
        } else if (meaning.kind == LineKind::other && !state.originTaken) {
            const std::optional<MoveLine> move = readMove(text);
            if (!move) {
                relative = relativeMoves(text).value_or(relative);
                continue;
            }
            x = relative ? offsetBy(x, move->X) : move->X.value_or(x);
            y = relative ? offsetBy(y, move->Y) : move->Y.value_or(y);
            if (takesOrigin(dialect, *move, layerStarted)) {
                state.originTaken = true;
                state.x0 = x;
                state.y0 = y;
            }
        }
    }
    if (counted) {
        state.numbering = LayerNumbering(starts);
        state.layer = starts - 1;
    }
}

}  // namespace

bool sameState(const ReaderState& a, const ReaderState& b) {
    return a.numbering == b.numbering && a.layer == b.layer && a.layerStarted == b.layerStarted &&
           a.tool == b.tool && sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z) &&
           sameBits(a.x0, b.x0) && sameBits(a.y0, b.y0) && a.originTaken == b.originTaken &&
           a.collecting == b.collecting && a.heightPending == b.heightPending &&
           a.relative == b.relative && a.wiping == b.wiping;
}

void LineReader::read(std::string_view line, std::string_view before) {
    const DialectLine meaning = classifyLine(dialect_, line, before);
    switch (meaning.kind) {
        case LineKind::layerStart:
            // A layer start is nothing else: no tool, move or marker.
            startLayer(state_.numbering.number(meaning));
            break;
        case LineKind::toolChange:
            state_.tool = meaning.tool;
            if (meaning.tool == 1) namedSecondTool_ = true;
            break;
        case LineKind::region:
            state_.collecting = meaning.collecting;
            // The region starts where the nozzle is now: no segment leads into it.
            if (meaning.startsAtNozzle) addPoint(state_.x, state_.y, state_.z, state_.layer, true);
            break;
        case LineKind::wipe:
            state_.wiping = meaning.wiping;
            break;
        case LineKind::other:
            if (const std::optional<MoveLine> found = readMove(line)) {
                move(*found);
            } else if (const std::optional<bool> relative = relativeMoves(line)) {
                state_.relative = *relative;
            } else if (!sawMixing_ && isMixingCommand(line)) {
                sawMixing_ = true;
            }
            break;
    }
}

void LineReader::startLayer(std::int32_t number) {
    if (number > kMaxLayerNumber) {
        throw GcodeError("layer number " + std::to_string(number) + " is out of range (at most " +
                         std::to_string(kMaxLayerNumber) + ")");
    }
    state_.layer = number;
    state_.layerStarted = true;
    // Raft layers are negative; they share the index of layer 0 and have no
    // height of their own.
    state_.heightPending = number >= 0;
    if (number >= 0) {
        events_.push_back(
            {.layer = number, .firstPoint = static_cast<std::int32_t>(pointCount() - firstPoint_)});
    }
}

void LineReader::move(const MoveLine& move) {
    const float x = endOf(state_.x, move.X), y = endOf(state_.y, move.Y),
                z = endOf(state_.z, move.Z);
    // Of a travel only its end is drawn, whatever way it goes there; an arc
    // that prints is drawn along its chords, from where the nozzle is.
    const bool collected = state_.collecting && movesAcross(move);
    const bool travel = isTravel(dialect_, move) || state_.wiping;
    const bool chords = collected && move.arc != Turn::none && !travel;
    if (chords) addChords({x, y, z}, move);
    state_.x = x;
    state_.y = y;
    state_.z = z;
    if (!state_.originTaken && takesOrigin(dialect_, move, state_.layerStarted)) {
        state_.x0 = state_.x;
        state_.y0 = state_.y;
        state_.originTaken = true;
    }
    if (collected && !chords) {
        addPoint(state_.x, state_.y, state_.z, state_.layer, travel);
    }
    if (state_.heightPending && !travel && printsInLayer(dialect_, move)) {
        events_.push_back({.height = state_.z});
        state_.heightPending = false;
    }
}

float LineReader::endOf(float at, const std::optional<float>& word) const {
    return state_.relative ? offsetBy(at, word) : word.value_or(at);
}

void LineReader::addChords(const Place& to, const MoveLine& arc) {
    const ArcChords chords({state_.x, state_.y, state_.z}, to, arc);
    for (std::size_t i = 1; i <= chords.count(); ++i) {
        const Place end = chords.end(i);
        const auto x = static_cast<float>(end.x), y = static_cast<float>(end.y);
        // Its ends are positions; a huge circle between them may not be.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            throw GcodeError("the arc runs beyond single precision");
        }
        addPoint(x, y, static_cast<float>(end.z), state_.layer, false);
    }
}

void LineReader::addPoint(float x, float y, float z, std::int32_t layer, bool start) {
    // One view unit is 20 mm of print.
    const auto toViewUnits = [](double millimetres) {
        return static_cast<float>(millimetres / 20);
    };
    const ReadPoint point{.at = {toViewUnits(x - static_cast<double>(state_.x0)),
                                 toViewUnits(y - static_cast<double>(state_.y0)), toViewUnits(z)},
                          .layer = layer,
                          .tool = state_.tool,
                          .start = start};
    if (points_) {
        points_->push_back(toPunto(point));
    } else {
        pointsAside_->push_back(point);
    }
}

template <typename Point>
void readPart(SlicerDialect dialect, const GcodeText& lines, std::size_t first, std::size_t end,
              PartRead& part, std::vector<Point>& points) {
    LineReader reader(dialect, *part.start, points, part.events);
    std::string_view before = first > 0 ? lines[first - 1] : std::string_view();
    for (std::size_t i = first; i < end; ++i) {
        const std::string_view line = lines[i];
        try {
            reader.read(line, before);
        } catch (const std::runtime_error& error) {
            part.error.emplace(i, error.what());
            break;
        }
        before = line;
    }
    part.end = reader.state();
    part.namedSecondTool = reader.namedSecondTool();
    part.sawMixing = reader.sawMixing();
}

template void readPart(SlicerDialect, const GcodeText&, std::size_t, std::size_t, PartRead&,
                       std::vector<Punto>&);
template void readPart(SlicerDialect, const GcodeText&, std::size_t, std::size_t, PartRead&,
                       std::vector<ReadPoint>&);

std::optional<ReaderState> guessStateBefore(SlicerDialect dialect, const GcodeText& lines,
                                            std::size_t line) try {
    bool counted = false;
    std::optional<ReaderState> state = readBackwards(dialect, lines, line, counted);
    if (state) readFromTop(dialect, lines, line, counted, *state);
    return state;
} catch (const std::runtime_error&) {
    // A line that cannot be read: the load will say which when it gets there.
    return std::nullopt;
}

}  // namespace velmira
