#include <QComboBox>
#include <QLabel>

#include "ui/colour_patch.h"
#include "ui/controls.h"
#include "ui/drop_down_list.h"
#include "ui/float_slider.h"
#include "ui/main_window.h"

namespace velmira {

namespace {

// The amount above each bar changes with it, so it gets the box's width
// rather than the width of its first text.
QLabel* createAmountLabel(QWidget* parent, const char* name, const QString& text, int left) {
    auto* label = createControl<QLabel>(parent, name, {left, 183, 50, 16}, text);
    label->setFont(labelFont());
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

void TForm1::createColourEditor() {
    rosso = createControl<ColourPatch>(this, "rosso", {8, 125, 50, 50}, ColourPatch::Outline::None);
    giallo =
        createControl<ColourPatch>(this, "giallo", {71, 125, 50, 50}, ColourPatch::Outline::None);
    blu = createControl<ColourPatch>(this, "blu", {134, 125, 50, 50}, ColourPatch::Outline::None);

    Label3 = createAmountLabel(this, "Label3", QStringLiteral("100%"), 8);
    Label4 = createAmountLabel(this, "Label4", QStringLiteral("0%"), 67);
    Label5 = createAmountLabel(this, "Label5", QStringLiteral("0%"), 134);

    bar_rosso = createScrollBar(this, "bar_rosso", {16, 205, 18, 237}, Qt::Vertical, 0, 100);
    bar_giallo = createScrollBar(this, "bar_giallo", {81, 205, 18, 237}, Qt::Vertical, 0, 100);
    bar_blu = createScrollBar(this, "bar_blu", {151, 205, 18, 237}, Qt::Vertical, 0, 100);
    connect(bar_rosso, &FloatSlider::valueChanged, this, &TForm1::bar_rossoChange);
    connect(bar_giallo, &FloatSlider::valueChanged, this, &TForm1::bar_gialloChange);
    connect(bar_blu, &FloatSlider::valueChanged, this, &TForm1::bar_bluChange);

    // The two working colours read as one pair, meeting below the middle bar.
    Label7 = createControl<QLabel>(this, "Label7", {16, 450, 78, 16}, QString());
    Label7->setFont(labelFont(11));
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label18 = createControl<QLabel>(this, "Label18", {97, 450, 80, 16}, QString());
    Label18->setFont(labelFont(11));

    Colore_1 =
        createControl<ColourPatch>(this, "Colore_1", {31, 472, 57, 40}, ColourPatch::Outline::None);
    Colore_2 =
        createControl<ColourPatch>(this, "Colore_2", {96, 472, 56, 40}, ColourPatch::Outline::None);
    connect(Colore_1, &ColourPatch::mouseMoved, this, &TForm1::Colore_1MouseMove);
    connect(Colore_1, &ColourPatch::mouseLeft, this, &TForm1::Colore_1MouseLeave);
    connect(Colore_2, &ColourPatch::mouseMoved, this, &TForm1::Colore_2MouseMove);
    connect(Colore_2, &ColourPatch::mouseLeft, this, &TForm1::Colore_2MouseLeave);

    ComboColore = createControl<DropDownList>(this, "ComboColore", {32, 520, 121, 22});
    ComboColore->addItems({QStringLiteral("Estrusore 1"), QStringLiteral("Estrusore 2")});
    ComboColore->setEnabled(false);
    connect(ComboColore, &DropDownList::popupClosed, this, &TForm1::ComboColoreClosePopup);
}

}  // namespace velmira
