#pragma once

#include <optional>
#include <string>

#include "model/working_state.h"

namespace velmira {

// The first way in which `b` is not `a` to the bit, or none: every point,
// the layer index and heights, the last layer, the tools and the dialect.
std::optional<std::string> toolpathDifference(const Toolpath& a, const Toolpath& b);

}  // namespace velmira
