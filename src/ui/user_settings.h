#pragma once

#include <QSettings>

namespace velmira {

// What the window keeps across sessions, in the user's configuration folder:
// velmira/velmira.conf.
inline QSettings userSettings() {
    return QSettings(QStringLiteral("velmira"), QStringLiteral("velmira"));
}

}  // namespace velmira
