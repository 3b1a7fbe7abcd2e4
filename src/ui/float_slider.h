#pragma once

#include <QWidget>

class QAbstractSlider;

namespace velmira {

// A scroll bar or track bar that holds a double. Qt's own bars hold integers,
// but the window's logic works on fractional values: a layer bar stands
// between two layers until its value is rounded, and the strip position 12.5
// differs from 12. The integer bar given to the constructor only provides the
// look and turns the user's dragging into values.
class FloatSlider : public QWidget {
    Q_OBJECT

  public:
    // Takes ownership of `look`, which fills this widget.
    explicit FloatSlider(QAbstractSlider* look, QWidget* parent = nullptr);

    double value() const { return value_; }
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }

    // A maximum below the minimum lowers the minimum to it. The value is
    // clamped into the new range, which counts as a change if it moves.
    void setRange(double minimum, double maximum);
    void setMaximum(double maximum) { setRange(minimum_, maximum); }

  public slots:
    // Clamped into the range; signals only when the stored value changes.
    void setValue(double value);

  signals:
    void valueChanged(double value);

  private:
    void syncLook();
    double ticksPerUnit() const;
    void takeUserPosition(int position);

    QAbstractSlider* look_;
    double minimum_ = 0;
    double maximum_ = 100;
    double value_ = 0;
};

}  // namespace velmira
