#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

namespace velmira {

// A file name from a dialog as the core opens it, in the system's encoding.
inline std::filesystem::path toPath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// Where the copy of `input` is proposed: beside it, its name marked and its
// suffix kept ("vase.gcode" gives "vase_velmira.gcode"), as an absolute
// path. Empty without an input.
QString copyFileName(const QString& input);

}  // namespace velmira
