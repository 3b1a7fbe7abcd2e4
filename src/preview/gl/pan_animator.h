#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantAnimation>

#include "preview/camera.h"

namespace velmira {

class ToolpathView;

// Slides the view's camera by one unit of pan over 0.2 s, linearly.
class PanAnimator : public QObject {
    Q_OBJECT

  public:
    enum class Wait { No, UntilDone };

    explicit PanAnimator(ToolpathView* view);

    // A step on an axis whose slide is still running first jumps that slide
    // to its end, so quick clicks add up to whole units. With UntilDone the
    // call returns when the slide ends, running the event loop meanwhile so
    // the view redraws and other clicks are handled.
    void step(PanAxis axis, int sign, Wait wait);

  private:
    ToolpathView* view_;
    QPointer<QVariantAnimation> running_[2];  // per axis
};

}  // namespace velmira
