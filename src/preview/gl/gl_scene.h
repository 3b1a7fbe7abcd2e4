#pragma once

#include <QOpenGLFunctions>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <cstdint>
#include <span>

#include "model/records.h"
#include "preview/camera.h"

namespace velmira {

// The GPU side of the 3D view: the reference grid and the toolpath as unlit
// lines. Positions live on the GPU from one load to the next; colours and the
// list of visible strips are replaced only when they change. Every method
// needs the view's context current.
// Clears to the view's cornflower-blue background.
void clearBackground(QOpenGLFunctions& gl);

class GlScene : protected QOpenGLFunctions_3_3_Core {
  public:
    GlScene();
    ~GlScene();
    GlScene(const GlScene&) = delete;
    GlScene& operator=(const GlScene&) = delete;

    // Replaces the toolpath; its colours and strips must follow before it shows.
    void loadPoints(std::span<const Punto> points);
    // One colour per point: that of the segment starting there.
    void loadColours(std::span<const TAlphaColor> colours);
    // Point indices as visibleStrips gives them.
    void loadStrips(std::span<const std::uint32_t> strips);

    // print_in_clip maps print coordinates to clip space.
    void draw(const Matrix4& print_in_clip);

  private:
    void createGrid();

    QOpenGLShaderProgram program_;
    GLuint toolpathVao_ = 0;
    GLuint positions_ = 0;
    GLuint colours_ = 0;
    GLuint strips_ = 0;
    GLsizei stripIndexCount_ = 0;
    std::size_t pointCount_ = 0;

    GLuint gridVao_ = 0;
    GLuint gridVertices_ = 0;
    GLsizei gridVertexCount_ = 0;
};

}  // namespace velmira
