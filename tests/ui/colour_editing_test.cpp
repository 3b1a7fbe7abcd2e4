#include <QAbstractItemView>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "colour/mixing.h"
#include "colour/strip.h"
#include "ui/colour_patch.h"
#include "ui/drop_down_list.h"
#include "ui/float_slider.h"
#include "window_test.h"

using namespace velmira;

Q_DECLARE_METATYPE(velmira::coloreMYC)
Q_DECLARE_METATYPE(velmira::Palette)

namespace velmira {
// Every digit, so that mixes differing in the last bit read differently.
char* toString(const coloreMYC& mix) {
    const auto share = [](double value) { return QString::number(value, 'g', 17); };
    return QTest::toString(
        QStringLiteral("(%1, %2, %3)").arg(share(mix.M), share(mix.Y), share(mix.C)));
}
}  // namespace velmira

namespace {

QColor screenColour(const coloreMYC& mix, Palette palette = Palette::RYB) {
    return QColor::fromRgba(MYCToAlphaColor(mix, palette));
}

}  // namespace

class ColourEditingTest : public WindowTest {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void barsMixTheAmounts_data();
    void barsMixTheAmounts();
    void colourLabelsUseTheLocaleSeparator_data();
    void colourLabelsUseTheLocaleSeparator();
    void amountLabelsRoundHalfToEven_data();
    void amountLabelsRoundHalfToEven();
    void noAmountAtAllKeepsTheColour();
    void secondItemEditsOnlyTheSecondColour();
    void closingTheListLoadsTheColourIntoTheBars();

    void swatchesShowTheStripAtThePosition_data();
    void swatchesShowTheStripAtThePosition();
    void arrowsStepRoundedAndStopAtTheEnds_data();
    void arrowsStepRoundedAndStopAtTheEnds();
    void doubleClickSetsTheColourBeingEdited_data();
    void doubleClickSetsTheColourBeingEdited();
    void barsLoadedFromASwatchDoNotEditIt();
    void paletteSwitchRepaintsEveryColour_data();
    void paletteSwitchRepaintsEveryColour();

  private:
    FloatSlider* bar(const QString& name) const { return control<FloatSlider>(qPrintable(name)); }
    void setAmounts(const QString& moved, double a, double b, double c);
    void pickColourTarget(int item);
    void hover(QWidget* patch);
    QString text(const char* label) const { return control<QLabel>(label)->text(); }
};

void ColourEditingTest::init() {
    QLocale::setDefault(QLocale::c());
    openWindow();
}

void ColourEditingTest::cleanup() { closeWindow(); }

// Sets the three amounts with `moved` as the bar that moves last, so that
// its handler decides the mix.
void ColourEditingTest::setAmounts(const QString& moved, double a, double b, double c) {
    const std::pair<const char*, double> amounts[] = {
        {"bar_rosso", a}, {"bar_giallo", b}, {"bar_blu", c}};
    for (const auto& [name, amount] : amounts)
        if (name != moved) bar(name)->setValue(100 - amount);
    const double value = 100 - (moved == "bar_rosso" ? a : moved == "bar_giallo" ? b : c);
    bar(moved)->setValue(value < 50 ? value + 50 : value - 50);
    bar(moved)->setValue(value);
}

