#include "ui/file_names.h"

#include <QDir>
#include <QFileInfo>

namespace velmira {

QString copyFileName(const QString& input) {
    if (input.isEmpty()) return {};
    const QFileInfo file(input);
    const QString suffix = file.suffix();
    const QString name = file.completeBaseName() + QStringLiteral("_velmira") +
                         (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    return QDir(file.absolutePath()).filePath(name);
}

}  // namespace velmira
