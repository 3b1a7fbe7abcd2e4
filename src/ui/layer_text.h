#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QLineEdit;

namespace velmira {

// A layer box's text as a whole number; throws ConversionError otherwise.
std::int32_t typedLayer(const QLineEdit* box);

// The same for handlers that leave a text that is not (yet) a number alone.
std::optional<std::int32_t> typedLayerIfWhole(const QLineEdit* box);

// The reason a text is not a layer number, in the words of the conversion error.
QString notAWholeNumber(const QLineEdit* box);

}  // namespace velmira