// Opens the list of ComboColore and picks an item with the keyboard.
void ColourEditingTest::pickColourTarget(int item) {
    auto* combo = control<DropDownList>("ComboColore");
    combo->showPopup();
    QTest::keyClick(combo->view(), item > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    QTRY_COMPARE(combo->currentIndex(), item);
    QApplication::processEvents();
}

void ColourEditingTest::hover(QWidget* patch) { QTest::mouseMove(patch, patch->rect().center()); }

void ColourEditingTest::barsMixTheAmounts_data() {
    QTest::addColumn<QString>("moved");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<coloreMYC>("mix");
    QTest::addColumn<QString>("colourLabel");
    QTest::addColumn<QStringList>("amountLabels");
    QTest::addColumn<QString>("hoverText");

    // The bar that moved leaves one share to the remainder: rosso C, giallo M, blu Y.
    const double third = 100.0 / 3;
    const double restOfTwoThirds = 100 - (third + third);
    QTest::newRow("pure first") << "bar_rosso" << 100.0 << 0.0 << 0.0 << coloreMYC{100, 0, 0}
                                << "(100,0,0)" << QStringList{"100%", "0%", "0%"}
                                << "Colore %  ->  (100,0,0)";
    QTest::newRow("half and half")
        << "bar_giallo" << 10.0 << 10.0 << 0.0 << coloreMYC{50, 50, 0} << "(50,50,0)"
        << QStringList{"10%", "10%", "0%"} << "Colore %  ->  (50,50,0)";
    QTest::newRow("thirds by rosso")
        << "bar_rosso" << 30.0 << 30.0 << 30.0 << coloreMYC{third, third, restOfTwoThirds}
        << "(33.3,33.3,33.3)" << QStringList{"30%", "30%", "30%"} << "Colore %  ->  (33,33,33)";
    QTest::newRow("thirds by giallo")
        << "bar_giallo" << 30.0 << 30.0 << 30.0 << coloreMYC{restOfTwoThirds, third, third}
        << "(33.3,33.3,33.3)" << QStringList{"30%", "30%", "30%"} << "Colore %  ->  (33,33,33)";
    QTest::newRow("thirds by blu")
        << "bar_blu" << 30.0 << 30.0 << 30.0 << coloreMYC{third, restOfTwoThirds, third}
        << "(33.3,33.3,33.3)" << QStringList{"30%", "30%", "30%"} << "Colore %  ->  (33,33,33)";
    const double m = 7000.0 / 110, y = 2000.0 / 110;
    QTest::newRow("70, 20, 20") << "bar_rosso" << 70.0 << 20.0 << 20.0
                                << coloreMYC{m, y, 100 - (m + y)} << "(63.6,18.2,18.2)"
                                << QStringList{"70%", "20%", "20%"} << "Colore %  ->  (64,18,18)";
    const double sixth = 100.0 / 6, half = 300.0 / 6;
    QTest::newRow("1, 2, 3") << "bar_blu" << 1.0 << 2.0 << 3.0
                             << coloreMYC{sixth, 100 - (sixth + half), half} << "(16.7,33.3,50)"
                             << QStringList{"1%", "2%", "3%"} << "Colore %  ->  (17,33,50)";
}

void ColourEditingTest::barsMixTheAmounts() {
    QFETCH(QString, moved);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(coloreMYC, mix);
    QFETCH(QString, colourLabel);
    QFETCH(QStringList, amountLabels);
    QFETCH(QString, hoverText);
    const auto* frames = new FrameCounter(control<QWidget>("Viewport3D1"));

    setAmounts(moved, a, b, c);

    QCOMPARE(window->workingState().colore_uno, mix);
    QCOMPARE(window->workingState().colore_due, base_giallo);
    QCOMPARE(text("Label7"), colourLabel);
    QCOMPARE(text("Label18"), QStringLiteral("(0,100,0)"));
    QCOMPARE((QStringList{text("Label3"), text("Label4"), text("Label5")}), amountLabels);
    QCOMPARE(control<ColourPatch>("Colore_1")->colour(), screenColour(mix));
    QTRY_VERIFY(frames->frames > 0);

    hover(control<ColourPatch>("Colore_1"));
    QTRY_COMPARE(text("Label1"), hoverText);
    hover(control<QWidget>("Label2"));
    QTRY_COMPARE(text("Label1"), QStringLiteral("Tutti i colori"));
}

void ColourEditingTest::colourLabelsUseTheLocaleSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("colourLabel");

    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << "(33.3,33.3,33.3)";
    QTest::newRow("comma") << QLocale(QLocale::Italian, QLocale::Italy) << "(33,3,33,3,33,3)";
}

