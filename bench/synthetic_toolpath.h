#pragma once

#include <cstddef>
#include <vector>

#include "model/records.h"

namespace velmira::bench {

inline constexpr int kSyntheticLayers = 750;

// A vase-like print of about `segments` segments: a 120 mm wide wall, 150 mm
// tall in 0.2 mm layers, each layer reached by a travel. Tools alternate
// every 50 layers, and layers 100 to 299 carry an added gradient, so the
// colours vary the way a recoloured real print's do.
std::vector<Punto> syntheticToolpath(std::size_t segments);

// The same, made once per size for the whole benchmark run.
const std::vector<Punto>& sharedSyntheticToolpath(std::size_t segments);

}  // namespace velmira::bench
