#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "colour/colour_editor.h"
#include "ui/drop_down_list.h"
#include "ui/float_slider.h"
#include "ui/layer_bar.h"
#include "window_test.h"

using namespace velmira;

// The layer range, the mode and the gradient tool, driven through the
// window's own bars, boxes and check box on dual.gcode (layers 0 to 59, two
// tools).
class RangeEditorTest : public WindowTest {
    Q_OBJECT

  private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void barsKeepTheStartBelowTheEnd_data();
    void barsKeepTheStartBelowTheEnd();
    void typedPairsReachTheBarsOnlyInOrder_data();
    void typedPairsReachTheBarsOnlyInOrder();
    void endTypedKeyByKeyMovesOnceInOrder();
    void refusedTextIsFramedUntilTheRangeTakesIt();
    void barsAndBoxesTellTheHeightOfTheirLayer();
    void gradientModeSwitchesTheChoices_data();
    void gradientModeSwitchesTheChoices();
    void gradientModeShowsColourOneAgain();
    void loadingLeavesGradientMode();
    void viewFollowsEveryChange_data();
    void viewFollowsEveryChange();

  private:
    FloatSlider* bar(const QString& name) const { return control<FloatSlider>(qPrintable(name)); }
    // The ranges as "start..end": what the bars show and what the boxes read.
    QString barsShow() const;
    QString boxesRead() const;
    void setRangeByBars(int da, int A);
    void type(QLineEdit* box, const QString& keys);
};

// What a bar or a taken box tells of its layer. In dual.gcode layer n
// prints at Z 0.3 + 0.2 n.
QString heightHint(int layer, double z) {
    return QStringLiteral("Layer %1: Z %2 mm").arg(layer).arg(QLocale().toString(z, 'f', 2));
}

QString RangeEditorTest::barsShow() const {
    return QStringLiteral("%1..%2").arg(layerShown(*bar("bar_da"))).arg(layerShown(*bar("bar_A")));
}

QString RangeEditorTest::boxesRead() const {
    return control<QLineEdit>("Edit2")->text() + ".." + control<QLineEdit>("Edit3")->text();
}

// The end first: from the loaded range 0..59 every start below it is then taken as is.
void RangeEditorTest::setRangeByBars(int da, int A) {
    showLayer(*bar("bar_A"), A);
    showLayer(*bar("bar_da"), da);
    QCOMPARE(boxesRead(), QStringLiteral("%1..%2").arg(da).arg(A));
}

// Replaces the whole text key by key; no keys clears it.
void RangeEditorTest::type(QLineEdit* box, const QString& keys) {
    box->selectAll();
    if (keys.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, keys);
}

void RangeEditorTest::barsKeepTheStartBelowTheEnd_data() {
    QTest::addColumn<QStringList>("moves");  // bar:layer, in order
    QTest::addColumn<QString>("range");

    QTest::newRow("start onto the end") << QStringList{"bar_A:20", "bar_da:20"} << "20..21";
    QTest::newRow("start past the end") << QStringList{"bar_A:20", "bar_da:30"} << "30..31";
    QTest::newRow("start to its top") << QStringList{"bar_A:20", "bar_da:58"} << "58..59";
    QTest::newRow("end onto the start") << QStringList{"bar_da:10", "bar_A:10"} << "9..10";
    QTest::newRow("end below the start") << QStringList{"bar_da:10", "bar_A:4"} << "3..4";
    QTest::newRow("end to layer 0") << QStringList{"bar_da:10", "bar_A:0"} << "0..1";
    QTest::newRow("half-way rounds to even, down") << QStringList{"bar_da:2.5"} << "2..59";
    QTest::newRow("half-way rounds to even, up") << QStringList{"bar_da:3.5"} << "4..59";
}

void RangeEditorTest::barsKeepTheStartBelowTheEnd() {
    QFETCH(QStringList, moves);
    QFETCH(QString, range);
    loadFixture("dual.gcode");

    for (const QString& move : moves)
        showLayer(*bar(move.section(':', 0, 0)), move.section(':', 1).toDouble());

    QCOMPARE(barsShow(), range);
    QCOMPARE(boxesRead(), range);
}

