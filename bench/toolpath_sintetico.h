#pragma once

#include <cstddef>
#include <vector>

#include "model/records.h"

namespace velmira::bench {

inline constexpr int kLayerSintetici = 750;

// A vase-like print of about `segmenti` segments: a 120 mm wide wall, 150 mm
// tall in 0.2 mm layers, each layer reached by a travel. Tools alternate
// every 50 layers, and layers 100 to 299 carry an added gradient, so the
// colours vary the way a recoloured real print's do.
std::vector<Punto> toolpath_sintetico(std::size_t segmenti);

// The same, made once per size for the whole benchmark run.
const std::vector<Punto>& toolpath_sintetico_condiviso(std::size_t segmenti);

}  // namespace velmira::bench
