#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QLineEdit;

namespace velmira {

class FloatSlider;

// The layer bars count from the top: value 0 is the highest layer and the
// maximum is layer 0. A value between two layers shows the nearer one, a
// half-way value the even one.
std::int32_t shownLayer(const FloatSlider* bar);
void showLayer(FloatSlider* bar, double layer);

// A layer box's text as a whole number; throws ConversionError otherwise.
std::int32_t typedLayer(const QLineEdit* box);

// The same for handlers that leave a text that is not (yet) a number alone.
std::optional<std::int32_t> typedLayerIfWhole(const QLineEdit* box);

// The reason a text is not a layer number, in the words of the conversion error.
QString notAWholeNumber(const QLineEdit* box);

}  // namespace velmira