void ColourEditingTest::colourLabelsUseTheLocaleSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(QString, colourLabel);
    QLocale::setDefault(locale);

    setAmounts("bar_rosso", 30, 30, 30);

    QCOMPARE(text("Label7"), colourLabel);
    QCOMPARE((QStringList{text("Label3"), text("Label4"), text("Label5")}),
             (QStringList{"30%", "30%", "30%"}));
}

void ColourEditingTest::amountLabelsRoundHalfToEven_data() {
    QTest::addColumn<QString>("barName");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("amount");

    QTest::newRow("50.5 rounds down") << "bar_rosso" << 49.5 << "Label3"
                                      << "50%";
    QTest::newRow("51.5 rounds up") << "bar_giallo" << 48.5 << "Label4"
                                    << "52%";
    QTest::newRow("blue amount") << "bar_blu" << 49.5 << "Label5"
                                 << "50%";
}

void ColourEditingTest::amountLabelsRoundHalfToEven() {
    QFETCH(QString, barName);
    QFETCH(double, value);
    QFETCH(QString, label);
    QFETCH(QString, amount);

    bar(barName)->setValue(value);

    QCOMPARE(text(qPrintable(label)), amount);
}

void ColourEditingTest::noAmountAtAllKeepsTheColour() {
    // The other two bars start at the zero-amount end.
    bar("bar_rosso")->setValue(100);

    QCOMPARE(window->workingState().colore_uno, base_rosso);
    QCOMPARE(text("Label7"), QStringLiteral("(100,0,0)"));
    QCOMPARE((QStringList{text("Label3"), text("Label4"), text("Label5")}),
             (QStringList{"0%", "0%", "0%"}));
    // The handler let go of the guard: the next move edits again.
    bar("bar_blu")->setValue(60);
    QCOMPARE(window->workingState().colore_uno, base_blu);
}

void ColourEditingTest::secondItemEditsOnlyTheSecondColour() {
    loadFixture("dual.gcode");
    pickColourTarget(1);

    setAmounts("bar_rosso", 10, 10, 0);

    QCOMPARE(window->workingState().colore_due, (coloreMYC{50, 50, 0}));
    QCOMPARE(window->workingState().colore_uno, base_rosso);
    QCOMPARE(text("Label7"), QStringLiteral("(100,0,0)"));
    QCOMPARE(text("Label18"), QStringLiteral("(50,50,0)"));
    QCOMPARE(control<ColourPatch>("Colore_2")->colour(), screenColour({50, 50, 0}));

    hover(control<ColourPatch>("Colore_2"));
    QTRY_COMPARE(text("Label1"), QStringLiteral("Colore %  ->  (50,50,0)"));
}

void ColourEditingTest::closingTheListLoadsTheColourIntoTheBars() {
    loadFixture("dual.gcode");
    setAmounts("bar_rosso", 25, 25, 50);
    const coloreMYC primo{25, 25, 50};
    QCOMPARE(window->workingState().colore_uno, primo);

    pickColourTarget(1);
    QCOMPARE(bar("bar_rosso")->value(), 100.0);
    QCOMPARE(bar("bar_giallo")->value(), 0.0);
    QCOMPARE(bar("bar_blu")->value(), 100.0);
    QCOMPARE((QStringList{text("Label3"), text("Label4"), text("Label5")}),
             (QStringList{"0%", "100%", "0%"}));

    pickColourTarget(0);
    QCOMPARE(bar("bar_rosso")->value(), 75.0);
    QCOMPARE(bar("bar_giallo")->value(), 75.0);
    QCOMPARE(bar("bar_blu")->value(), 50.0);
    QCOMPARE((QStringList{text("Label3"), text("Label4"), text("Label5")}),
             (QStringList{"25%", "25%", "50%"}));

    QCOMPARE(window->workingState().colore_uno, primo);
    QCOMPARE(window->workingState().colore_due, base_giallo);
}

