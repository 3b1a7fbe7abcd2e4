#include "ui/colour_strip_panel.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include "ui/colour_patch.h"
#include "ui/controls.h"
#include "ui/float_slider.h"

namespace velmira {

ColourStripPanel::ColourStripPanel(QWidget* window) : QWidget(window) {
    // Centred over the strip; the swatch hover texts replace it.
    caption_ =
        createCentredLabel(this, "Label17", {440, 498, 650, 14}, QString::fromUtf8(kSwatchLabel));

    bar_ = createControl<FloatSlider>(this, "color_bar", {448, 512, 625, 19},
                                      new QSlider(Qt::Horizontal));
    bar_->setMaximum(kLastStripPosition);
    connect(bar_, &FloatSlider::valueChanged, this, &ColourStripPanel::barMoved);

    backArrow_ = createControl<QToolButton>(this, "Button1", {416, 536, 25, 16});
    backArrow_->setArrowType(Qt::LeftArrow);
    connect(backArrow_, &QToolButton::clicked, this, &ColourStripPanel::stepBackClicked);

    // Each swatch overlaps the next by one pixel, so neighbours share an edge.
    for (int k = 0; k < kSwatchCount; ++k) {
        const QByteArray name = "Rectangle" + QByteArray::number(k + 1);
        swatches_[k] = createControl<ColourPatch>(
            this, name.constData(), {448 + 24 * k, 536, 25, 16}, ColourPatch::Outline::Thin);
        swatches_[k]->setCursor(Qt::PointingHandCursor);
        connect(swatches_[k], &ColourPatch::mouseMoved, this, [this, k] {
            caption_->setText(QString::fromStdString(swatchHoverText(swatchMix(position(), k))));
        });
        connect(swatches_[k], &ColourPatch::mouseLeft, this,
                [this] { caption_->setText(QString::fromUtf8(kSwatchLabel)); });
        connect(swatches_[k], &ColourPatch::doubleClicked, this,
                [this, k] { emit swatchChosen(k); });
    }

    onArrow_ = createControl<QToolButton>(this, "Button8", {1080, 536, 25, 16});
    onArrow_->setArrowType(Qt::RightArrow);
    connect(onArrow_, &QToolButton::clicked, this, &ColourStripPanel::stepOnClicked);

    fitToControls(this);
}

double ColourStripPanel::position() const { return bar_->value(); }

void ColourStripPanel::usePalette(Palette palette) {
    palette_ = palette;
    paintSwatches();
}

void ColourStripPanel::paintSwatches() {
    for (int k = 0; k < kSwatchCount; ++k)
        swatches_[k]->setColour(
            QColor::fromRgba(MYCToAlphaColor(swatchMix(position(), k), palette_)));
}

void ColourStripPanel::barMoved() {
    paintSwatches();
    backArrow_->setEnabled(canStepBack(position()));
    onArrow_->setEnabled(canStepOn(position()));
}

// At either end the bar refuses the step, so only the arrow changes.
void ColourStripPanel::stepBackClicked() {
    bar_->setValue(stepBack(position()));
    backArrow_->setEnabled(canStepBack(position()));
}

void ColourStripPanel::stepOnClicked() {
    bar_->setValue(stepOn(position()));
    onArrow_->setEnabled(canStepOn(position()));
}

}  // namespace velmira
