#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <utility>

class QLabel;
class QWidget;

namespace velmira {

class FloatSlider;

// A child control of `parent` with its object name and fixed place; the
// arguments go to the control's constructor ahead of the parent.
template <typename Control, typename... Args>
Control* createControl(QWidget* parent, const char* name, const QRect& place, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

// A scroll bar of the given orientation that holds a double from `minimum`
// to `maximum`, standing at the minimum.
FloatSlider* createScrollBar(QWidget* parent, const char* name, const QRect& place,
                             Qt::Orientation orientation, double minimum, double maximum);

// A label of a fixed box in the labels' font, its text centred in it: the
// texts that change keep their place.
QLabel* createCentredLabel(QWidget* parent, const char* name, const QRect& place,
                           const QString& text);

// A label as wide and high as its text.
QLabel* createFittedLabel(QWidget* parent, const char* name, const QString& text,
                          const QPoint& topLeft, const QFont& font);

// Labels and the check box: bold Times New Roman, at the application's size
// unless a pixel size is given.
QFont labelFont();
QFont labelFont(int pixelSize);

// Gives a panel the area its controls cover. The controls were placed at the
// window's coordinates, as the design gives them, with the panel still at the
// window's corner; they keep their place on screen.
void fitToControls(QWidget* panel);

// The busy text over the 3D view: large and bold in the application's family.
QFont busyFont();

}  // namespace velmira
