#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gcode/arc_chords.h"
#include "gcode/dialect.h"
#include "model/gcode_text.h"
#include "model/records.h"

namespace velmira {

// What the lines before a line leave for it: where the nozzle is, which
// layer, tool and region it is in, and the view's origin.
struct ReaderState {
    LayerNumbering numbering;
    std::int32_t layer = 0;
    bool layerStarted = false;
    std::uint8_t tool = 0;
    float x = 0, y = 0, z = 0;
    float x0 = 0, y0 = 0;
    bool originTaken = false;
    bool collecting = false;
    bool heightPending = false;  // the latest layer from 0 on has not printed yet
    bool relative = false;       // after G91: coordinates are offsets from the nozzle
    bool wiping = false;         // between a wipe's start and end: no move prints
};

// Equal to the bit: lines read from either state give the same points.
bool sameState(const ReaderState& a, const ReaderState& b);

// A change to the layer index, in file order: layer `layer` starts at point
// `firstPoint` of those read, or (layer < 0) the latest layer gets its
// height `height`.
struct LayerEvent {
    std::int32_t layer = -1;
    std::int32_t firstPoint = 0;
    float height = 0;
};

// A point as read, for a part read aside: less than half the size of a
// Punto, whose mix it leaves out since that is still its tool's start colour.
struct ReadPoint {
    TPoint3D at;
    std::int32_t layer = 0;
    std::uint8_t tool = 0;
    bool start = false;
};

inline Punto toPunto(const ReadPoint& point) {
    Punto whole;
    whole.Coordinate = point.at;
    whole.Layer = point.layer;
    whole.colore = startColour(point.tool);
    whole.estrusore = point.tool;
    whole.start = point.start;
    return whole;
}

// Reads lines one by one from a given state, adding their points to
// `points` and their layer changes to `events`, which count the points
// from the first one this reader adds.
class LineReader {
  public:
    LineReader(SlicerDialect dialect, const ReaderState& start, std::vector<Punto>& points,
               std::vector<LayerEvent>& events)
        : LineReader(dialect, start, &points, nullptr, points.size(), events) {}
    LineReader(SlicerDialect dialect, const ReaderState& start, std::vector<ReadPoint>& points,
               std::vector<LayerEvent>& events)
        : LineReader(dialect, start, nullptr, &points, points.size(), events) {}

    // `before` is the line before `line`: Velmira's tool marks are known by
    // it. Throws std::runtime_error (ConversionError, GcodeError) for a line
    // that cannot be read.
    void read(std::string_view line, std::string_view before);

    // The point that ends the last segment, past the last layer.
    void close(std::int32_t pastLastLayer) {
        addPoint(state_.x, state_.y, state_.z, pastLastLayer, true);
    }

    const ReaderState& state() const { return state_; }
    // Whether a line named the second tool.
    bool namedSecondTool() const { return namedSecondTool_; }
    // Whether a line was a mixing command.
    bool sawMixing() const { return sawMixing_; }

  private:
    LineReader(SlicerDialect dialect, const ReaderState& start, std::vector<Punto>* points,
               std::vector<ReadPoint>* pointsAside, std::size_t firstPoint,
               std::vector<LayerEvent>& events)
        : dialect_(dialect),
          state_(start),
          points_(points),
          pointsAside_(pointsAside),
          firstPoint_(firstPoint),
          events_(events) {}

    void startLayer(std::int32_t number);
    void move(const MoveLine& move);
    // Where a move leaves the coordinate now at `at`: its word is the new
    // position, or after G91 an offset; without a word it stays.
    float endOf(float at, const std::optional<float>& word) const;
    // The chords of an arc that prints, from where the nozzle is to `to`.
    void addChords(const Place& to, const MoveLine& arc);
    void addPoint(float x, float y, float z, std::int32_t layer, bool start);

    const SlicerDialect dialect_;
    ReaderState state_;
    std::size_t pointCount() const { return points_ ? points_->size() : pointsAside_->size(); }

    // One of the two is set.
    std::vector<Punto>* const points_;
    std::vector<ReadPoint>* const pointsAside_;
    const std::size_t firstPoint_;
    std::vector<LayerEvent>& events_;
    bool namedSecondTool_ = false;
    bool sawMixing_ = false;
};

// What reading a run of lines gave.
struct PartRead {
    std::optional<ReaderState> start;  // none: the run was not read yet
    ReaderState end;
    std::vector<ReadPoint> points;  // unless they went straight into a toolpath
    std::vector<LayerEvent> events;
    bool namedSecondTool = false;
    bool sawMixing = false;
    // The first line that could not be read, and why.
    std::optional<std::pair<std::size_t, std::string>> error;
};

// Reads lines [first, end) from `part.start` on, up to the first that cannot
// be read, adding their points to `points`. The loop lives with the reader,
// whose calls it inlines: it runs for every line of the file.
template <typename Point>
void readPart(SlicerDialect dialect, const GcodeText& lines, std::size_t first, std::size_t end,
              PartRead& part, std::vector<Point>& points);

// The state the lines before `line` most likely leave, read backwards from
// it as far as needed, and the view's origin read forwards from the top; none
// when a line there cannot be read, or when the position there comes from
// relative moves. A guess: a load that starts reading at `line` from it
// checks it against the state that the lines before really left.
std::optional<ReaderState> guessStateBefore(SlicerDialect dialect, const GcodeText& lines,
                                            std::size_t line);

}  // namespace velmira
