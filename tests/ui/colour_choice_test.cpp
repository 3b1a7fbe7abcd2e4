#include <QAction>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "colour/colour_match.h"
#include "colour/mixing.h"
#include "colour/strip.h"
#include "ui/colour_patch.h"
#include "ui/drop_down_list.h"
#include "ui/filament_settings.h"
#include "ui/float_slider.h"
#include "ui/user_settings.h"
#include "window_test.h"

using namespace velmira;

Q_DECLARE_METATYPE(velmira::coloreMYC)

namespace {

QColor screenColour(const coloreMYC& mix, const Palette& palette) {
    return QColor::fromRgba(MYCToAlphaColor(mix, palette));
}

QColor qColour(const coloreRGB& colour) { return QColor(colour.R, colour.G, colour.B); }

const QColor kWhite(0xff, 0xff, 0xff);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kRed(0xe0, 0x20, 0x20);
const Palette kWhiteBlackRed =
    Palette::own({coloreRGB{0xff, 0xff, 0xff}, {0x00, 0x00, 0x00}, {0xe0, 0x20, 0x20}});

}  // namespace

// "Scegli colore..." and "Filamenti..." on the working colours, answered
// through the scripted dialogs.
class ColourChoiceTest : public WindowTest {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chosenColourSetsTheBarsToTheNearestMix_data();
    void chosenColourSetsTheBarsToTheNearestMix();
    void cancelledColourChangesNothing();
    void secondColourOfAOneToolFileKeepsTheBarsOnTheFirst();
    void tooltipTellsOutOfReachAndGoesWithTheColour();
    void filamentsSelectTheOwnPaletteEverywhere();
    void filamentsAreKeptForTheNextSession();
    void cancelledFilamentChangesNothing();
    void radioButtonsLeaveTheOwnPalette_data();
    void radioButtonsLeaveTheOwnPalette();

  private:
    QAction* action(const char* patch, const QString& text) const;
    void chooseFilaments(const QColor& first, const QColor& second, const QColor& third);
    void checkPaletteShown(const Palette& palette);
    QString tip(const char* patch) const { return control<ColourPatch>(patch)->toolTip(); }

    QTemporaryDir settingsFolder_;
};

void ColourChoiceTest::initTestCase() {
    QVERIFY(settingsFolder_.isValid());
    // The user's own settings stay out of reach.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
}

void ColourChoiceTest::init() {
    userSettings().clear();
    openWindow();
}

void ColourChoiceTest::cleanup() { closeWindow(); }

QAction* ColourChoiceTest::action(const char* patch, const QString& text) const {
    for (QAction* found : control<ColourPatch>(patch)->actions())
        if (found->text() == text) return found;
    qFatal("no action %s on %s", qPrintable(text), patch);
}

void ColourChoiceTest::chooseFilaments(const QColor& first, const QColor& second,
                                       const QColor& third) {
    dialogs->colourAnswers = {first, second, third};
    action("Colore_1", QStringLiteral("Filamenti..."))->trigger();
    QVERIFY(dialogs->colourAnswers.isEmpty());
}

// Every colour on screen in `palette`: boxes, strip and working colours.
void ColourChoiceTest::checkPaletteShown(const Palette& palette) {
    QCOMPARE(control<ColourPatch>("rosso")->colour(), screenColour(base_rosso, palette));
    QCOMPARE(control<ColourPatch>("giallo")->colour(), screenColour(base_giallo, palette));
    QCOMPARE(control<ColourPatch>("blu")->colour(), screenColour(base_blu, palette));
    for (int k = 1; k <= kSwatchCount; ++k) {
        const QByteArray name = "Rectangle" + QByteArray::number(k);
        QCOMPARE(control<ColourPatch>(name.constData())->colour(),
                 screenColour(spettro[k - 1], palette));
    }
    QCOMPARE(control<ColourPatch>("Colore_1")->colour(),
             screenColour(window->workingState().colore_uno, palette));
    QCOMPARE(control<ColourPatch>("Colore_2")->colour(),
             screenColour(window->workingState().colore_due, palette));
}

void ColourChoiceTest::chosenColourSetsTheBarsToTheNearestMix_data() {
    QTest::addColumn<QString>("patch");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("workingColour");

    QTest::newRow("menu of colour 1") << "Colore_1" << false << 0;
    QTest::newRow("double-click on colour 1") << "Colore_1" << true << 0;
    QTest::newRow("menu of colour 2") << "Colore_2" << false << 1;
    QTest::newRow("double-click on colour 2") << "Colore_2" << true << 1;
}

