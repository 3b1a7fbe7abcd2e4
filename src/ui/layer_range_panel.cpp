#include "ui/layer_range_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopedValueRollback>
#include <optional>
#include <stdexcept>
#include <utility>

#include "ui/controls.h"
#include "ui/float_slider.h"
#include "ui/layer_bar.h"
#include "ui/layer_text.h"
#include "ui/rejected_text.h"

namespace velmira {

namespace {

QLineEdit* createLayerBox(QWidget* parent, const char* name, int top, const QString& text) {
    auto* box = createControl<QLineEdit>(parent, name, {208, top, 57, 22}, text);
    box->setEnabled(false);
    return box;
}

// Why a layer box's text is not the layer its bar shows; empty when it is.
// `otherCaption` names the other box, which the message names when its text
// is what is missing.
QString boxProblem(const QLineEdit* box, const FloatSlider* bar, std::optional<std::int32_t> typed,
                   std::optional<std::int32_t> da, std::optional<std::int32_t> A,
                   const QString& otherCaption) {
    if (typed == layerShown(*bar)) return {};
    if (!typed) return notAWholeNumber(box);
    if (!da || !A)
        return QStringLiteral("Manca un numero valido nel campo \"%1\"").arg(otherCaption);
    if (*da >= *A) return QStringLiteral("Da deve essere minore di A");
    return QStringLiteral("Fuori dai layer del file (0-%1)").arg(bar->maximum());
}

}  // namespace

LayerRangePanel::LayerRangePanel(QWidget* window) : QWidget(window) {
    caption_ = createFittedLabel(this, "Label8", QStringLiteral("Layer"), {208, 151}, labelFont());
    startBarCaption_ =
        createFittedLabel(this, "Label9", QStringLiteral("Da"), {207, 167}, labelFont());
    endBarCaption_ =
        createFittedLabel(this, "Label10", QStringLiteral("A"), {239, 168}, labelFont());

    // Both bars stay at maximum 0 and disabled until a file gives them layers.
    startBar_ = createScrollBar(this, "bar_da", {208, 184, 18, 313}, Qt::Vertical, 0, 0);
    startBar_->setEnabled(false);
    endBar_ = createScrollBar(this, "bar_A", {240, 184, 18, 313}, Qt::Vertical, 0, 0);
    endBar_->setEnabled(false);

    startBoxCaption_ =
        createFittedLabel(this, "Label11", QStringLiteral("Da:"), {183, 511}, labelFont());
    startBox_ = createLayerBox(this, "Edit2", 504, QStringLiteral("0"));
    endBoxCaption_ =
        createFittedLabel(this, "Label12", QStringLiteral("A:"), {183, 528}, labelFont());
    endBox_ = createLayerBox(this, "Edit3", 524, QStringLiteral("1"));

    fitToControls(this);

    connect(startBar_, &FloatSlider::valueChanged, this, &LayerRangePanel::startBarMoved);
    connect(endBar_, &FloatSlider::valueChanged, this, &LayerRangePanel::endBarMoved);
    connect(startBox_, &QLineEdit::textChanged, this, &LayerRangePanel::startTyped);
    connect(endBox_, &QLineEdit::textChanged, this, &LayerRangePanel::endTyped);
    // After the handlers, so that the marks judge the range where they left it.
    for (FloatSlider* bar : {startBar_, endBar_}) {
        connect(bar, &FloatSlider::valueChanged, this, &LayerRangePanel::markBoxes);
        connect(bar, &FloatSlider::valueChanged, this, &LayerRangePanel::rangeChanged);
    }
    for (QLineEdit* box : {startBox_, endBox_})
        connect(box, &QLineEdit::textChanged, this, &LayerRangePanel::markBoxes);
}

LayerRange LayerRangePanel::shownRange() const {
    return {layerShown(*startBar_), layerShown(*endBar_)};
}

LayerRange LayerRangePanel::typedRange() const {
    return {typedLayer(startBox_), typedLayer(endBox_)};
}

LayerRange LayerRangePanel::checkedRange() const {
    const auto [da, A] = boxProblems();
    if (!da.isEmpty()) throw std::runtime_error(da.toLocal8Bit().toStdString());
    if (!A.isEmpty()) throw std::runtime_error(A.toLocal8Bit().toStdString());
    return typedRange();
}

void LayerRangePanel::showFileLayers(std::int32_t last, std::vector<std::optional<float>> heights) {
    heights_ = std::move(heights);
    {
        const QScopedValueRollback<bool> guard(updating_, true);
        // In double: the last layer may be any 32-bit number, and one below it must not overflow.
        const double ultimo = last;
        // The bars count layers from the top: at their maximum they show layer 0.
        startBar_->setRange(0, ultimo - 1);
        startBar_->setValue(startBar_->maximum());
        startBar_->setEnabled(true);
        endBar_->setRange(0, ultimo);
        endBar_->setValue(0);
        startBox_->setText(QStringLiteral("0"));
        endBox_->setText(QString::number(last));
        startBox_->setEnabled(true);
        endBox_->setEnabled(true);
        endBar_->setEnabled(true);
    }
    // The bars' limits changed without a signal; the boxes agree with them now.
    markBoxes();
}

void LayerRangePanel::showRange(const LayerRange& range) {
    const QScopedValueRollback<bool> guard(updating_, true);
    showLayer(*startBar_, range.da);
    showLayer(*endBar_, range.A);
    showRangeInBoxes();
}

void LayerRangePanel::startBarMoved() {
    if (updating_) return;
    const QScopedValueRollback<bool> guard(updating_, true);
    const std::int32_t start = layerShown(*startBar_);
    if (start >= layerShown(*endBar_)) showLayer(*endBar_, start + 1.0);
    showRangeInBoxes();
}

void LayerRangePanel::endBarMoved() {
    if (updating_) return;
    const QScopedValueRollback<bool> guard(updating_, true);
    std::int32_t end = layerShown(*endBar_);
    // A range ends at layer 1 at the lowest, so that a start fits below it.
    if (end == 0) {
        showLayer(*endBar_, 1);
        end = 1;
    }
    if (end <= layerShown(*startBar_)) showLayer(*startBar_, end - 1.0);
    showRangeInBoxes();
}

// A typed pair reaches the bars only when both are numbers and the start lies
// below the end; anything else stays as typed, marked, until it is fixed.
// Corrections are made with the guard down, so the corrected text runs
// through the handler again before the bars take the texts as they stand.
void LayerRangePanel::startTyped() {
    if (updating_ || startBox_->text().isEmpty()) return;
    const std::optional<std::int32_t> da = typedLayerIfWhole(startBox_);
    const std::optional<std::int32_t> A = typedLayerIfWhole(endBox_);
    if (!da || !A || *da >= *A) return;

    if (*da < 0) startBox_->setText(QStringLiteral("0"));
    moveBarsToTypedRange();
}

void LayerRangePanel::endTyped() {
    if (updating_ || endBox_->text().isEmpty()) return;
    const std::optional<std::int32_t> da = typedLayerIfWhole(startBox_);
    const std::optional<std::int32_t> A = typedLayerIfWhole(endBox_);
    if (!da || !A || *A <= *da) return;

    if (*A < 1) endBox_->setText(QStringLiteral("1"));
    if (typedLayer(endBox_) > endBar_->maximum())
        endBox_->setText(QString::number(endBar_->maximum(), 'f', 0));
    moveBarsToTypedRange();
}

void LayerRangePanel::moveBarsToTypedRange() {
    const QScopedValueRollback<bool> guard(updating_, true);
    // Both texts are whole numbers here: read and checked, or corrected.
    showLayer(*startBar_, typedLayer(startBox_));
    showLayer(*endBar_, typedLayer(endBox_));
}

void LayerRangePanel::showRangeInBoxes() {
    startBox_->setText(QString::number(layerShown(*startBar_)));
    endBox_->setText(QString::number(layerShown(*endBar_)));
}

std::pair<QString, QString> LayerRangePanel::boxProblems() const {
    const std::optional<std::int32_t> da = typedLayerIfWhole(startBox_);
    const std::optional<std::int32_t> A = typedLayerIfWhole(endBox_);
    return {boxProblem(startBox_, startBar_, da, da, A, endBoxCaption_->text()),
            boxProblem(endBox_, endBar_, A, da, A, startBoxCaption_->text())};
}

// A box whose text is taken, like each bar, tells the height of its layer:
// a range in layers is easier to pick knowing where on the print it lies.
void LayerRangePanel::markBoxes() {
    const auto [da, A] = boxProblems();
    const QString startHint = layerHint(layerShown(*startBar_));
    const QString endHint = layerHint(layerShown(*endBar_));
    startBar_->setToolTip(startHint);
    endBar_->setToolTip(endHint);
    markRejectedText(startBox_, da);
    markRejectedText(endBox_, A);
    if (da.isEmpty()) startBox_->setToolTip(startHint);
    if (A.isEmpty()) endBox_->setToolTip(endHint);
}

QString LayerRangePanel::layerHint(std::int32_t layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= heights_.size()) return {};
    const QString name = QStringLiteral("Layer %1").arg(layer);
    const std::optional<float> height = heights_[static_cast<std::size_t>(layer)];
    if (!height) return name;
    return QStringLiteral("%1: Z %2 mm").arg(name, QLocale().toString(*height, 'f', 2));
}

}  // namespace velmira
