#include "ui/filament_settings.h"

#include <stdexcept>

#include "colour/colour_text.h"
#include "ui/user_settings.h"

namespace velmira {
namespace {

const QString kFilamentsKey = QStringLiteral("palette/filaments");

}  // namespace

Filaments storedFilaments() {
    const Filaments ryb{MYCToRGB(base_rosso, Palette::RYB), MYCToRGB(base_giallo, Palette::RYB),
                        MYCToRGB(base_blu, Palette::RYB)};
    const QString text = userSettings().value(kFilamentsKey).toString();
    if (text.isEmpty()) return ryb;
    try {
        return readFilaments(text.toStdString());
    } catch (const std::invalid_argument&) {
        // A settings file edited by hand only loses its suggestion for the dialogs.
        return ryb;
    }
}

void storeFilaments(const Filaments& filaments) {
    userSettings().setValue(kFilamentsKey, QString::fromStdString(filamentsText(filaments)));
}

}  // namespace velmira
