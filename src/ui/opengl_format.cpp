#include "ui/opengl_format.h"

#include <QSurfaceFormat>

namespace velmira {

void useOpenGL33Core() {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
}

}  // namespace velmira
