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
class PlainView : public QOpenGLWidget, protected QOpenGLFunctions_3_3_Core {
  public:
    PlainView(std::span<const Punto> punti, const PreviewInputs& inputs);
    ~PlainView() override;

    void setCamera(const CameraRig& camera);

  protected:
    void initializeGL() override;
    void paintGL() override;

  private:
    std::span<const Punto> punti_;
    PreviewInputs inputs_;
    CameraRig camera_;
    QOpenGLShaderProgram program_;
    GLuint vao_ = 0;
    GLuint vertices_ = 0;
    GLsizei vertexCount_ = 0;
};

}  // namespace velmira::bench
