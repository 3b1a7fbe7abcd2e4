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
    enum Cambio { Tavolozza, Range, Modo, Estrusore, ColoreDiLavoro, Sensibilita, PuntiRicolorati };
    Q_ENUM(Cambio)

  private slots:
    void showsTheLoadedVaseInRedOnTheGrid();
    void frameMatchesAFreshView_data();
    void frameMatchesAFreshView();
    void stepsMoveOneUnitEach();
    void quickSecondStepFinishesTheFirst();
};

namespace {

// Two tools in alternate blocks of layers on a ring of radius 2, 40 layers.
std::vector<Punto> anello() {
    std::vector<Punto> punti;
    for (int layer = 0; layer < 40; ++layer) {
        const auto estrusore = static_cast<std::uint8_t>(layer / 10 % 2);
        for (int k = 0; k <= 200; ++k) {
            const double a = 2 * std::numbers::pi * k / 200;
            punti.push_back(
                {{static_cast<float>(2 * std::cos(a)), static_cast<float>(2 * std::sin(a)),
                  0.05f * static_cast<float>(layer + 1)},
                 layer,
                 colore_iniziale(estrusore),
                 estrusore,
                 k == 0});
        }
    }
    return punti;
}

// What the window holds right after a load.
PreviewInputs dopo_il_caricamento() {
    PreviewInputs p;
    p.colore_uno = {0, 0, 100};
    p.colore_due = {0, 50, 50};
    p.da_layer = 0;
    p.a_layer = 39;
    return p;
}

void mostra(ToolpathView& vista) {
    CameraRig camera;
    camera.reset_view();
    camera.wheel(-600);  // step back to see the whole ring
    vista.setCamera(camera);
    vista.resize(320, 240);
    vista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vista));
}

}  // namespace

// As the window shows it: Qt composes the view's frame into the window by
// its alpha, so a translucent grid line would let the window show through.
void ToolpathViewTest::showsTheLoadedVaseInRedOnTheGrid() {
    const Toolpath vaso = carica_gcode(VELMIRA_FIXTURES "/vase.gcode");
    PreviewInputs parametri;
    parametri.a_layer = vaso.ultimo_layer;

    QWidget finestra;
    auto* vista = new ToolpathView(&finestra);
    vista->setToolpath(vaso.punti);
    vista->setPreviewSource([&parametri] { return parametri; });
    CameraRig camera;
    camera.reset_view();
    vista->setCamera(camera);
    vista->resize(480, 320);
    finestra.resize(480, 320);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));

    const QImage frame = finestra.grab().toImage();
    const QColor sfondo(0x64, 0x95, 0xED);
    QCOMPARE(frame.pixelColor(0, 0), sfondo);
    int rossi = 0, griglia = 0, schiariti = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c = frame.pixelColor(x, y);
            rossi += c == QColor(255, 0, 0);
            griglia +=
                c.red() < sfondo.red() && c.green() < sfondo.green() && c.blue() < sfondo.blue();
            schiariti +=
                c.red() > sfondo.red() && c.green() > sfondo.green() && c.blue() > sfondo.blue();
        }
    QVERIFY2(rossi > 500, qPrintable(QString("%1 red pixels").arg(rossi)));
    QVERIFY2(griglia > 500, qPrintable(QString("%1 grid pixels").arg(griglia)));
    QCOMPARE(schiariti, 0);
}

void ToolpathViewTest::frameMatchesAFreshView_data() {
    QTest::addColumn<Cambio>("cambio");
    QTest::newRow("palette") << Tavolozza;
    QTest::newRow("range") << Range;
    QTest::newRow("gradient mode") << Modo;
    QTest::newRow("extruder") << Estrusore;
    QTest::newRow("working colour") << ColoreDiLavoro;
    QTest::newRow("sensitivity") << Sensibilita;
    QTest::newRow("points recoloured") << PuntiRicolorati;
}

// The view keeps colours and strips between frames; after any change its
// frame must be the one a view built from scratch with the new inputs draws.
void ToolpathViewTest::frameMatchesAFreshView() {
    QFETCH(Cambio, cambio);
    std::vector<Punto> punti = anello();
    PreviewInputs parametri = dopo_il_caricamento();

    ToolpathView vista;
    mostra(vista);
    vista.setToolpath(punti);
    vista.setPreviewSource([&parametri] { return parametri; });
    const QImage prima = vista.grabFramebuffer();

    switch (cambio) {
        case Tavolozza:
            parametri.tavolozza = velmira::Tavolozza::MYC;
            break;
        case Range:
            parametri.da_layer = 12;
            break;
        case Modo:
            parametri.gradiente = true;
            break;
        case Estrusore:
            parametri.combo_colore = 1;
            break;
        case ColoreDiLavoro:
            parametri.colore_uno = {50, 50, 0};
            break;
        case Sensibilita:
            parametri.sensibilita = 3;
            break;  // hides the ring's chords
        case PuntiRicolorati:
            for (Punto& p : punti)
                if (p.estrusore == 1 && p.Layer >= 30) p.colore = {0, 0, 100};
            break;
    }
    if (cambio == PuntiRicolorati) vista.toolpathRecoloured();
    const QImage dopo = vista.grabFramebuffer();

    ToolpathView nuova;
    mostra(nuova);
    nuova.setToolpath(punti);
    nuova.setPreviewSource([&parametri] { return parametri; });

    QVERIFY(dopo != prima);
    QCOMPARE(dopo, nuova.grabFramebuffer());
}

// Left, left, up: the waiting arrows return at the end of their slide, the
// up arrow at once.
void ToolpathViewTest::stepsMoveOneUnitEach() {
    ToolpathView vista;
    PanAnimator animatore(&vista);
    animatore.step(PanAxis::X, -1, PanAnimator::Wait::UntilDone);
    QCOMPARE(vista.camera().pan(PanAxis::X), -1.0f);
    animatore.step(PanAxis::X, -1, PanAnimator::Wait::UntilDone);
    QCOMPARE(vista.camera().pan(PanAxis::X), -2.0f);
    animatore.step(PanAxis::Y, -1, PanAnimator::Wait::No);
    QCOMPARE(vista.camera().pan(PanAxis::Y), 0.0f);
    QTRY_COMPARE(vista.camera().pan(PanAxis::Y), -1.0f);
}

// A click while the previous slide on that axis still runs must not lose
// the rest of it.
void ToolpathViewTest::quickSecondStepFinishesTheFirst() {
    ToolpathView vista;
    PanAnimator animatore(&vista);
    animatore.step(PanAxis::X, +1, PanAnimator::Wait::No);
    animatore.step(PanAxis::X, +1, PanAnimator::Wait::UntilDone);
    QCOMPARE(vista.camera().pan(PanAxis::X), 2.0f);
}

}  // namespace velmira

QTEST_MAIN(velmira::ToolpathViewTest)
#include "toolpath_view_test.moc"
