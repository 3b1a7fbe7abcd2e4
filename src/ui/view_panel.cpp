#include "ui/view_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <optional>

#include "model/text_fields.h"
#include "preview/gl/pan_animator.h"
#include "preview/gl/toolpath_view.h"
#include "preview/sensitivity.h"
#include "ui/controls.h"
#include "ui/float_slider.h"
#include "ui/rejected_text.h"

namespace velmira {

namespace {

constexpr int kNoticeMs = 5000;

QToolButton* createArrowButton(QWidget* parent, const char* name, const QRect& place,
                               Qt::ArrowType arrow) {
    auto* button = createControl<QToolButton>(parent, name, place);
    button->setArrowType(arrow);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

ViewPanel::ViewPanel(QWidget* window) : QWidget(window) {
    view_ = createControl<ToolpathView>(this, "Viewport3D1", {424, 8, 673, 449});

    // The panning arrows sit in the view's top left corner, over the picture.
    upArrow_ = createArrowButton(view_, "Button4", {24, 8, 22, 22}, Qt::UpArrow);
    leftArrow_ = createArrowButton(view_, "Button2", {0, 32, 22, 22}, Qt::LeftArrow);
    rightArrow_ = createArrowButton(view_, "Button3", {48, 32, 22, 22}, Qt::RightArrow);
    downArrow_ = createArrowButton(view_, "Button5", {24, 56, 22, 22}, Qt::DownArrow);

    // Three pixels above and below the design's 24, about the same middle: a
    // file name in a notice has descenders, which the capitals of the busy
    // texts lack.
    busyText_ = createControl<QLabel>(view_, "Label16", {8, 221, 667, 30}, QString());
    busyText_->setFont(busyFont());
    busyText_->setAlignment(Qt::AlignCenter);
    busyText_->hide();

    sensitivityCaption_ =
        createFittedLabel(this, "Label15", QStringLiteral("Sensibilità"), {431, 474}, labelFont());
    sensitivityBar_ =
        createScrollBar(this, "bar_sensibilita", {504, 472, 505, 18}, Qt::Horizontal, 0, 1000);
    // At its maximum: a freshly loaded print shows whole, and lowering the bar thins it.
    sensitivityBar_->setValue(kMaxSensitivity);
    sensitivityBox_ = createControl<QLineEdit>(this, "Edit1", {1016, 472, 49, 22},
                                               QString::number(kMaxSensitivity));

    resetButton_ = createControl<QToolButton>(this, "Button6", {1072, 472, 25, 22});
    resetButton_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    resetButton_->setCursor(Qt::PointingHandCursor);

    fitToControls(this);
    designSize_ = size();
    growth_.follow(view_, {0, 0}, {1, 1});
    growth_.follow(busyText_, {0, 0.5}, {1, 0});  // across the middle of the picture
    growth_.follow(sensitivityCaption_, {0, 1});
    growth_.follow(sensitivityBar_, {0, 1}, {1, 0});
    growth_.follow(sensitivityBox_, {1, 1});
    growth_.follow(resetButton_, {1, 1});

    noticeTime_ = new QTimer(this);
    noticeTime_->setSingleShot(true);
    noticeTime_->setInterval(kNoticeMs);
    connect(noticeTime_, &QTimer::timeout, busyText_, &QLabel::hide);

    panAnimator_ = new PanAnimator(view_);
    connect(view_, &ToolpathView::mousePressed, this, &ViewPanel::turnFrom);
    connect(view_, &ToolpathView::mouseMoved, this, &ViewPanel::turnTo);
    connect(view_, &ToolpathView::wheelTurned, this, &ViewPanel::zoom);
    connect(leftArrow_, &QToolButton::clicked, this,
            [this] { panAnimator_->step(PanAxis::X, -1, PanAnimator::Wait::UntilDone); });
    connect(rightArrow_, &QToolButton::clicked, this,
            [this] { panAnimator_->step(PanAxis::X, +1, PanAnimator::Wait::UntilDone); });
    connect(upArrow_, &QToolButton::clicked, this,
            [this] { panAnimator_->step(PanAxis::Y, -1, PanAnimator::Wait::No); });
    connect(downArrow_, &QToolButton::clicked, this,
            [this] { panAnimator_->step(PanAxis::Y, +1, PanAnimator::Wait::UntilDone); });
    connect(resetButton_, &QToolButton::clicked, this, &ViewPanel::resetView);

    connect(sensitivityBar_, &FloatSlider::valueChanged, this, &ViewPanel::sensitivityBarMoved);
    connect(sensitivityBox_, &QLineEdit::textChanged, this, &ViewPanel::sensitivityTyped);
    // Whichever handler moves the bar, the hint and the frame follow it.
    connect(sensitivityBar_, &FloatSlider::valueChanged, this, &ViewPanel::showSensitivityHint);
    connect(sensitivityBar_, &FloatSlider::valueChanged, this, &ViewPanel::redraw);
    showSensitivityHint();
    resetView();
}

void ViewPanel::showToolpath(std::span<const Punto> points) {
    view_->setToolpath(points);
    framing_ = framePrint(points, static_cast<float>(view_->width()) /
                                      static_cast<float>(std::max(view_->height(), 1)));
    resetView();
}

void ViewPanel::showRecoloured() { view_->toolpathRecoloured(); }

void ViewPanel::setPreviewSource(std::function<PreviewInputs()> source) {
    view_->setPreviewSource(std::move(source));
}

float ViewPanel::sensitivity() const { return static_cast<float>(sensitivityBar_->value()); }

void ViewPanel::resetView() {
    CameraRig camera = view_->camera();
    camera.reset_view(framing_);
    view_->setCamera(camera);
}

BusyLabel ViewPanel::busy(const QString& text) {
    noticeTime_->stop();
    return BusyLabel(busyText_, text);
}

void ViewPanel::showNotice(const QString& text) {
    // A long file name loses its middle rather than both ends.
    busyText_->setText(busyText_->fontMetrics().elidedText(text, Qt::ElideMiddle,
                                                           busyText_->contentsRect().width()));
    busyText_->show();
    noticeTime_->start();
}

void ViewPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    growth_.apply((event->size() - designSize_).expandedTo({0, 0}));
}

void ViewPanel::redraw() { view_->update(); }

void ViewPanel::turnFrom(Qt::MouseButtons buttons, QPointF at) {
    if (!(buttons & Qt::LeftButton)) return;
    CameraRig camera = view_->camera();
    camera.press(static_cast<float>(at.x()), static_cast<float>(at.y()));
    view_->setCamera(camera);
}

void ViewPanel::turnTo(Qt::MouseButtons buttons, QPointF at) {
    if (!(buttons & Qt::LeftButton)) return;
    CameraRig camera = view_->camera();
    camera.drag(static_cast<float>(at.x()), static_cast<float>(at.y()));
    view_->setCamera(camera);
}

void ViewPanel::zoom(int wheelDelta) {
    CameraRig camera = view_->camera();
    camera.wheel(wheelDelta);
    view_->setCamera(camera);
}

void ViewPanel::sensitivityBarMoved() {
    if (updating_) return;
    const QScopedValueRollback<bool> guard(updating_, true);
    sensitivityBox_->setText(QString::fromStdString(sensitivityText(sensitivityBar_->value())));
}

void ViewPanel::sensitivityTyped() {
    if (updating_) return;
    std::optional<TypedSensitivity> typed;
    try {
        typed = sensitivityFromText(sensitivityBox_->text().toStdString());
    } catch (const ConversionError& error) {
        markRejectedText(sensitivityBox_, QString::fromStdString(error.what()));
        return;
    }
    showSensitivityHint();
    if (!typed) return;

    const QScopedValueRollback<bool> guard(updating_, true);
    const QString text = QString::fromStdString(typed->text);
    if (sensitivityBox_->text() != text) sensitivityBox_->setText(text);
    sensitivityBar_->setValue(typed->value);
}

// A lowered bar hides parts of the print, which looks like a failed load
// unless the bar says what it does. The box shows a refused text's reason
// instead, until the text is fixed.
void ViewPanel::showSensitivityHint() {
    const double value = sensitivityBar_->value();
    const QString hint =
        value >= kMaxSensitivity
            ? QStringLiteral("Mostra tutti i segmenti; abbassala per nascondere i più lunghi")
            : QStringLiteral("Mostra solo i segmenti più corti di %1 mm")
                  .arg(QLocale().toString(sensitivityMillimetres(value), 'f', 1));
    sensitivityBar_->setToolTip(hint);
    markRejectedText(sensitivityBox_, {});
    sensitivityBox_->setToolTip(hint);
}

}  // namespace velmira
