#include "preview/gl/pan_animator.h"

#include <QEventLoop>

#include "preview/gl/toolpath_view.h"

namespace velmira {

namespace {
constexpr int kDurationMs = 200;
}

PanAnimator::PanAnimator(ToolpathView* view) : QObject(view), view_(view) {}

void PanAnimator::step(PanAxis axis, int sign, Wait wait) {
    QPointer<QVariantAnimation>& running = running_[axis == PanAxis::X ? 0 : 1];
    if (running && running->state() == QAbstractAnimation::Running)
        running->setCurrentTime(running->duration());

    auto* slide = new QVariantAnimation(this);
    slide->setStartValue(view_->camera().pan(axis));
    slide->setEndValue(view_->camera().step_target(axis, sign));
    slide->setDuration(kDurationMs);
    slide->setEasingCurve(QEasingCurve::Linear);
    connect(slide, &QVariantAnimation::valueChanged, this, [this, axis](const QVariant& v) {
        CameraRig camera = view_->camera();
        camera.set_pan(axis, v.toFloat());
        view_->setCamera(camera);
    });
    running = slide;

    QEventLoop slideEnd;
    if (wait == Wait::UntilDone) {
        // Destroyed too: closing the window ends the slide without finishing it.
        connect(slide, &QAbstractAnimation::finished, &slideEnd, &QEventLoop::quit);
        connect(slide, &QObject::destroyed, &slideEnd, &QEventLoop::quit);
    }
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    if (wait == Wait::UntilDone) slideEnd.exec();
}

}  // namespace velmira
