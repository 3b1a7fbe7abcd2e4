#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "preview/gl/toolpath_view.h"
#include "ui/controls.h"
#include "ui/float_slider.h"
#include "ui/main_window.h"

namespace velmira {

namespace {

QToolButton* createArrowButton(QWidget* parent, const char* name, const QRect& place,
                               Qt::ArrowType arrow) {
    auto* button = createControl<QToolButton>(parent, name, place);
    button->setArrowType(arrow);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

void TForm1::createView() {
    Viewport3D1 = createControl<ToolpathView>(this, "Viewport3D1", {424, 8, 673, 449});

    // The panning arrows sit in the view's top left corner, over the picture.
    Button4 = createArrowButton(Viewport3D1, "Button4", {24, 8, 22, 22}, Qt::UpArrow);
    Button2 = createArrowButton(Viewport3D1, "Button2", {0, 32, 22, 22}, Qt::LeftArrow);
    Button3 = createArrowButton(Viewport3D1, "Button3", {48, 32, 22, 22}, Qt::RightArrow);
    Button5 = createArrowButton(Viewport3D1, "Button5", {24, 56, 22, 22}, Qt::DownArrow);

    Label16 = createControl<QLabel>(Viewport3D1, "Label16", {8, 224, 667, 24}, QString());
    Label16->setFont(busyFont());
    Label16->setAlignment(Qt::AlignCenter);

    Label15 =
        createFittedLabel(this, "Label15", QStringLiteral("Sensibilità"), {431, 474}, labelFont());
    bar_sensibilita =
        createScrollBar(this, "bar_sensibilita", {504, 472, 505, 18}, Qt::Horizontal, 0, 1000);
    bar_sensibilita->setValue(10);
    Edit1 = createControl<QLineEdit>(this, "Edit1", {1016, 472, 49, 22}, QStringLiteral("10"));

    Button6 = createControl<QToolButton>(this, "Button6", {1072, 472, 25, 22});
    Button6->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Button6->setCursor(Qt::PointingHandCursor);
}

}  // namespace velmira
