#include "ui/firmware_choice.h"

#include <QSettings>
#include <QString>

namespace velmira {

namespace {

const QString kKey = QStringLiteral("save/firmware");

// In the user's configuration folder, velmira/velmira.conf.
QSettings settings() { return QSettings(QStringLiteral("velmira"), QStringLiteral("velmira")); }

}  // namespace

Firmware lastChosenFirmware() {
    const QString name = settings().value(kKey).toString();
    return firmwareNamed(name.toStdString()).value_or(Firmware::marlin);
}

void keepChosenFirmware(Firmware firmware) {
    settings().setValue(
        kKey, firmware == Firmware::reprap ? QStringLiteral("reprap") : QStringLiteral("marlin"));
}

}  // namespace velmira
