#pragma once

#include <QOpenGLWidget>
#include <QPointF>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "model/records.h"
#include "preview/camera.h"
#include "preview/segments.h"

namespace velmira {

class GlScene;

// The 3D view of the toolpath, seen through the camera rig. It is fed plain
// data: the points, the preview's inputs and the camera pose. Colours and the
// visible strips are rebuilt only when their inputs change, so every frame
// shows what recomputing the whole preview would at the cost of a redraw.
// Mouse input is passed on as signals: the window's handlers turn and zoom by
// setting a new camera pose.
class ToolpathView : public QOpenGLWidget {
    Q_OBJECT

  public:
    explicit ToolpathView(QWidget* parent = nullptr);
    ~ToolpathView() override;

    // A new toolpath. The view reads these points until the next call, so
    // they must stay alive and in place until then.
    void setToolpath(std::span<const Punto> points);
    // The points' mixes were changed in place by an operation.
    void toolpathRecoloured();
    // Where the view reads the preview's inputs afresh at every frame, so
    // that a window need only ask for a repaint after changing a control.
    void setPreviewSource(std::function<PreviewInputs()> source);

    const CameraRig& camera() const { return camera_; }
    void setCamera(const CameraRig& camera);

  signals:
    void mousePressed(Qt::MouseButtons buttons, QPointF position);
    void mouseMoved(Qt::MouseButtons buttons, QPointF position);
    void wheelTurned(int delta);

  protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void releaseGl();
    void readInputs(const PreviewInputs& inputs);

    std::unique_ptr<GlScene> scene_;
    std::span<const Punto> points_;
    std::function<PreviewInputs()> source_;
    PreviewInputs inputs_;
    CameraRig camera_;
    std::vector<TAlphaColor> colours_;

    // What the GPU copy lacks since the last frame.
    bool pointsToLoad_ = false;
    bool coloursToRedo_ = false;
    bool stripsToRedo_ = false;
};

}  // namespace velmira
