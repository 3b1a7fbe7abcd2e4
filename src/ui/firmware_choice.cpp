#include "ui/firmware_choice.h"

#include <QString>

#include "ui/user_settings.h"

namespace velmira {

namespace {

const QString kKey = QStringLiteral("save/firmware");

}  // namespace

Firmware lastChosenFirmware() {
    const QString name = userSettings().value(kKey).toString();
    return firmwareNamed(name.toStdString()).value_or(Firmware::marlin);
}

void keepChosenFirmware(Firmware firmware) {
    userSettings().setValue(
        kKey, firmware == Firmware::reprap ? QStringLiteral("reprap") : QStringLiteral("marlin"));
}

}  // namespace velmira
