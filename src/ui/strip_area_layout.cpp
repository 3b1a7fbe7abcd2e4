#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include "ui/colour_patch.h"
#include "ui/controls.h"
#include "ui/float_slider.h"
#include "ui/main_window.h"

namespace velmira {

void TForm1::createStripArea() {
    // Centred over the strip; the swatch hover texts replace it.
    Label17 = createControl<QLabel>(this, "Label17", {440, 498, 650, 14},
                                    QStringLiteral("Colori di base"));
    Label17->setFont(labelFont());
    Label17->setAlignment(Qt::AlignCenter);

    color_bar = createControl<FloatSlider>(this, "color_bar", {448, 512, 625, 19},
                                           new QSlider(Qt::Horizontal));
    connect(color_bar, &FloatSlider::valueChanged, this, &TForm1::color_barChange);

    Button1 = createControl<QToolButton>(this, "Button1", {416, 536, 25, 16});
    Button1->setArrowType(Qt::LeftArrow);
    connect(Button1, &QToolButton::clicked, this, &TForm1::Button1Click);

    // Each swatch overlaps the next by one pixel, so neighbours share an edge.
    for (int k = 0; k < kSwatchCount; ++k) {
        const QByteArray name = "Rectangle" + QByteArray::number(k + 1);
        swatches[k] = createControl<ColourPatch>(
            this, name.constData(), {448 + 24 * k, 536, 25, 16}, ColourPatch::Outline::Thin);
        swatches[k]->setCursor(Qt::PointingHandCursor);
        const int number = k + 1;
        connect(swatches[k], &ColourPatch::mouseMoved, this,
                [this, number] { RectangleMouseMove(number); });
        connect(swatches[k], &ColourPatch::mouseLeft, this, &TForm1::RectangleMouseLeave);
        connect(swatches[k], &ColourPatch::doubleClicked, this,
                [this, number] { RectangleDblClick(number); });
    }

    Button8 = createControl<QToolButton>(this, "Button8", {1080, 536, 25, 16});
    Button8->setArrowType(Qt::RightArrow);
    connect(Button8, &QToolButton::clicked, this, &TForm1::Button8Click);
}

}  // namespace velmira