void ColourEditingTest::swatchesShowTheStripAtThePosition_data() {
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("swatch");
    QTest::addColumn<coloreMYC>("mix");

    QTest::newRow("start, first") << 0.0 << 1 << coloreMYC{100, 0, 0};
    QTest::newRow("start, last") << 0.0 << 26 << coloreMYC{75, 25, 0};
    QTest::newRow("100, first") << 100.0 << 1 << coloreMYC{0, 100, 0};
    QTest::newRow("100, second") << 100.0 << 2 << coloreMYC{0, 99, 1};
    QTest::newRow("end, last") << 274.0 << 26 << coloreMYC{99, 0, 1};
    QTest::newRow("12.5 counts as 12") << 12.5 << 1 << coloreMYC{88, 12, 0};
}

void ColourEditingTest::swatchesShowTheStripAtThePosition() {
    QFETCH(double, position);
    QFETCH(int, swatch);
    QFETCH(coloreMYC, mix);
    const QByteArray name = "Rectangle" + QByteArray::number(swatch);
    auto* patch = control<ColourPatch>(name.constData());

    control<FloatSlider>("color_bar")->setValue(position);

    QCOMPARE(patch->colour(), screenColour(mix));
    hover(patch);
    QTRY_COMPARE(text("Label17"), QString::fromStdString(swatchHoverText(mix)));
    hover(control<QWidget>("Label15"));
    QTRY_COMPARE(text("Label17"), QStringLiteral("Colori di base"));
}

void ColourEditingTest::arrowsStepRoundedAndStopAtTheEnds_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("backEnabled");
    QTest::addColumn<bool>("onEnabled");

    QTest::newRow("back at the start") << 0.0 << "Button1" << 0.0 << false << true;
    QTest::newRow("back to the start") << 1.0 << "Button1" << 0.0 << false << true;
    QTest::newRow("on to the end") << 273.0 << "Button8" << 274.0 << true << false;
    QTest::newRow("back from 12.5") << 12.5 << "Button1" << 12.0 << true << true;
    QTest::newRow("on from 12.5") << 12.5 << "Button8" << 14.0 << true << true;
}

void ColourEditingTest::arrowsStepRoundedAndStopAtTheEnds() {
    QFETCH(double, from);
    QFETCH(QString, arrow);
    QFETCH(double, to);
    QFETCH(bool, backEnabled);
    QFETCH(bool, onEnabled);
    auto* color_bar = control<FloatSlider>("color_bar");
    color_bar->setValue(from);

    control<QToolButton>(qPrintable(arrow))->click();

    QCOMPARE(color_bar->value(), to);
    QCOMPARE(control<QToolButton>("Button1")->isEnabled(), backEnabled);
    QCOMPARE(control<QToolButton>("Button8")->isEnabled(), onEnabled);
    QCOMPARE(control<ColourPatch>("Rectangle1")->colour(),
             screenColour(spettro[stripPosition(to)]));
}

void ColourEditingTest::doubleClickSetsTheColourBeingEdited_data() {
    QTest::addColumn<int>("edited");
    QTest::addColumn<coloreMYC>("colore_uno");
    QTest::addColumn<coloreMYC>("colore_due");
    QTest::addColumn<QString>("colourLabel");
    QTest::addColumn<QString>("otherLabel");

    const coloreMYC third{48, 52, 0};  // swatch 3 at position 50
    QTest::newRow("first colour") << 0 << third << base_giallo << "Label7"
                                  << "Label18";
    QTest::newRow("second colour") << 1 << base_rosso << third << "Label18"
                                   << "Label7";
}

