#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <memory>

#include "preview/gl/toolpath_view.h"
#include "ui/float_slider.h"
#include "ui/main_window.h"

using namespace velmira;

namespace {

// Opens the fixture it is given; the other dialogs are never reached here.
class FixtureDialogs : public Dialogs {
  public:
    QString file;
    QString openFileName(QWidget*) override { return file; }
    GcodeTarget saveGcodeTarget(QWidget*, const GcodeTarget&) override { return {}; }
    QString openListName(QWidget*) override { return {}; }
    QString saveListName(QWidget*) override { return {}; }
    KeepList keepOperations(QWidget*) override { return KeepList::no; }
    void showError(QWidget*, const QString& message) override { QFAIL(qPrintable(message)); }
};

// The tooltip of the sensitivity bar and box: value / 100 units of 20 mm,
// and no limit at the maximum.
QString sensitivityHint(double bar) {
    if (bar >= 1000)
        return QStringLiteral("Mostra tutti i segmenti; abbassala per nascondere i più lunghi");
    return QStringLiteral("Mostra solo i segmenti più corti di %1 mm")
        .arg(QLocale().toString(bar / 5, 'f', 1));
}

void sendMouse(QWidget* view, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

int pixelsOf(const QImage& frame, QRgb colour) {
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) count += frame.pixel(x, y) == colour;
    return count;
}

// The smallest rectangle around the pixels of this colour.
QRect areaOf(const QImage& frame, QRgb colour) {
    QRect area;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) == colour) area |= QRect(x, y, 1, 1);
    return area;
}

}  // namespace

class ViewNavigationTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void startUpLooksAtTheOriginAndALoadFramesThePrint();
    void loadedPrintFillsMostOfTheView_data();
    void loadedPrintFillsMostOfTheView();
    void leftDragTurnsFromThePressAnchor();
    void otherButtonsTurnNothing();
    void wheelNotchBringsTheCameraOneUnitNearer();
    void arrowsSlideAndTheResetButtonRestores();
    void sensitivityTextSetsTheBar_data();
    void sensitivityTextSetsTheBar();
    void sensitivityBarShowsItsRoundedValue();
    void controlsChangeTheFrame_data();
    void controlsChangeTheFrame();

  private:
    template <typename Control>
    Control* control(const char* name) const {
        auto* found = window->findChild<Control*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    ToolpathView* view() const { return control<ToolpathView>("Viewport3D1"); }
    const CameraRig& camera() const { return view()->camera(); }
    void load(const char* fixture);
    void expectResetPose() const;
    void expectFraming(const Framing& framing) const;
    // Turns, pans and zooms away from the present pose.
    void moveAway();

    FixtureDialogs* dialogs = nullptr;
    std::unique_ptr<TForm1> window;
};

