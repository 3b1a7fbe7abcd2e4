#pragma once

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLWidget>

namespace velmira {

// The 3D view of the toolpath.
class ToolpathView : public QOpenGLWidget, protected QOpenGLFunctions_3_3_Core {
    Q_OBJECT

public:
    explicit ToolpathView(QWidget* parent = nullptr);

protected:
    void initializeGL() override;
    void paintGL() override;
};

}  // namespace velmira