void ColourChoiceTest::chosenColourSetsTheBarsToTheNearestMix() {
    QFETCH(QString, patch);
    QFETCH(bool, doubleClick);
    QFETCH(int, workingColour);
    loadFixture("dual.gcode");
    const coloreMYC before =
        workingColour == 0 ? window->workingState().colore_uno : window->workingState().colore_due;
    const auto* frames = new FrameCounter(control<QWidget>("Viewport3D1"));
    dialogs->colourAnswers = {QColor(0xff, 0x80, 0x00)};

    auto* box = control<ColourPatch>(qPrintable(patch));
    if (doubleClick)
        QTest::mouseDClick(box, Qt::LeftButton);
    else
        action(qPrintable(patch), QStringLiteral("Scegli colore..."))->trigger();

    // The dialog opens on the working colour as the screen shows it.
    QCOMPARE(dialogs->colourInitials, QList<QColor>{screenColour(before, Palette::RYB)});
    QCOMPARE(dialogs->colourTitles, QStringList{QStringLiteral("Scegli colore")});
    const coloreMYC mix{56, 44, 0};
    const WorkingState& state = window->workingState();
    QCOMPARE(workingColour == 0 ? state.colore_uno : state.colore_due, mix);
    QCOMPARE(workingColour == 0 ? state.colore_due : state.colore_uno,
             workingColour == 0 ? base_giallo : base_rosso);
    QCOMPARE(control<DropDownList>("ComboColore")->currentIndex(), workingColour);
    QCOMPARE(control<FloatSlider>("bar_rosso")->value(), 44.0);
    QCOMPARE(control<FloatSlider>("bar_giallo")->value(), 56.0);
    QCOMPARE(control<FloatSlider>("bar_blu")->value(), 100.0);
    QCOMPARE(box->colour(), screenColour(mix, Palette::RYB));
    QCOMPARE(box->toolTip(), QStringLiteral("#ff8000 -> 56,44,0 (#ff903f, dE 4.6)"));
    QTRY_VERIFY(frames->frames > 0);
}

void ColourChoiceTest::cancelledColourChangesNothing() {
    QTest::mouseDClick(control<ColourPatch>("Colore_1"), Qt::LeftButton);
    QCOMPARE(dialogs->colourTitles.size(), 1);
    QCOMPARE(window->workingState().colore_uno, base_rosso);
    QCOMPARE(control<FloatSlider>("bar_rosso")->value(), 0.0);
    QCOMPARE(tip("Colore_1"), QString());
}

// A file with one tool lists only the first colour for the bars.
void ColourChoiceTest::secondColourOfAOneToolFileKeepsTheBarsOnTheFirst() {
    loadFixture("vase.gcode");
    dialogs->colourAnswers = {QColor(0xff, 0x80, 0x00)};
    QTest::mouseDClick(control<ColourPatch>("Colore_2"), Qt::LeftButton);
    QCOMPARE(window->workingState().colore_due, (coloreMYC{56, 44, 0}));
    QCOMPARE(window->workingState().colore_uno, base_rosso);
    QCOMPARE(control<DropDownList>("ComboColore")->currentIndex(), 0);
    QCOMPARE(control<FloatSlider>("bar_rosso")->value(), 0.0);
    QCOMPARE(tip("Colore_2"), QStringLiteral("#ff8000 -> 56,44,0 (#ff903f, dE 4.6)"));
}

void ColourChoiceTest::tooltipTellsOutOfReachAndGoesWithTheColour() {
    chooseFilaments(kWhite, kBlack, kRed);
    dialogs->colourAnswers = {QColor(0x00, 0x00, 0xff), QColor(0x80, 0x80, 0x80)};

    action("Colore_1", QStringLiteral("Scegli colore..."))->trigger();
    const ColourMatch blue = MixMatcher(kWhiteBlackRed).nearest({0, 0, 255});
    QVERIFY(outOfReach(blue));
    QCOMPARE(tip("Colore_1"),
             QString::fromStdString(matchText(blue) + "\n" + outOfReachText(blue)));
    QCOMPARE(window->workingState().colore_uno, blue.mix);

    // Grey lies between white and black filament.
    action("Colore_2", QStringLiteral("Scegli colore..."))->trigger();
    QCOMPARE(window->workingState().colore_due, (coloreMYC{50, 50, 0}));
    QCOMPARE(tip("Colore_2"), QStringLiteral("#808080 -> 50,50,0 (#808080, dE 0.0)"));
    QCOMPARE(tip("Colore_1"),
             QString::fromStdString(matchText(blue) + "\n" + outOfReachText(blue)));

    // The bars edit colour 2 now; the tip goes once its colour is another.
    control<FloatSlider>("bar_blu")->setValue(50);
    QCOMPARE(tip("Colore_2"), QString());
    QVERIFY(!tip("Colore_1").isEmpty());
    // In another palette the colour reached is another too.
    control<QRadioButton>("RadioButton2")->click();
    QCOMPARE(tip("Colore_1"), QString());
}

