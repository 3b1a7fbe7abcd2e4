#include "ui/float_slider.h"

#include <QAbstractSlider>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace velmira {

namespace {

// Dragging resolves a hundredth of a unit, as long as the integer bar can
// hold the whole range at that resolution.
constexpr double kFinestTicksPerUnit = 100;
constexpr double kMostTicks = 1 << 30;

int toTicks(double units) { return static_cast<int>(std::lround(units)); }

}  // namespace

FloatSlider::FloatSlider(QAbstractSlider* look, QWidget* parent) : QWidget(parent), look_(look) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(look_);
    setFocusProxy(look_);
    syncLook();
    connect(look_, &QAbstractSlider::valueChanged, this, &FloatSlider::takeUserPosition);
}

void FloatSlider::setRange(double minimum, double maximum) {
    minimum_ = std::min(minimum, maximum);
    maximum_ = maximum;
    const double clamped = std::clamp(value_, minimum_, maximum_);
    if (clamped != value_) {
        setValue(clamped);
    } else {
        syncLook();
    }
}

void FloatSlider::setValue(double value) {
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    value_ = value;
    syncLook();
    emit valueChanged(value_);
}

double FloatSlider::ticksPerUnit() const {
    const double range = maximum_ - minimum_;
    return range * kFinestTicksPerUnit <= kMostTicks ? kFinestTicksPerUnit : kMostTicks / range;
}

void FloatSlider::syncLook() {
    const QSignalBlocker programmatic(look_);
    const double ticks = ticksPerUnit();
    look_->setRange(0, toTicks((maximum_ - minimum_) * ticks));
    look_->setSingleStep(std::max(1, toTicks(ticks)));
    look_->setPageStep(std::max(1, toTicks(10 * ticks)));
    look_->setValue(toTicks((value_ - minimum_) * ticks));
}

void FloatSlider::takeUserPosition(int position) {
    // The far end is the maximum itself, not its nearest tick, so that
    // dragging to the end matches code that compares with the maximum.
    setValue(position == look_->maximum() ? maximum_ : minimum_ + position / ticksPerUnit());
}

}  // namespace velmira