void ViewNavigationTest::init() {
    auto fixture = std::make_unique<FixtureDialogs>();
    dialogs = fixture.get();
    window = std::make_unique<TForm1>(std::move(fixture));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void ViewNavigationTest::cleanup() { window.reset(); }

void ViewNavigationTest::load(const char* fixture) {
    dialogs->file = QStringLiteral(VELMIRA_FIXTURES "/") + QString::fromLatin1(fixture);
    window->loadClick();
}

void ViewNavigationTest::expectResetPose() const { expectFraming({}); }

void ViewNavigationTest::expectFraming(const Framing& framing) const {
    QCOMPARE(camera().pitch(), 355.0f);
    QCOMPARE(camera().yaw(), 270.0f);
    QCOMPARE(camera().roll(), 0.0f);
    QCOMPARE(camera().z(), -framing.distance);
    QCOMPARE(camera().centre(), framing.centre);
    QCOMPARE(camera().pan(PanAxis::X), 0.0f);
    QCOMPARE(camera().pan(PanAxis::Y), 0.0f);
}

void ViewNavigationTest::moveAway() {
    QTest::mouseClick(control<QToolButton>("Button2"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>("Button5"), Qt::LeftButton);
    sendMouse(view(), QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(view(), QEvent::MouseMove, {60, 90}, Qt::NoButton, Qt::LeftButton);
    const QPointF at(50, 50);
    QWheelEvent notch(at, view()->mapToGlobal(at), {}, {0, -240}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view(), &notch);
}

// Before a file the view looks at the origin; a load, and the reset button
// after it, look at the print's centre from the starting direction, near
// enough for it to fill the view.
void ViewNavigationTest::startUpLooksAtTheOriginAndALoadFramesThePrint() {
    expectResetPose();
    moveAway();
    load("vase.gcode");
    const Framing framing = framePrint(window->workingState().toolpath.punti,
                                       float(view()->width()) / float(view()->height()));
    QVERIFY(framing.distance < 10);
    expectFraming(framing);

    moveAway();
    QTest::mouseClick(control<QToolButton>("Button6"), Qt::LeftButton);
    expectFraming(framing);
}

void ViewNavigationTest::loadedPrintFillsMostOfTheView_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("vase") << "vase.gcode";
    // Long straight walls: a filter that hides long segments would leave dashes.
    QTest::newRow("boxy block") << "prusa_block.gcode";
}

// The whole print in the middle of the view, over most of its height or width.
void ViewNavigationTest::loadedPrintFillsMostOfTheView() {
    QFETCH(QString, fixture);
    load(qPrintable(fixture));

    const QImage frame = view()->grabFramebuffer();
    const QRect print = areaOf(frame, qRgb(255, 0, 0));
    const QRect all = frame.rect();
    QVERIFY2(print.height() > all.height() * 0.6 || print.width() > all.width() * 0.6,
             qPrintable(QStringLiteral("the print covers %1 x %2 of %3 x %4 pixels")
                            .arg(print.width())
                            .arg(print.height())
                            .arg(all.width())
                            .arg(all.height())));
    QVERIFY(all.adjusted(1, 1, -1, -1).contains(print));
    const QPoint offCentre = print.center() - all.center();
    QVERIFY2(
        std::abs(offCentre.x()) < all.width() / 10 && std::abs(offCentre.y()) < all.height() / 10,
        qPrintable(QStringLiteral("%1, %2 off centre").arg(offCentre.x()).arg(offCentre.y())));
    // Solid: every wall line of the box is drawn, not dashes of it.
    QVERIFY(pixelsOf(frame, qRgb(255, 0, 0)) > print.width() * print.height() / 4);
}

void ViewNavigationTest::leftDragTurnsFromThePressAnchor() {
    sendMouse(view(), QEvent::MouseButtonPress, {100, 50}, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(camera().ang_rot().X, 405.0f);
    QCOMPARE(camera().ang_rot().Y, 170.0f);

    sendMouse(view(), QEvent::MouseMove, {130, 40}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(camera().pitch(), 5.0f);
    QCOMPARE(camera().yaw(), 300.0f);
}

void ViewNavigationTest::otherButtonsTurnNothing() {
    sendMouse(view(), QEvent::MouseButtonPress, {100, 50}, Qt::RightButton, Qt::RightButton);
    sendMouse(view(), QEvent::MouseMove, {130, 40}, Qt::NoButton, Qt::RightButton);
    sendMouse(view(), QEvent::MouseMove, {170, 20}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(camera().ang_rot().X, 0.0f);
    expectResetPose();
}

void ViewNavigationTest::wheelNotchBringsTheCameraOneUnitNearer() {
    const QPointF at(50, 50);
    QWheelEvent notch(at, view()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view(), &notch);
    QCOMPARE(camera().z(), -19.0f);
}

void ViewNavigationTest::arrowsSlideAndTheResetButtonRestores() {
    QTest::mouseClick(control<QToolButton>("Button2"), Qt::LeftButton);
    QCOMPARE(camera().pan(PanAxis::X), -1.0f);  // left waits for its slide
    QTest::mouseClick(control<QToolButton>("Button3"), Qt::LeftButton);
    QCOMPARE(camera().pan(PanAxis::X), 0.0f);
    QTest::mouseClick(control<QToolButton>("Button5"), Qt::LeftButton);
    QCOMPARE(camera().pan(PanAxis::Y), 1.0f);
    QTest::mouseClick(control<QToolButton>("Button4"), Qt::LeftButton);
    QCOMPARE(camera().pan(PanAxis::Y), 1.0f);  // up returns at once
    QTRY_COMPARE(camera().pan(PanAxis::Y), 0.0f);

    moveAway();
    QTest::mouseClick(control<QToolButton>("Button6"), Qt::LeftButton);
    expectResetPose();
}

void ViewNavigationTest::sensitivityTextSetsTheBar_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("bar");
    QTest::addColumn<QString>("problem");

    QTest::newRow("whole number") << "250"
                                  << "250" << 250.0 << "";
    QTest::newRow("above the maximum") << "1500"
                                       << "1000" << 1000.0 << "";
    QTest::newRow("negative") << "-3"
                              << "0" << 0.0 << "";
    QTest::newRow("erased") << ""
                            << "" << 1000.0 << "";
    QTest::newRow("fraction") << "1.5"
                              << "1.5" << 1000.0 << "'1.5' is not a valid integer value";
    QTest::newRow("lone sign") << "-"
                               << "-" << 1000.0 << "'-' is not a valid integer value";
}

void ViewNavigationTest::sensitivityTextSetsTheBar() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, bar);
    QFETCH(QString, problem);

    auto* edit = control<QLineEdit>("Edit1");
    edit->setText(typed);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(control<FloatSlider>("bar_sensibilita")->value(), bar);
    // A text taken leaves the box unmarked, with the bar's hint as its tooltip.
    QCOMPARE(edit->toolTip(), problem.isEmpty() ? sensitivityHint(bar) : problem);
    QCOMPARE(edit->styleSheet().isEmpty(), problem.isEmpty());
}

void ViewNavigationTest::sensitivityBarShowsItsRoundedValue() {
    auto* edit = control<QLineEdit>("Edit1");
    edit->setText(QStringLiteral("abc"));
    control<FloatSlider>("bar_sensibilita")->setValue(12.5);
    QCOMPARE(edit->text(), QStringLiteral("12"));
    // The bar's own text is never wrong.
    QCOMPARE(edit->toolTip(), sensitivityHint(12.5));
    QVERIFY(edit->styleSheet().isEmpty());
    QCOMPARE(control<FloatSlider>("bar_sensibilita")->value(), 12.5);
}

void ViewNavigationTest::controlsChangeTheFrame_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QRgb>("present");
    QTest::addColumn<QRgb>("absent");

    const QRgb red = qRgb(255, 0, 0), magenta = qRgb(255, 0, 255), yellow = qRgb(255, 255, 0);
    QTest::newRow("as loaded") << "" << red << yellow;
    QTest::newRow("MYC palette") << "RadioButton2" << magenta << red;
    // The preview reaches the second colour on the range's last layer itself.
    QTest::newRow("gradient to the second colour") << "Check_gradiente" << yellow << magenta;
    QTest::newRow("sensitivity 0") << "Edit1" << qRgb(0x64, 0x95, 0xED) << red;
}

// The view reads the window's controls: a change shows in the next frame.
void ViewNavigationTest::controlsChangeTheFrame() {
    QFETCH(QString, change);
    QFETCH(QRgb, present);
    QFETCH(QRgb, absent);

    load("vase.gcode");
    if (change == "RadioButton2") control<QRadioButton>("RadioButton2")->setChecked(true);
    if (change == "Check_gradiente") control<QCheckBox>("Check_gradiente")->setChecked(true);
    if (change == "Edit1") control<QLineEdit>("Edit1")->setText(QStringLiteral("0"));

    const QImage frame = view()->grabFramebuffer();
    QVERIFY(pixelsOf(frame, present) > 0);
    QCOMPARE(pixelsOf(frame, absent), 0);
}

QTEST_MAIN(ViewNavigationTest)
#include "view_navigation_test.moc"
