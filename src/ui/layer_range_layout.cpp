#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "ui/controls.h"
#include "ui/float_slider.h"
#include "ui/main_window.h"

namespace velmira {

namespace {

// Both bars stay at maximum 0 and disabled until a file gives them layers.
FloatSlider* createLayerBar(QWidget* parent, const char* name, int left) {
    auto* bar = createControl<FloatSlider>(parent, name, {left, 184, 18, 313},
                                           new QScrollBar(Qt::Vertical));
    bar->setRange(0, 0);
    bar->setEnabled(false);
    return bar;
}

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

    bar_da = createLayerBar(this, "bar_da", 208);
    bar_A = createLayerBar(this, "bar_A", 240);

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
