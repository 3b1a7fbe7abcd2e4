#include "ui/colour_patch.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmira {

ColourPatch::ColourPatch(Outline outline, QWidget* parent) : QWidget(parent), outline_(outline) {
    setMouseTracking(true);
}

void ColourPatch::setColour(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void ColourPatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    if (outline_ == Outline::Thin) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ColourPatch::mouseMoveEvent(QMouseEvent*) { emit mouseMoved(); }

void ColourPatch::leaveEvent(QEvent*) { emit mouseLeft(); }

void ColourPatch::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace velmira
