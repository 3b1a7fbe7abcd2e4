#pragma once

#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <span>

#include "preview/camera.h"
#include "preview/segments.h"

namespace velmira::bench {

// The plain way to draw a frame of segments, kept as the baseline of the
// frame benchmark: two vertices per segment, float colours, one GL_LINES
// call with the depth test, as the view would without its strips.
class VistaSemplice : public QOpenGLWidget, protected QOpenGLFunctions_3_3_Core {
  public:
    VistaSemplice(std::span<const Punto> punti, const PreviewInputs& parametri);
    ~VistaSemplice() override;

    void setCamera(const CameraRig& camera);

  protected:
    void initializeGL() override;
    void paintGL() override;

  private:
    std::span<const Punto> punti_;
    PreviewInputs parametri_;
    CameraRig camera_;
    QOpenGLShaderProgram programma_;
    GLuint vao_ = 0;
    GLuint vertici_ = 0;
    GLsizei numero_vertici_ = 0;
};

}  // namespace velmira::bench
