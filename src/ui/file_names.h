#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

namespace velmira {

// A file name from a dialog as the core opens it, in the system's encoding.
inline std::filesystem::path toPath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

}  // namespace velmira
