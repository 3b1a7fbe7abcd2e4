#pragma once

#include <cmath>

namespace velmira {

// Round half to even, the rounding used everywhere in Velmira: screen
// colours, gradient steps, layers read from bars, labels and G-code weights.
// Relies on the default floating-point rounding mode, which Velmira never changes.
inline double roundHalfEven(double value) { return std::nearbyint(value); }

}  // namespace velmira
