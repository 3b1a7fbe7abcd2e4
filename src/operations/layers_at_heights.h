#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/working_state.h"
#include "operations/given_operation.h"

namespace velmira {

// A range in millimetres that picks no layer of the file.
class NoLayerAtHeights : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// The heights of the file's first and last layers that print; none when no
// layer prints.
std::optional<std::pair<float, float>> heightSpan(const Toolpath& toolpath);

// A height as the window and messages show it: "10.6".
std::string heightText(float millimetres);

// The layers an operation paints on the file: its own layer range, or from
// the first to the last layer whose height lies within its millimetres.
// Throws NoLayerAtHeights, naming the range and the file's heights, when
// they pick none.
LayerRange layersOn(const GivenOperation& operation, const Toolpath& toolpath);

}  // namespace velmira
