#include "ui/controls.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

#include "ui/float_slider.h"

namespace velmira {

FloatSlider* createScrollBar(QWidget* parent, const char* name, const QRect& place,
                             Qt::Orientation orientation, double minimum, double maximum) {
    auto* bar = createControl<FloatSlider>(parent, name, place, new QScrollBar(orientation));
    bar->setRange(minimum, maximum);
    return bar;
}

QLabel* createCentredLabel(QWidget* parent, const char* name, const QRect& place,
                           const QString& text) {
    auto* label = createControl<QLabel>(parent, name, place, text);
    label->setFont(labelFont());
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* createFittedLabel(QWidget* parent, const char* name, const QString& text,
                          const QPoint& topLeft, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->adjustSize();
    label->move(topLeft);
    return label;
}

void fitToControls(QWidget* panel) {
    const QRect area = panel->childrenRect();
    for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->move(control->pos() - area.topLeft());
    panel->setGeometry(area);
}

QFont labelFont() {
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Times New Roman"));
    font.setBold(true);
    return font;
}

QFont labelFont(int pixelSize) {
    QFont font = labelFont();
    font.setPixelSize(pixelSize);
    return font;
}

QFont busyFont() {
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(22);
    return font;
}

}  // namespace velmira
