#include "ui/layer_text.h"

#include <QLineEdit>

#include "model/text_fields.h"

namespace velmira {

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
