#pragma once

#include <cstddef>

#include "gcode/move_words.h"

namespace velmira {

// Where the nozzle is, in millimetres.
struct Place {
    double x = 0, y = 0, z = 0;
};

// The straight chords a firmware cuts an arc into, as Marlin does by
// default: none longer than 1 mm, and at least 72 to a whole circle so that
// small ones stay round. A helix rises evenly along them. An arc that names
// no circle (no I and J, a zero radius, a radius with the end at the start,
// an end straight out from the start) is one chord to its end, as a line: a
// firmware refuses such a line, and the file is damaged there either way.
class ArcChords {
  public:
    // The arc of `move` from `from` to `to`, the end its words give.
    ArcChords(const Place& from, const Place& to, const MoveLine& move);

    std::size_t count() const { return count_; }
    // Where chord `i`, 1 to count(), ends: the last one exactly at the end.
    Place end(std::size_t i) const;

  private:
    Place from_;
    Place to_;
    double centreX_ = 0, centreY_ = 0, radius_ = 0;
    double startAngle_ = 0, sweep_ = 0;  // radians, counter-clockwise
    std::size_t count_ = 1;
};

}  // namespace velmira