void ColourChoiceTest::filamentsSelectTheOwnPaletteEverywhere() {
    control<FloatSlider>("color_bar")->setValue(0);
    const auto* frames = new FrameCounter(control<QWidget>("Viewport3D1"));

    chooseFilaments(kWhite, kBlack, kRed);

    // Until any are kept, the dialogs offer the RYB palette's three colours.
    QCOMPARE(dialogs->colourInitials, (QList<QColor>{qColour(MYCToRGB(base_rosso, Palette::RYB)),
                                                     qColour(MYCToRGB(base_giallo, Palette::RYB)),
                                                     qColour(MYCToRGB(base_blu, Palette::RYB))}));
    QCOMPARE(dialogs->colourTitles, (QStringList{"Filamento 1", "Filamento 2", "Filamento 3"}));
    QVERIFY(!control<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(!control<QRadioButton>("RadioButton2")->isChecked());
    checkPaletteShown(kWhiteBlackRed);
    QCOMPARE(control<ColourPatch>("rosso")->colour(), kWhite);
    QTRY_VERIFY(frames->frames > 0);
}

void ColourChoiceTest::filamentsAreKeptForTheNextSession() {
    chooseFilaments(kWhite, kBlack, kRed);
    closeWindow();
    openWindow();

    // A new session starts in RYB, with the filaments offered again.
    QVERIFY(control<QRadioButton>("RadioButton1")->isChecked());
    QCOMPARE(storedFilaments(), kWhiteBlackRed.filaments());
    dialogs->colourAnswers = {kBlack, kBlack, kBlack};
    action("Colore_2", QStringLiteral("Filamenti..."))->trigger();
    QCOMPARE(dialogs->colourInitials, (QList<QColor>{kWhite, kBlack, kRed}));
}

// All three or nothing: the palette and the settings stay as they were.
void ColourChoiceTest::cancelledFilamentChangesNothing() {
    chooseFilaments(kWhite, kBlack, kRed);
    dialogs->colourAnswers = {QColor(0x10, 0x20, 0x30), QColor(0x40, 0x50, 0x60)};
    action("Colore_1", QStringLiteral("Filamenti..."))->trigger();
    QCOMPARE(dialogs->colourTitles.size(), 6);
    QCOMPARE(storedFilaments(), kWhiteBlackRed.filaments());
    checkPaletteShown(kWhiteBlackRed);

    control<QRadioButton>("RadioButton2")->click();
    dialogs->colourAnswers = {QColor(0x10, 0x20, 0x30)};
    action("Colore_1", QStringLiteral("Filamenti..."))->trigger();
    QVERIFY(control<QRadioButton>("RadioButton2")->isChecked());
    checkPaletteShown(Palette::MYC);
}

void ColourChoiceTest::radioButtonsLeaveTheOwnPalette_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("ryb");

    QTest::newRow("RYB") << "RadioButton1" << true;
    QTest::newRow("MYC") << "RadioButton2" << false;
}

void ColourChoiceTest::radioButtonsLeaveTheOwnPalette() {
    QFETCH(QString, radio);
    QFETCH(bool, ryb);
    control<FloatSlider>("color_bar")->setValue(0);
    chooseFilaments(kWhite, kBlack, kRed);
    const auto* frames = new FrameCounter(control<QWidget>("Viewport3D1"));

    control<QRadioButton>(qPrintable(radio))->click();

    QVERIFY(control<QRadioButton>(qPrintable(radio))->isChecked());
    checkPaletteShown(ryb ? Palette::RYB : Palette::MYC);
    QTRY_VERIFY(frames->frames > 0);
    // The buttons stay exclusive.
    control<QRadioButton>(ryb ? "RadioButton2" : "RadioButton1")->click();
    QVERIFY(!control<QRadioButton>(qPrintable(radio))->isChecked());
}

int main(int argc, char* argv[]) { return runWindowTest<ColourChoiceTest>(argc, argv); }

#include "colour_choice_test.moc"
