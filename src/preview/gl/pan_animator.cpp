#include "preview/gl/pan_animator.h"

#include <QEventLoop>

#include "preview/gl/toolpath_view.h"

namespace velmira {

namespace {
constexpr int kDurataMs = 200;
}

PanAnimator::PanAnimator(ToolpathView* vista) : QObject(vista), vista_(vista) {}

void PanAnimator::step(AssePan asse, int segno, Attesa attesa) {
    QPointer<QVariantAnimation>& in_corso = in_corso_[asse == AssePan::X ? 0 : 1];
    if (in_corso && in_corso->state() == QAbstractAnimation::Running)
        in_corso->setCurrentTime(in_corso->duration());

    auto* scorrimento = new QVariantAnimation(this);
    scorrimento->setStartValue(vista_->camera().pan(asse));
    scorrimento->setEndValue(vista_->camera().step_target(asse, segno));
    scorrimento->setDuration(kDurataMs);
    scorrimento->setEasingCurve(QEasingCurve::Linear);
    connect(scorrimento, &QVariantAnimation::valueChanged, this, [this, asse](const QVariant& v) {
        RigTelecamera camera = vista_->camera();
        camera.set_pan(asse, v.toFloat());
        vista_->setCamera(camera);
    });
    in_corso = scorrimento;

    QEventLoop attesa_fine;
    if (attesa == Attesa::Attendi) {
        // Destroyed too: closing the window ends the slide without finishing it.
        connect(scorrimento, &QAbstractAnimation::finished, &attesa_fine, &QEventLoop::quit);
        connect(scorrimento, &QObject::destroyed, &attesa_fine, &QEventLoop::quit);
    }
    scorrimento->start(QAbstractAnimation::DeleteWhenStopped);
    if (attesa == Attesa::Attendi) attesa_fine.exec();
}

}  // namespace velmira
