#include "ui/layer_range.h"

#include <QLineEdit>

#include "model/rounding.h"
#include "model/text_fields.h"
#include "ui/float_slider.h"

namespace velmira {

std::int32_t shownLayer(const FloatSlider* bar) {
    return static_cast<std::int32_t>(roundHalfEven(bar->maximum() - bar->value()));
}

void showLayer(FloatSlider* bar, double layer) { bar->setValue(bar->maximum() - layer); }

std::int32_t typedLayer(const QLineEdit* box) { return StrToInt(box->text().toStdString()); }

std::optional<std::int32_t> typedLayerIfWhole(const QLineEdit* box) {
    try {
        return typedLayer(box);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

QString notAWholeNumber(const QLineEdit* box) {
    return QString::fromStdString(ConversionError(box->text().toStdString()).what());
}

}  // namespace velmira
