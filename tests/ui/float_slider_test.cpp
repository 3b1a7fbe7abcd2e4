#include "ui/float_slider.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using velmira::FloatSlider;

class FloatSliderTest : public QObject {
    Q_OBJECT

  private slots:
    void clampsIntoRange_data();
    void clampsIntoRange();
    void signalsOnlyRealChanges();
    void narrowingTheRangeMovesTheValue();
    void maximumBelowMinimumLowersMinimum();
    void followsTheUser_data();
    void followsTheUser();
    void codeMovesTheLookSilently();
};

void FloatSliderTest::clampsIntoRange_data() {
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("stored");

    QTest::newRow("inside, fractional") << 274.0 << 12.5 << 12.5;
    QTest::newRow("at the maximum") << 100.0 << 100.0 << 100.0;
    QTest::newRow("above") << 100.0 << 100.5 << 100.0;
    QTest::newRow("below") << 100.0 << -1.0 << 0.0;
    QTest::newRow("empty range") << 0.0 << 7.0 << 0.0;
}

void FloatSliderTest::clampsIntoRange() {
    QFETCH(double, maximum);
    QFETCH(double, set);
    QFETCH(double, stored);

    FloatSlider slider(new QScrollBar(Qt::Vertical));
    slider.setRange(0, maximum);
    slider.setValue(set);
    QCOMPARE(slider.value(), stored);
}

void FloatSliderTest::signalsOnlyRealChanges() {
    FloatSlider slider(new QScrollBar(Qt::Vertical));
    slider.setRange(0, 100);
    QSignalSpy changes(&slider, &FloatSlider::valueChanged);

    slider.setValue(0);    // where it already is
    slider.setValue(-5);   // clamped to where it already is
    slider.setValue(100);  // a change
    slider.setValue(250);  // clamped to where it already is
    slider.setValue(99.5);

    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toDouble(), 100.0);
    QCOMPARE(changes.at(1).at(0).toDouble(), 99.5);
}

void FloatSliderTest::narrowingTheRangeMovesTheValue() {
    FloatSlider slider(new QScrollBar(Qt::Vertical));
    slider.setRange(0, 80);
    slider.setValue(80);
    QSignalSpy changes(&slider, &FloatSlider::valueChanged);

    slider.setRange(0, 100);  // the value still fits: no change
    slider.setMaximum(30);

    QCOMPARE(slider.value(), 30.0);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toDouble(), 30.0);
}

// A file without layers gives the first-layer bar the maximum -1.
void FloatSliderTest::maximumBelowMinimumLowersMinimum() {
    FloatSlider slider(new QScrollBar(Qt::Vertical));
    slider.setRange(0, -1);
    slider.setValue(slider.maximum());

    QCOMPARE(slider.minimum(), -1.0);
    QCOMPARE(slider.value(), -1.0);

    slider.setRange(0, 5);
    QCOMPARE(slider.minimum(), 0.0);
    QCOMPARE(slider.value(), 0.0);
}

void FloatSliderTest::followsTheUser_data() {
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("action");
    QTest::addColumn<double>("expected");

    QTest::newRow("arrow steps one unit")
        << 100.0 << int(QAbstractSlider::SliderSingleStepAdd) << 1.0;
    QTest::newRow("page steps ten units")
        << 1000.0 << int(QAbstractSlider::SliderPageStepAdd) << 10.0;
    QTest::newRow("far end is the maximum")
        << 274.0 << int(QAbstractSlider::SliderToMaximum) << 274.0;
    // Too many hundredths for an int: the bar resolves less finely, but its
    // far end is still exactly the maximum.
    QTest::newRow("far end of a huge range")
        << 1e7 + 0.3 << int(QAbstractSlider::SliderToMaximum) << 1e7 + 0.3;
}

void FloatSliderTest::followsTheUser() {
    QFETCH(double, maximum);
    QFETCH(int, action);
    QFETCH(double, expected);

    auto* look = new QScrollBar(Qt::Horizontal);
    FloatSlider slider(look);
    slider.setRange(0, maximum);
    QSignalSpy changes(&slider, &FloatSlider::valueChanged);

    look->triggerAction(static_cast<QAbstractSlider::SliderAction>(action));

    QCOMPARE(slider.value(), expected);
    QCOMPARE(changes.count(), 1);
}

void FloatSliderTest::codeMovesTheLookSilently() {
    auto* look = new QScrollBar(Qt::Vertical);
    FloatSlider slider(look);
    slider.setRange(0, 274);
    QSignalSpy changes(&slider, &FloatSlider::valueChanged);

    slider.setValue(12.5);

    QCOMPARE(look->value(), 1250);
    QCOMPARE(changes.count(), 1);  // the look's own move does not come back as a second change
}

QTEST_MAIN(FloatSliderTest)
#include "float_slider_test.moc"
