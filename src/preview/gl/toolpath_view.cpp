#include "preview/gl/toolpath_view.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWheelEvent>
#include <exception>

#include "preview/gl/gl_scene.h"

namespace velmira {

ToolpathView::ToolpathView(QWidget* parent) : QOpenGLWidget(parent) {
    QSurfaceFormat surfaceFormat = format();
    surfaceFormat.setVersion(3, 3);
    surfaceFormat.setProfile(QSurfaceFormat::CoreProfile);
    surfaceFormat.setDepthBufferSize(24);
    setFormat(surfaceFormat);
}

ToolpathView::~ToolpathView() {
    // The context outlives this destructor and must not call back into the
    // half-destroyed view.
    if (context()) disconnect(context(), nullptr, this, nullptr);
    releaseGl();
}

void ToolpathView::setToolpath(std::span<const Punto> points) {
    points_ = points;
    pointsToLoad_ = coloursToRedo_ = stripsToRedo_ = true;
    update();
}

void ToolpathView::toolpathRecoloured() {
    coloursToRedo_ = true;
    update();
}

void ToolpathView::setPreviewSource(std::function<PreviewInputs()> source) {
    source_ = std::move(source);
    update();
}

void ToolpathView::readInputs(const PreviewInputs& inputs) {
    // The sensitivity picks the strips and nothing else picks them.
    PreviewInputs sameColours = inputs_;
    sameColours.sensitivity = inputs.sensitivity;
    coloursToRedo_ |= !(sameColours == inputs);
    stripsToRedo_ |= inputs_.sensitivity != inputs.sensitivity;
    inputs_ = inputs;
}

void ToolpathView::setCamera(const CameraRig& camera) {
    camera_ = camera;
    update();
}

void ToolpathView::initializeGL() {
    // A new context (the first, or after the view moved to another window)
    // holds none of the buffers of the old one.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &ToolpathView::releaseGl,
            Qt::UniqueConnection);
    pointsToLoad_ = coloursToRedo_ = stripsToRedo_ = true;
    try {
        scene_ = std::make_unique<GlScene>();
    } catch (const std::exception& e) {
        // The rest of the window works without the preview.
        qCritical("%s", e.what());
    }
}

void ToolpathView::releaseGl() {
    if (!scene_) return;
    makeCurrent();
    scene_.reset();
    doneCurrent();
}

void ToolpathView::paintGL() {
    if (source_) readInputs(source_());
    if (!scene_) {
        clearBackground(*context()->functions());
        return;
    }
    if (pointsToLoad_) {
        scene_->loadPoints(points_);
        colours_.assign(points_.size(), 0);
        pointsToLoad_ = false;
    }
    if (coloursToRedo_) {
        previewColours(points_, inputs_, colours_);
        scene_->loadColours(colours_);
        coloursToRedo_ = false;
    }
    if (stripsToRedo_) {
        scene_->loadStrips(visibleStrips(visibleSegments(points_, inputs_.sensitivity)));
        stripsToRedo_ = false;
    }
    const float aspect = height() > 0 ? static_cast<float>(width()) / height() : 1.0f;
    scene_->draw(product(product(projection(aspect), camera_.view()), printToScene()));
}

void ToolpathView::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->buttons(), event->position());
}

void ToolpathView::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->buttons(), event->position());
}

void ToolpathView::wheelEvent(QWheelEvent* event) {
    if (event->angleDelta().y() != 0) emit wheelTurned(event->angleDelta().y());
}

}  // namespace velmira
