#include <QLabel>
#include <QLineEdit>

#include "ui/controls.h"
#include "ui/float_slider.h"
#include "ui/main_window.h"

namespace velmira {

namespace {

QLineEdit* createLayerEdit(QWidget* parent, const char* name, int top, const QString& text) {
    auto* edit = createControl<QLineEdit>(parent, name, {208, top, 57, 22}, text);
    edit->setEnabled(false);
    return edit;
}

}  // namespace

void TForm1::createLayerRange() {
    Label8 = createFittedLabel(this, "Label8", QStringLiteral("Layer"), {208, 151}, labelFont());
    Label9 = createFittedLabel(this, "Label9", QStringLiteral("Da"), {207, 167}, labelFont());
    Label10 = createFittedLabel(this, "Label10", QStringLiteral("A"), {239, 168}, labelFont());

    // Both bars stay at maximum 0 and disabled until a file gives them layers.
    bar_da = createScrollBar(this, "bar_da", {208, 184, 18, 313}, Qt::Vertical, 0, 0);
    bar_da->setEnabled(false);
    bar_A = createScrollBar(this, "bar_A", {240, 184, 18, 313}, Qt::Vertical, 0, 0);
    bar_A->setEnabled(false);

    Label11 = createFittedLabel(this, "Label11", QStringLiteral("Da:"), {183, 511}, labelFont());
    Edit2 = createLayerEdit(this, "Edit2", 504, QStringLiteral("0"));
    Label12 = createFittedLabel(this, "Label12", QStringLiteral("A:"), {183, 528}, labelFont());
    Edit3 = createLayerEdit(this, "Edit3", 524, QStringLiteral("1"));

    connect(bar_da, &FloatSlider::valueChanged, this, &TForm1::bar_daChange);
    connect(bar_A, &FloatSlider::valueChanged, this, &TForm1::bar_AChange);
    connect(Edit2, &QLineEdit::textChanged, this, &TForm1::Edit2ChangeTracking);
    connect(Edit3, &QLineEdit::textChanged, this, &TForm1::Edit3ChangeTracking);
    // After the handlers, so that the marks judge the range where they left it.
    for (FloatSlider* bar : {bar_da, bar_A})
        connect(bar, &FloatSlider::valueChanged, this, &TForm1::markLayerBoxes);
    for (QLineEdit* box : {Edit2, Edit3})
        connect(box, &QLineEdit::textChanged, this, &TForm1::markLayerBoxes);
}

}  // namespace velmira
