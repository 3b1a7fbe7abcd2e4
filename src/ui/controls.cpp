#include "ui/controls.h"

#include <QApplication>
#include <QLabel>

namespace velmira {

QLabel* createFittedLabel(QWidget* parent, const char* name, const QString& text,
                          const QPoint& topLeft, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->adjustSize();
    label->move(topLeft);
    return label;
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