void RangeEditorTest::typedPairsReachTheBarsOnlyInOrder_data() {
    QTest::addColumn<int>("da");  // the range before typing
    QTest::addColumn<int>("A");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("bars");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("tip");  // on the typed box: its mark, or its layer's height

    const QString inOrder = QStringLiteral("Da deve essere minore di A");
    QTest::newRow("start above the end") << 0 << 5 << "Edit2"
                                         << "7"
                                         << "0..5"
                                         << "7..5" << inOrder;
    QTest::newRow("start below the end") << 0 << 5 << "Edit2"
                                         << "3"
                                         << "3..5"
                                         << "3..5" << heightHint(3, 0.9);
    QTest::newRow("end onto the start") << 3 << 5 << "Edit3"
                                        << "3"
                                        << "3..5"
                                        << "3..3" << inOrder;
    QTest::newRow("negative start") << 10 << 20 << "Edit2"
                                    << "-4"
                                    << "0..20"
                                    << "0..20" << heightHint(0, 0.3);
    QTest::newRow("end above the last layer") << 10 << 20 << "Edit3"
                                              << "75"
                                              << "10..59"
                                              << "10..59" << heightHint(59, 12.1);
    QTest::newRow("cleared start") << 3 << 5 << "Edit2"
                                   << ""
                                   << "3..5"
                                   << "..5"
                                   << "'' is not a valid integer value";
    QTest::newRow("letter") << 3 << 5 << "Edit3"
                            << "x"
                            << "3..5"
                            << "3..x"
                            << "'x' is not a valid integer value";
    QTest::newRow("decimal") << 3 << 5 << "Edit3"
                             << "7.5"
                             << "3..7"
                             << "3..7.5"
                             << "'7.5' is not a valid integer value";
}

void RangeEditorTest::typedPairsReachTheBarsOnlyInOrder() {
    QFETCH(int, da);
    QFETCH(int, A);
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, bars);
    QFETCH(QString, boxes);
    QFETCH(QString, tip);
    loadFixture("dual.gcode");
    setRangeByBars(da, A);

    auto* typedBox = control<QLineEdit>(qPrintable(box));
    type(typedBox, keys);

    QCOMPARE(barsShow(), bars);
    QCOMPARE(boxesRead(), boxes);
    QCOMPARE(typedBox->toolTip(), tip);
}

void RangeEditorTest::endTypedKeyByKeyMovesOnceInOrder() {
    loadFixture("dual.gcode");
    setRangeByBars(12, 20);
    auto* Edit3 = control<QLineEdit>("Edit3");

    type(Edit3, QStringLiteral("3"));
    QCOMPARE(barsShow(), QStringLiteral("12..20"));
    QVERIFY(!Edit3->toolTip().isEmpty());

    QTest::keyClick(Edit3, Qt::Key_0);
    QCOMPARE(barsShow(), QStringLiteral("12..30"));
    QCOMPARE(boxesRead(), QStringLiteral("12..30"));
    QCOMPARE(Edit3->toolTip(), heightHint(30, 6.3));
}

// The mark says what is wrong where it is wrong, and goes as soon as the
// range takes the text, here through the other box.
void RangeEditorTest::refusedTextIsFramedUntilTheRangeTakesIt() {
    loadFixture("dual.gcode");
    setRangeByBars(0, 5);
    auto* Edit2 = control<QLineEdit>("Edit2");
    const auto frameColour = [Edit2] {
        const QImage look = Edit2->grab().toImage();
        return look.pixelColor(0, look.height() / 2);
    };

    type(Edit2, QStringLiteral("7"));
    QCOMPARE(frameColour(), QColor(Qt::red));

    type(control<QLineEdit>("Edit3"), QStringLiteral("9"));
    QCOMPARE(barsShow(), QStringLiteral("7..9"));
    QCOMPARE(Edit2->toolTip(), heightHint(7, 1.7));
    QVERIFY(frameColour() != QColor(Qt::red));
}

// A range in layers is easier to pick knowing where on the print it lies.
void RangeEditorTest::barsAndBoxesTellTheHeightOfTheirLayer() {
    QVERIFY(bar("bar_da")->toolTip().isEmpty());
    loadFixture("dual.gcode");
    setRangeByBars(10, 52);
    QCOMPARE(bar("bar_da")->toolTip(), heightHint(10, 2.3));
    QCOMPARE(bar("bar_A")->toolTip(), heightHint(52, 10.7));
    QCOMPARE(control<QLineEdit>("Edit2")->toolTip(), heightHint(10, 2.3));
    QCOMPARE(control<QLineEdit>("Edit3")->toolTip(), heightHint(52, 10.7));

    // A refused box says why instead; its bar still tells its layer.
    type(control<QLineEdit>("Edit2"), QStringLiteral("x"));
    QCOMPARE(control<QLineEdit>("Edit2")->toolTip(),
             QStringLiteral("'x' is not a valid integer value"));
    QCOMPARE(bar("bar_da")->toolTip(), heightHint(10, 2.3));
}

void RangeEditorTest::gradientModeSwitchesTheChoices_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("solidTargets");

    QTest::newRow("two tools") << "dual.gcode" << QStringList{"Estrusore 1", "Estrusore 2"};
    QTest::newRow("one tool") << "raft.gcode" << QStringList{"Estrusore 1"};
}

