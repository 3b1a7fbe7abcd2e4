#include "preview/gl/toolpath_view.h"

#include <QImage>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <numbers>
#include <vector>

#include "gcode/reader.h"
#include "preview/gl/pan_animator.h"

namespace velmira {

class ToolpathViewTest : public QObject {
    Q_OBJECT

  public:
    enum Change { Palette, Range, Mode, Tool, WorkingColour, Sensitivity, PointsRecoloured };
    Q_ENUM(Change)

  private slots:
    void showsTheLoadedVaseInRedOnTheGrid();
    void frameMatchesAFreshView_data();
    void frameMatchesAFreshView();
    void stepsMoveOneUnitEach();
    void quickSecondStepFinishesTheFirst();
};

namespace {

// Two tools in alternate blocks of layers on a ring of radius 2, 40 layers.
std::vector<Punto> ring() {
    std::vector<Punto> punti;
    for (int layer = 0; layer < 40; ++layer) {
        const auto tool = static_cast<std::uint8_t>(layer / 10 % 2);
        for (int k = 0; k <= 200; ++k) {
            const double a = 2 * std::numbers::pi * k / 200;
            punti.push_back(
                {{static_cast<float>(2 * std::cos(a)), static_cast<float>(2 * std::sin(a)),
                  0.05f * static_cast<float>(layer + 1)},
                 layer,
                 startColour(tool),
                 tool,
                 k == 0});
        }
    }
    return punti;
}

// What the window holds right after a load.
PreviewInputs afterLoad() {
    PreviewInputs p;
    p.colore_uno = {0, 0, 100};
    p.colore_due = {0, 50, 50};
    p.firstLayer = 0;
    p.lastLayer = 39;
    return p;
}

void showFromAfar(ToolpathView& view) {
    CameraRig camera;
    camera.reset_view();
    camera.wheel(-600);  // step back to see the whole ring
    view.setCamera(camera);
    view.resize(320, 240);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

}  // namespace

// As the window shows it: Qt composes the view's frame into the window by
// its alpha, so a translucent grid line would let the window show through.
void ToolpathViewTest::showsTheLoadedVaseInRedOnTheGrid() {
    const Toolpath vase = carica_gcode(VELMIRA_FIXTURES "/vase.gcode");
    PreviewInputs inputs;
    inputs.lastLayer = vase.lastLayer;

    QWidget window;
    auto* view = new ToolpathView(&window);
    view->setToolpath(vase.punti);
    view->setPreviewSource([&inputs] { return inputs; });
    CameraRig camera;
    camera.reset_view();
    view->setCamera(camera);
    view->resize(480, 320);
    window.resize(480, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage frame = window.grab().toImage();
    const QColor background(0x64, 0x95, 0xED);
    QCOMPARE(frame.pixelColor(0, 0), background);
    int red = 0, grid = 0, lighter = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c = frame.pixelColor(x, y);
            red += c == QColor(255, 0, 0);
            grid += c.red() < background.red() && c.green() < background.green() &&
                    c.blue() < background.blue();
            lighter += c.red() > background.red() && c.green() > background.green() &&
                       c.blue() > background.blue();
        }
    QVERIFY2(red > 500, qPrintable(QString("%1 red pixels").arg(red)));
    QVERIFY2(grid > 500, qPrintable(QString("%1 grid pixels").arg(grid)));
    QCOMPARE(lighter, 0);
}

void ToolpathViewTest::frameMatchesAFreshView_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("palette") << Palette;
    QTest::newRow("range") << Range;
    QTest::newRow("gradient mode") << Mode;
    QTest::newRow("extruder") << Tool;
    QTest::newRow("working colour") << WorkingColour;
    QTest::newRow("sensitivity") << Sensitivity;
    QTest::newRow("points recoloured") << PointsRecoloured;
}

// The view keeps colours and strips between frames; after any change its
// frame must be the one a view built from scratch with the new inputs draws.
void ToolpathViewTest::frameMatchesAFreshView() {
    QFETCH(Change, change);
    std::vector<Punto> punti = ring();
    PreviewInputs inputs = afterLoad();

    ToolpathView view;
    showFromAfar(view);
    view.setToolpath(punti);
    view.setPreviewSource([&inputs] { return inputs; });
    const QImage before = view.grabFramebuffer();

    switch (change) {
        case Palette:
            inputs.palette = velmira::Palette::MYC;
            break;
        case Range:
            inputs.firstLayer = 12;
            break;
        case Mode:
            inputs.gradient = true;
            break;
        case Tool:
            inputs.solidTarget = 1;
            break;
        case WorkingColour:
            inputs.colore_uno = {50, 50, 0};
            break;
        case Sensitivity:
            inputs.sensitivity = 3;
            break;  // hides the ring's chords
        case PointsRecoloured:
            for (Punto& p : punti)
                if (p.estrusore == 1 && p.Layer >= 30) p.colore = {0, 0, 100};
            break;
    }
    if (change == PointsRecoloured) view.toolpathRecoloured();
    const QImage after = view.grabFramebuffer();

    ToolpathView fresh;
    showFromAfar(fresh);
    fresh.setToolpath(punti);
    fresh.setPreviewSource([&inputs] { return inputs; });

    QVERIFY(after != before);
    QCOMPARE(after, fresh.grabFramebuffer());
}

// Left, left, up: the waiting arrows return at the end of their slide, the
// up arrow at once.
void ToolpathViewTest::stepsMoveOneUnitEach() {
    ToolpathView view;
    PanAnimator animator(&view);
    animator.step(PanAxis::X, -1, PanAnimator::Wait::UntilDone);
    QCOMPARE(view.camera().pan(PanAxis::X), -1.0f);
    animator.step(PanAxis::X, -1, PanAnimator::Wait::UntilDone);
    QCOMPARE(view.camera().pan(PanAxis::X), -2.0f);
    animator.step(PanAxis::Y, -1, PanAnimator::Wait::No);
    QCOMPARE(view.camera().pan(PanAxis::Y), 0.0f);
    QTRY_COMPARE(view.camera().pan(PanAxis::Y), -1.0f);
}

// A click while the previous slide on that axis still runs must not lose
// the rest of it.
void ToolpathViewTest::quickSecondStepFinishesTheFirst() {
    ToolpathView view;
    PanAnimator animator(&view);
    animator.step(PanAxis::X, +1, PanAnimator::Wait::No);
    animator.step(PanAxis::X, +1, PanAnimator::Wait::UntilDone);
    QCOMPARE(view.camera().pan(PanAxis::X), 2.0f);
}

}  // namespace velmira

QTEST_MAIN(velmira::ToolpathViewTest)
#include "toolpath_view_test.moc"
