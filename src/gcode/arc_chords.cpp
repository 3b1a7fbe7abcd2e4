#include "gcode/arc_chords.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace velmira {
namespace {

constexpr double kLongestChord = 1.0;  // mm
constexpr double kChordsToACircle = 72;
// An arc longer than this many millimetres gets longer chords instead: drawn
// they look the same (a chord of 3 mm strays 0.01 mm from a circle of 100 mm),
// and a file of huge arcs cannot swell the toolpath.
constexpr double kMostChords = 256;

constexpr double kFullTurn = 2 * std::numbers::pi;

struct Offset {
    double x = 0, y = 0;
};

// The centre, as an offset from the start. A radius wins over I and J, as in
// Marlin: its centre lies on the perpendicular bisector of the line from
// start to end, on the side that the turn and the sign of R choose, or at
// the line's middle where R is shorter than half of it.
std::optional<Offset> centreOffset(const Place& from, const Place& to, const MoveLine& move) {
    if (move.R) {
        const double radius = *move.R;
        const Offset half{(to.x - from.x) / 2, (to.y - from.y) / 2};
        const double length = std::hypot(half.x, half.y);
        if (radius == 0 || length == 0) return std::nullopt;
        const double side = (move.arc == Turn::clockwise) != (radius < 0) ? -1 : 1;
        const double apart =
            side * std::sqrt(std::max((radius - length) * (radius + length), 0.0)) / length;
        return Offset{half.x - half.y * apart, half.y + half.x * apart};
    }
    const Offset offset{move.I.value_or(0), move.J.value_or(0)};
    if (offset.x == 0 && offset.y == 0) return std::nullopt;
    return offset;
}

// The signed angle from the start to the end around the centre; a whole
// turn where the arc ends where it starts, none where the end lies straight
// out from the start.
double sweepOf(const Place& from, const Place& to, const Offset& centre, Turn turn) {
    const bool clockwise = turn == Turn::clockwise;
    if (from.x == to.x && from.y == to.y) return clockwise ? -kFullTurn : kFullTurn;
    const Offset start{-centre.x, -centre.y};
    const Offset end{to.x - (from.x + centre.x), to.y - (from.y + centre.y)};
    double angle = std::atan2(start.x * end.y - start.y * end.x, start.x * end.x + start.y * end.y);
    if (clockwise && angle > 0) angle -= kFullTurn;
    if (!clockwise && angle < 0) angle += kFullTurn;
    return angle;
}

}  // namespace

ArcChords::ArcChords(const Place& from, const Place& to, const MoveLine& move)
    : from_(from), to_(to) {
    const std::optional<Offset> centre = centreOffset(from, to, move);
    if (!centre) return;
    sweep_ = sweepOf(from, to, *centre, move.arc);
    if (sweep_ == 0) return;
    centreX_ = from.x + centre->x;
    centreY_ = from.y + centre->y;
    radius_ = std::hypot(centre->x, centre->y);
    startAngle_ = std::atan2(-centre->y, -centre->x);
    // A rounding error in the angle must not add a chord.
    constexpr double kSlack = 1e-9;
    const double turns = std::abs(sweep_) / kFullTurn;
    const double chords = std::max(std::ceil(radius_ * std::abs(sweep_) / kLongestChord - kSlack),
                                   std::ceil(kChordsToACircle * turns - kSlack));
    count_ = static_cast<std::size_t>(std::clamp(chords, 1.0, kMostChords));
}

Place ArcChords::end(std::size_t i) const {
    if (i >= count_) return to_;
    const double part = static_cast<double>(i) / static_cast<double>(count_);
    const double angle = startAngle_ + sweep_ * part;
    return {centreX_ + radius_ * std::cos(angle), centreY_ + radius_ * std::sin(angle),
            from_.z + (to_.z - from_.z) * part};
}

}  // namespace velmira