void RangeEditorTest::gradientModeSwitchesTheChoices() {
    QFETCH(QString, fixture);
    QFETCH(QStringList, solidTargets);
    loadFixture(qPrintable(fixture));
    auto* Check_gradiente = control<QCheckBox>("Check_gradiente");
    auto* ComboColore = control<QComboBox>("ComboColore");
    auto* Combo_estrusore = control<QComboBox>("Combo_estrusore");
    const auto items = [ComboColore] {
        QStringList texts;
        for (int i = 0; i < ComboColore->count(); ++i) texts << ComboColore->itemText(i);
        return texts;
    };

    QTest::mouseClick(Check_gradiente, Qt::LeftButton);
    QVERIFY(Check_gradiente->isChecked());
    QVERIFY(Combo_estrusore->isEnabled());
    QCOMPARE(items(), (QStringList{"Colore 1", "Colore 2"}));
    QCOMPARE(ComboColore->currentIndex(), 0);
    QCOMPARE(Combo_estrusore->currentIndex(), 0);

    Combo_estrusore->setCurrentIndex(Combo_estrusore->count() - 1);
    ComboColore->setCurrentIndex(1);
    QTest::mouseClick(Check_gradiente, Qt::LeftButton);
    QVERIFY(!Combo_estrusore->isEnabled());
    QCOMPARE(items(), solidTargets);
    QCOMPARE(ComboColore->currentIndex(), 0);
    QCOMPARE(Combo_estrusore->currentIndex(), 0);
}

// The editor may have been showing colour 2; either mode starts on colour 1.
void RangeEditorTest::gradientModeShowsColourOneAgain() {
    loadFixture("dual.gcode");
    control<QComboBox>("ComboColore")->setCurrentIndex(1);
    auto* bar_rosso = control<FloatSlider>("bar_rosso");
    bar_rosso->setValue(50);

    QTest::mouseClick(control<QCheckBox>("Check_gradiente"), Qt::LeftButton);

    const BarValues colourOne = barsFromMix(window->workingState().colore_uno);
    QCOMPARE(bar_rosso->value(), double(colourOne.rosso));
    QCOMPARE(control<FloatSlider>("bar_giallo")->value(), double(colourOne.giallo));
    QCOMPARE(control<FloatSlider>("bar_blu")->value(), double(colourOne.blu));
}

void RangeEditorTest::loadingLeavesGradientMode() {
    loadFixture("dual.gcode");
    QTest::mouseClick(control<QCheckBox>("Check_gradiente"), Qt::LeftButton);

    loadFixture("raft.gcode");

    auto* ComboColore = control<QComboBox>("ComboColore");
    QCOMPARE(ComboColore->count(), 1);
    QCOMPARE(ComboColore->itemText(0), QStringLiteral("Estrusore 1"));
    QVERIFY(!control<QCheckBox>("Check_gradiente")->isChecked());
    QVERIFY(!control<QComboBox>("Combo_estrusore")->isEnabled());
    QCOMPARE(control<QComboBox>("Combo_estrusore")->count(), 1);
}

void RangeEditorTest::viewFollowsEveryChange_data() {
    QTest::addColumn<QString>("change");

    for (const char* change : {"bar_da", "bar_A", "Edit2", "Edit3", "Check_gradiente",
                               "tool list closed", "tool by wheel"})
        QTest::newRow(change) << change;
}

void RangeEditorTest::viewFollowsEveryChange() {
    QFETCH(QString, change);
    loadFixture("dual.gcode");
    QTest::mouseClick(control<QCheckBox>("Check_gradiente"), Qt::LeftButton);
    auto* Combo_estrusore = control<DropDownList>("Combo_estrusore");
    if (change == "tool list closed") Combo_estrusore->showPopup();
    const auto* frames = new FrameCounter(control<QWidget>("Viewport3D1"));

    if (change == "bar_da" || change == "bar_A") showLayer(*bar(change), 30);
    if (change == "Edit2" || change == "Edit3") type(control<QLineEdit>(qPrintable(change)), "30");
    if (change == "Check_gradiente")
        QTest::mouseClick(control<QCheckBox>("Check_gradiente"), Qt::LeftButton);
    if (change == "tool list closed") Combo_estrusore->hidePopup();
    if (change == "tool by wheel") Combo_estrusore->setCurrentIndex(1);

    QTRY_VERIFY(frames->frames > 0);
}

int main(int argc, char* argv[]) { return runWindowTest<RangeEditorTest>(argc, argv); }

#include "range_editor_test.moc"