void ColourEditingTest::doubleClickSetsTheColourBeingEdited() {
    QFETCH(int, edited);
    QFETCH(coloreMYC, colore_uno);
    QFETCH(coloreMYC, colore_due);
    QFETCH(QString, colourLabel);
    QFETCH(QString, otherLabel);
    loadFixture("dual.gcode");
    if (edited != 0) pickColourTarget(edited);
    control<FloatSlider>("color_bar")->setValue(50);
    const QString otherText = text(qPrintable(otherLabel));
    const auto* frames = new FrameCounter(control<QWidget>("Viewport3D1"));

    QTest::mouseDClick(control<ColourPatch>("Rectangle3"), Qt::LeftButton);

    QCOMPARE(window->workingState().colore_uno, colore_uno);
    QCOMPARE(window->workingState().colore_due, colore_due);
    QCOMPARE(control<ColourPatch>("Colore_1")->colour(), screenColour(colore_uno));
    QCOMPARE(control<ColourPatch>("Colore_2")->colour(), screenColour(colore_due));
    QCOMPARE(bar("bar_rosso")->value(), 52.0);
    QCOMPARE(bar("bar_giallo")->value(), 48.0);
    QCOMPARE(bar("bar_blu")->value(), 100.0);
    QCOMPARE((QStringList{text("Label3"), text("Label4"), text("Label5")}),
             (QStringList{"48%", "52%", "0%"}));
    QCOMPARE(text(qPrintable(colourLabel)), QStringLiteral("(48,52,0)"));
    QCOMPARE(text(qPrintable(otherLabel)), otherText);
    QTRY_VERIFY(frames->frames > 0);
}

// Each bar that the swatch moves would, unguarded, mix the colour anew from
// bars that are only partly set.
void ColourEditingTest::barsLoadedFromASwatchDoNotEditIt() {
    const coloreMYC third = spettro[2];
    QList<coloreMYC> seenByBars;
    for (const char* name : {"bar_rosso", "bar_giallo", "bar_blu"})
        connect(bar(name), &FloatSlider::valueChanged, this,
                [&] { seenByBars << window->workingState().colore_uno; });

    QTest::mouseDClick(control<ColourPatch>("Rectangle3"), Qt::LeftButton);

    QCOMPARE(seenByBars, (QList<coloreMYC>{third, third}));
    QCOMPARE(window->workingState().colore_uno, third);
}

void ColourEditingTest::paletteSwitchRepaintsEveryColour_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<Palette>("palette");

    QTest::newRow("to MYC") << "RadioButton1"
                            << "RadioButton2" << Palette::MYC;
    QTest::newRow("back to RYB") << "RadioButton2"
                                 << "RadioButton1" << Palette::RYB;
}

void ColourEditingTest::paletteSwitchRepaintsEveryColour() {
    QFETCH(QString, from);
    QFETCH(QString, radio);
    QFETCH(Palette, palette);
    control<QRadioButton>(qPrintable(from))->click();
    control<FloatSlider>("color_bar")->setValue(50);
    setAmounts("bar_giallo", 10, 10, 0);
    const auto* frames = new FrameCounter(control<QWidget>("Viewport3D1"));

    control<QRadioButton>(qPrintable(radio))->click();

    for (int k = 1; k <= kSwatchCount; ++k) {
        const QByteArray name = "Rectangle" + QByteArray::number(k);
        QCOMPARE(control<ColourPatch>(name.constData())->colour(),
                 screenColour(spettro[49 + k], palette));
    }
    QCOMPARE(control<ColourPatch>("rosso")->colour(), screenColour(base_rosso, palette));
    QCOMPARE(control<ColourPatch>("giallo")->colour(), screenColour(base_giallo, palette));
    QCOMPARE(control<ColourPatch>("blu")->colour(), screenColour(base_blu, palette));
    QCOMPARE(control<ColourPatch>("Colore_1")->colour(), screenColour({50, 50, 0}, palette));
    QCOMPARE(control<ColourPatch>("Colore_2")->colour(), screenColour(base_giallo, palette));
    QTRY_VERIFY(frames->frames > 0);
}

int main(int argc, char* argv[]) { return runWindowTest<ColourEditingTest>(argc, argv); }

#include "colour_editing_test.moc"
