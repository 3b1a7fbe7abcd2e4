#pragma once

#include <cstdint>

#include "model/rounding.h"
#include "ui/float_slider.h"

namespace velmira {

// The layer bars count from the top: at its maximum a bar shows layer 0, and
// a value between two layers shows the nearer one, half-way to the even one.
inline std::int32_t layerShown(const FloatSlider& bar) {
    return static_cast<std::int32_t>(roundHalfEven(bar.maximum() - bar.value()));
}

inline void showLayer(FloatSlider& bar, double layer) { bar.setValue(bar.maximum() - layer); }

}  // namespace velmira
