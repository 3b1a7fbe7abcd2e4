#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// The layers whose heights lie within `heights`, as runs of consecutive
// layers in order; a layer that prints nothing neither joins nor breaks a
// run. A print of one object after another goes up more than once, and a
// range of heights then picks a run in each object: a run ends where the
// heights leave the range or go down.
std::vector<LayerRange> layersAtHeights(const HeightRange& heights, const Toolpath& toolpath);

// The layers a range picks on the file: a range in layers as it is, one in
// millimetres as layersAtHeights picks them. Throws NoLayerAtHeights, naming
// the range and the file's heights, when millimetres pick no layer.
std::vector<LayerRange> layersOn(const GivenRange& range, const Toolpath& toolpath);

// From the first layer a range picks to its last.
LayerRange outerLayers(const std::vector<LayerRange>& runs);

}  // namespace velmira
