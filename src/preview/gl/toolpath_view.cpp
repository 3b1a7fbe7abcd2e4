#include "preview/gl/toolpath_view.h"

namespace velmira {

ToolpathView::ToolpathView(QWidget* parent) : QOpenGLWidget(parent) {}

void ToolpathView::initializeGL() { initializeOpenGLFunctions(); }

void ToolpathView::paintGL() {
    glClearColor(0x64 / 255.0f, 0x95 / 255.0f, 0xED / 255.0f, 1.0f);  // cornflower blue
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace velmira
