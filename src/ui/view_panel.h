#pragma once

#include <QPointF>
#include <QWidget>
#include <functional>
#include <span>

#include "model/records.h"
#include "preview/camera.h"
#include "preview/segments.h"
#include "ui/busy_label.h"
#include "ui/growth.h"

class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;

namespace velmira {

class FloatSlider;
class PanAnimator;
class ToolpathView;

// The 3D view with what steers it: turning and zooming by mouse, the panning
// arrows and the reset button, and the sensitivity bar and box below it,
// which pick the segments short enough to show.
class ViewPanel : public QWidget {
    Q_OBJECT

  public:
    explicit ViewPanel(QWidget* window);

    // The view reads these points until the next call, so they must stay
    // alive and in place until then. The view frames them, and the reset
    // button comes back to that framing.
    void showToolpath(std::span<const Punto> points);
    // The points' mixes were changed in place.
    void showRecoloured();
    // Where each frame reads the preview's inputs.
    void setPreviewSource(std::function<PreviewInputs()> source);
    float sensitivity() const;
    // Shows a busy text over the picture while the returned object lives.
    [[nodiscard]] BusyLabel busy(const QString& text);
    // Shows a text in the busy text's place for a few seconds, or until the
    // next busy text: a word to the user that needs no answer.
    void showNotice(const QString& text);

  public slots:
    // The one way to ask for a frame after an input of the preview changed.
    void redraw();

  protected:
    // A panel larger than its design gives the extra room to the picture;
    // the controls below it follow its edges.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void resetView();
    void turnFrom(Qt::MouseButtons buttons, QPointF at);
    void turnTo(Qt::MouseButtons buttons, QPointF at);
    void zoom(int wheelDelta);
    void sensitivityBarMoved();
    void sensitivityTyped();
    void showSensitivityHint();

    // Set while the panel moves its own sensitivity controls.
    bool updating_ = false;
    Framing framing_;
    ToolpathView* view_;
    QToolButton* upArrow_;
    QToolButton* leftArrow_;
    QToolButton* rightArrow_;
    QToolButton* downArrow_;
    QLabel* busyText_;
    QLabel* sensitivityCaption_;
    FloatSlider* sensitivityBar_;
    QLineEdit* sensitivityBox_;
    QToolButton* resetButton_;
    PanAnimator* panAnimator_;
    QTimer* noticeTime_;
    QSize designSize_;
    Growth growth_;
};

}  // namespace velmira
