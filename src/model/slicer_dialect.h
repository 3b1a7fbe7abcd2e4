#pragma once

#include <cstdint>

namespace velmira {

// The way a slicer marks layers, tools and regions in its comments. Forks
// that write their parent's lines share its dialect: SuperSlicer and
// OrcaSlicer write PrusaSlicer's.
enum class SlicerDialect : std::uint8_t { cura, prusaSlicer, simplify3d, ideaMaker };

}  // namespace velmira
