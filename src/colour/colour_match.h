#pragma once

#include <string>
#include <vector>

#include "colour/lab.h"
#include "colour/mixing.h"
#include "model/records.h"

namespace velmira {

// A colour asked for and the whole-percent mix that comes nearest to it.
struct ColourMatch {
    coloreRGB target;
    coloreMYC mix;        // whole percent, adding up to 100
    coloreRGB reached;    // the mix's screen colour in the palette
    double distance = 0;  // CIEDE2000 from the target to the colour reached
};

// Farther than this, the filaments cannot make the colour asked for.
inline constexpr double kReachLimit = 10;

inline bool outOfReach(const ColourMatch& match) { return match.distance > kReachLimit; }

// Finds mixes for colours in one palette. The Lab colour of each of its
// 5,151 whole-percent mixes is worked out once, here, so that a match only
// measures distances.
class MixMatcher {
  public:
    explicit MixMatcher(const Palette& palette);

    const Palette& palette() const { return palette_; }

    // Searches every mix: the one nearest to `target` by CIEDE2000. Of mixes
    // equally near, the first with the least M, then the least Y wins, so a
    // target always gives the same mix.
    ColourMatch nearest(const coloreRGB& target) const;

  private:
    struct Candidate {
        coloreMYC mix;
        coloreRGB rgb;
        Lab lab;
    };

    Palette palette_;
    std::vector<Candidate> candidates_;
};

// "#ff8000 -> 0,62,38 (#f7901a, dE 4.1)": the colour asked for, the mix, the
// colour it gives and the distance to one decimal.
std::string matchText(const ColourMatch& match);

// What to tell about a match out of reach.
std::string outOfReachText(const ColourMatch& match);

}  // namespace velmira
