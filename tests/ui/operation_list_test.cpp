#include "operations/operation_list.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <charconv>
#include <sstream>
#include <vector>

#include "cli/run_cli.h"
#include "colour/colour_editor.h"
#include "gcode/reader.h"
#include "gcode/writer.h"
#include "preview/gl/toolpath_view.h"
#include "ui/float_slider.h"
#include "ui/layer_bar.h"
#include "window_test.h"

using namespace velmira;

namespace {

// The working colours stay at their start values, red to yellow, so step s
// of a gradient is the mix (100 - s, s, 0).
coloreMYC step(double s) { return {100 - s, s, 0}; }

// The same file without the window, for the core to do the same actions on.
WorkingState loadedByTheCore() {
    WorkingState state;
    openToolpath(state, carica_gcode(fixturePath(QStringLiteral("dual.gcode")).toStdString()));
    return state;
}

std::vector<coloreMYC> coloursOf(const Toolpath& toolpath) {
    std::vector<coloreMYC> colours;
    for (const Punto& p : toolpath.punti) colours.push_back(p.colore);
    return colours;
}

}  // namespace

// The operation list driven through its buttons and lines on dual.gcode
// (layers 0 to 59, both tools in every layer).
class OperationListTest : public WindowTest {
    Q_OBJECT

  private slots:
    void init();
    void cleanup() { closeWindow(); }

    void addAppendsANumberedEntry();
    void removeRenumbersTheLinesAfter_data();
    void removeRenumbersTheLinesAfter();
    void removingTheOnlyEntryDisablesSaving();
    void laterEntryWinsTheOverlapAndRemovingItGivesItBack();
    void modifyOfAnUnchangedEntryKeepsItsColours();
    void removeIgnoresTheBoxes();
    void linesTellTheirRangesInTheirTooltips();
    void clearPutsEveryStartColourBack();
    void actionsWithARefusedRangeChangeNothing_data();
    void actionsWithARefusedRangeChangeNothing();
    void loadBackRestoresTheEditor();
    void clickBelowTheLinesDoesNothing();
    void keysLoadBackTheLineTheyReach();
    void savedGradientIsWhatTheCoreWrites();
    void viewShowsClearedColoursAtOnce();
    void savedListLoadsBackAsItWas();
    void savedListIsWhatTheBatchToolSaves();
    void copyAfterChangesIsTheBatchToolsFromTheSavedList();
    void colouredCopyOpensInItsColoursAndTakesMore();
    void recipeRangesSurviveTheWindow();
    void listFailingToLoadChangesNothing_data();
    void listFailingToLoadChangesNothing();
    void listActionsHaveShortcuts();
    void addNamesTheBoxThatLacksANumber_data();
    void addNamesTheBoxThatLacksANumber();
    void anotherFileStartsWithNothingToSave();
    void anotherFileTakesTheListAsALoadedListWhenAsked();
    void anotherFileThatCannotTakeTheListChangesNothing_data();
    void anotherFileThatCannotTakeTheListChangesNothing();

  private:
    const WorkingState& state() const { return window->workingState(); }
    // Sets the editor as the user does and presses Aggiungi.
    void add(int da, int A, bool gradient, int tool);
    void setRange(int da, int A);
    void setGradient(bool on);
    void clickLine(int line);
    void click(const char* button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    QStringList lines() const;
    // Whether every point of `tool` on `layer` has `mix`; there must be some.
    bool layerHas(std::int32_t layer, int tool, const coloreMYC& mix) const;
    bool allAtStartColours() const;
    void verifyButtons(bool modifyAndRemove, bool clearAndSave);
    // Three operations of both kinds on both tools, one with a colour of fractions.
    void addThree();
    QByteArray savedGcode(const QString& fileName);
    QTemporaryDir folder;
};

void OperationListTest::init() {
    openWindow();
    loadFixture("dual.gcode");
}

void OperationListTest::add(int da, int A, bool gradient, int tool) {
    setGradient(gradient);
    control<QComboBox>(gradient ? "Combo_estrusore" : "ComboColore")->setCurrentIndex(tool);
    setRange(da, A);
    click("Aggiungi");
}

// The end first, so that the start always fits below it.
void OperationListTest::setRange(int da, int A) {
    showLayer(*control<FloatSlider>("bar_A"), A);
    showLayer(*control<FloatSlider>("bar_da"), da);
}

void OperationListTest::setGradient(bool on) {
    auto* check = control<QCheckBox>("Check_gradiente");
    if (check->isChecked() != on) QTest::mouseClick(check, Qt::LeftButton);
}

void OperationListTest::clickLine(int line) {
    auto* list = control<QListWidget>("list_operazioni");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(line)).center());
}

QStringList OperationListTest::lines() const {
    const auto* list = control<QListWidget>("list_operazioni");
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

bool OperationListTest::layerHas(std::int32_t layer, int tool, const coloreMYC& mix) const {
    bool found = false;
    for (const Punto& p : state().toolpath.punti) {
        if (p.Layer != layer || p.estrusore != tool) continue;
        if (p.colore != mix) return false;
        found = true;
    }
    return found;
}

bool OperationListTest::allAtStartColours() const {
    for (const Punto& p : state().toolpath.punti)
        if (p.colore != startColour(p.estrusore)) return false;
    return true;
}

void OperationListTest::verifyButtons(bool modifyAndRemove, bool clearAndSave) {
    QCOMPARE(control<QPushButton>("Modifica")->isEnabled(), modifyAndRemove);
    QCOMPARE(control<QPushButton>("rimuovi")->isEnabled(), modifyAndRemove);
    QCOMPARE(control<QPushButton>("svuota")->isEnabled(), clearAndSave);
    QCOMPARE(control<QPushButton>("Salva")->isEnabled(), clearAndSave);
    QVERIFY(control<QListWidget>("list_operazioni")->selectedItems().isEmpty());
}

void OperationListTest::addAppendsANumberedEntry() {
    const auto* painted = new PaintedTexts(control<QLabel>("Label16"));
    add(1, 5, true, 0);
    add(10, 15, false, 1);
    clickLine(0);

    add(20, 25, true, 1);

    QCOMPARE(lines(), (QStringList{"Operazione 1", "Operazione 2", "Operazione 3"}));
    QCOMPARE(state().operazioni.size(), std::size_t{3});
    const operazione& added = state().operazioni.back();
    QCOMPARE(added.layer_inizio, 20);
    QCOMPARE(added.Layer_fine, 25);
    QVERIFY(added.checkGradiente);
    QCOMPARE(int(added.comboestrusore), 1);
    verifyButtons(false, true);
    QVERIFY(painted->texts.contains(QStringLiteral("ATTENDI...")));
    QVERIFY(control<QLabel>("Label16")->isHidden());
}

void OperationListTest::removeRenumbersTheLinesAfter_data() {
    QTest::addColumn<int>("removed");
    QTest::addColumn<QList<int>>("startsLeft");

    QTest::newRow("first") << 0 << QList<int>{10, 20};
    QTest::newRow("middle") << 1 << QList<int>{1, 20};
    QTest::newRow("last") << 2 << QList<int>{1, 10};
}

void OperationListTest::removeRenumbersTheLinesAfter() {
    QFETCH(int, removed);
    QFETCH(QList<int>, startsLeft);
    for (int da : {1, 10, 20}) add(da, da + 5, true, 0);

    clickLine(removed);
    click("rimuovi");

    QCOMPARE(lines(), (QStringList{"Operazione 1", "Operazione 2"}));
    QList<int> starts;
    for (const operazione& e : state().operazioni) starts << e.layer_inizio;
    QCOMPARE(starts, startsLeft);
    const int gone = QList<int>{1, 10, 20}[removed];
    QVERIFY(layerHas(gone + 3, 0, base_rosso));
    verifyButtons(false, true);
}

void OperationListTest::removingTheOnlyEntryDisablesSaving() {
    add(5, 20, true, 0);

    clickLine(0);
    click("rimuovi");

    QVERIFY(lines().isEmpty());
    QVERIFY(state().operazioni.empty());
    QVERIFY(allAtStartColours());
    verifyButtons(false, false);
}

void OperationListTest::laterEntryWinsTheOverlapAndRemovingItGivesItBack() {
    add(10, 30, true, 0);
    add(20, 40, true, 0);
    // Add takes the gradient one layer past the range: 21 layers, 20 to 41.
    QVERIFY(layerHas(22, 0, step(10)));

    clickLine(1);
    click("rimuovi");

    WorkingState expected = loadedByTheCore();
    aggiungi(expected,
             operazioneScelta(expected,
                              {.comboestrusore = 0, .checkGradiente = true, .range = {10, 30}}));
    QVERIFY(coloursOf(state().toolpath) == coloursOf(expected.toolpath));
    QVERIFY(layerHas(40, 0, base_rosso));
}

// Modifica of an entry left as it was changes no colour: the list is the
// same, and so is what it prints.
void OperationListTest::modifyOfAnUnchangedEntryKeepsItsColours() {
    add(0, 4, true, 0);
    add(10, 20, true, 1);
    add(10, 20, false, 0);
    const std::vector<coloreMYC> added = coloursOf(state().toolpath);
    for (int layer = 0; layer <= 4; ++layer)
        QVERIFY2(layerHas(layer, 0, step(20 * layer)), qPrintable(QString::number(layer)));

    for (int line : {0, 2}) {
        clickLine(line);
        click("Modifica");
    }

    QVERIFY(coloursOf(state().toolpath) == added);
    QVERIFY(layerHas(15, 1, step(45)));
    QCOMPARE(lines(), (QStringList{"Operazione 1", "Operazione 2", "Operazione 3"}));
    verifyButtons(false, true);
}

// Rimuovi takes away the entry the line stands for, whatever the boxes hold.
void OperationListTest::removeIgnoresTheBoxes() {
    add(5, 20, true, 0);
    clickLine(0);
    auto* edit = control<QLineEdit>("Edit2");
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("x"));

    click("rimuovi");

    QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
    QVERIFY(state().operazioni.empty());
    QVERIFY(allAtStartColours());
}

// Each line's tooltip says the range as given and the layers it paints.
void OperationListTest::linesTellTheirRangesInTheirTooltips() {
    add(5, 20, true, 0);
    QCOMPARE(control<QListWidget>("list_operazioni")->item(0)->toolTip(),
             QStringLiteral("5-20: layers 5-20"));
}

void OperationListTest::clearPutsEveryStartColourBack() {
    add(0, 30, true, 0);
    add(10, 40, true, 1);
    clickLine(0);
    setRange(0, 10);
    click("Modifica");  // leaves layers 11 to 30 outside every entry's range

    click("svuota");

    QVERIFY(allAtStartColours());
    QVERIFY(lines().isEmpty());
    QVERIFY(state().operazioni.empty());
    verifyButtons(false, false);
}

// A range a box marks as refused is refused by the actions too, with the
// box's own message: the preview still shows the old range.
void OperationListTest::actionsWithARefusedRangeChangeNothing_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    const QString notANumber = QStringLiteral("'x' is not a valid integer value");
    const QString reversed = QStringLiteral("Da deve essere minore di A");
    QTest::newRow("add, not a number") << "Aggiungi"
                                       << "Edit2"
                                       << "x" << notANumber;
    QTest::newRow("modify, not a number") << "Modifica"
                                          << "Edit2"
                                          << "x" << notANumber;
    QTest::newRow("add, negative end") << "Aggiungi"
                                       << "Edit3"
                                       << "-5" << reversed;
    QTest::newRow("modify, negative end") << "Modifica"
                                          << "Edit3"
                                          << "-5" << reversed;
    QTest::newRow("modify, end on the start") << "Modifica"
                                              << "Edit3"
                                              << "5" << reversed;
    QTest::newRow("add, start past the end") << "Aggiungi"
                                             << "Edit2"
                                             << "30" << reversed;
}

void OperationListTest::actionsWithARefusedRangeChangeNothing() {
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    add(5, 20, true, 0);
    clickLine(0);
    setGradient(false);
    const Lista_operazioni entries = state().operazioni;
    const std::vector<coloreMYC> colours = coloursOf(state().toolpath);
    auto* edit = control<QLineEdit>(qPrintable(box));
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->toolTip(), message);

    click(qPrintable(button));

    QCOMPARE(dialogs->errors, QStringList{message});
    QVERIFY(state().operazioni == entries);
    QVERIFY(coloursOf(state().toolpath) == colours);
    QCOMPARE(lines(), QStringList{"Operazione 1"});
    QVERIFY(control<QLabel>("Label16")->isHidden());
}

void OperationListTest::loadBackRestoresTheEditor() {
    setGradient(true);
    control<QComboBox>("ComboColore")->setCurrentIndex(1);
    auto* bar_blu = control<FloatSlider>("bar_blu");
    bar_blu->setValue(50);  // colour 2 takes some blue
    const coloreMYC stored = state().colore_due;
    add(5, 20, true, 1);
    bar_blu->setValue(0);
    QVERIFY(state().colore_due != stored);
    setGradient(false);
    setRange(30, 40);

    clickLine(0);

    QCOMPARE(state().colore_due, stored);
    QCOMPARE(bar_blu->value(), double(barsFromMix(stored).blu));

    QVERIFY(control<QCheckBox>("Check_gradiente")->isChecked());
    auto* Combo_estrusore = control<QComboBox>("Combo_estrusore");
    QVERIFY(Combo_estrusore->isEnabled());
    QCOMPARE(Combo_estrusore->currentIndex(), 1);
    QCOMPARE(control<QComboBox>("ComboColore")->currentIndex(), 1);
    QCOMPARE(control<QLineEdit>("Edit2")->text(), QStringLiteral("5"));
    QCOMPARE(control<QLineEdit>("Edit3")->text(), QStringLiteral("20"));
    QCOMPARE(layerShown(*control<FloatSlider>("bar_da")), 5);
    QCOMPARE(layerShown(*control<FloatSlider>("bar_A")), 20);
    QVERIFY(control<QPushButton>("Modifica")->isEnabled());
    QVERIFY(control<QPushButton>("rimuovi")->isEnabled());

    // The guard is down again: the boxes follow the bars.
    showLayer(*control<FloatSlider>("bar_da"), 30);
    QCOMPARE(control<QLineEdit>("Edit3")->text(), QStringLiteral("31"));
}

void OperationListTest::clickBelowTheLinesDoesNothing() {
    add(5, 20, true, 0);
    setGradient(false);
    auto* list = control<QListWidget>("list_operazioni");

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(10, list->viewport()->height() - 10));

    verifyButtons(false, true);
    QVERIFY(!control<QCheckBox>("Check_gradiente")->isChecked());
}

// Modifica must act on the entry the editor shows, however its line was reached.
void OperationListTest::keysLoadBackTheLineTheyReach() {
    add(1, 5, true, 0);
    add(10, 15, true, 0);
    auto* list = control<QListWidget>("list_operazioni");
    clickLine(0);

    QTest::keyClick(list, Qt::Key_Down);

    QCOMPARE(control<QLineEdit>("Edit2")->text(), QStringLiteral("10"));
    QCOMPARE(control<QLineEdit>("Edit3")->text(), QStringLiteral("15"));
    QVERIFY(control<QPushButton>("Modifica")->isEnabled());
}

void OperationListTest::savedGradientIsWhatTheCoreWrites() {
    setGradient(true);
    control<QComboBox>("Combo_estrusore")->setCurrentIndex(1);
    for (auto [box, layer] : {std::pair{"Edit2", "5"}, std::pair{"Edit3", "20"}}) {
        auto* edit = control<QLineEdit>(box);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(layer));
    }
    click("Aggiungi");
    QTemporaryDir folder;
    dialogs->saveAnswer = folder.filePath(QStringLiteral("gradient.Gcode"));
    click("Salva");

    QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
    WorkingState expected = loadedByTheCore();
    aggiungi(expected,
             operazioneScelta(expected,
                              {.comboestrusore = 1, .checkGradiente = true, .range = {5, 20}}));
    std::ostringstream written;
    scrivi_gcode(expected.toolpath, expected.mixes, written);
    QCOMPARE(readAll(dialogs->saveAnswer), QByteArray::fromStdString(written.str()));
    QVERIFY(layerHas(12, 1, step(44)));  // the gradient did reach the file's tool 1
}

// The view keeps the points' colours between frames, and the editor's range
// keeps the same preview: the frame after Clear must still be the one a view
// handed the points afresh draws.
void OperationListTest::viewShowsClearedColoursAtOnce() {
    add(0, 30, true, 1);  // the outside of the fixture is tool 1
    setGradient(false);
    setRange(58, 59);
    auto* view = control<ToolpathView>("Viewport3D1");
    const QImage painted = view->grabFramebuffer();

    click("svuota");

    const QImage cleared = view->grabFramebuffer();
    QVERIFY(cleared != painted);
    view->setToolpath(state().toolpath.punti);
    QCOMPARE(cleared, view->grabFramebuffer());
}

void OperationListTest::addThree() {
    add(5, 40, true, 1);
    control<QComboBox>("ComboColore")->setCurrentIndex(1);
    control<FloatSlider>("bar_blu")->setValue(50);  // colour 2: a third of it blue
    add(10, 20, false, 1);
    add(0, 59, false, 0);
}

QByteArray OperationListTest::savedGcode(const QString& fileName) {
    dialogs->saveAnswer = folder.filePath(fileName);
    click("Salva");
    return readAll(dialogs->saveAnswer);
}

// Save the list, clear it, load it back: the list, the buttons, the colours
// and the saved copy are as before.
void OperationListTest::savedListLoadsBackAsItWas() {
    addThree();
    const QByteArray before = savedGcode(QStringLiteral("before.gcode"));
    const Lista_operazioni entries = state().operazioni;
    dialogs->saveListAnswer = folder.filePath(QStringLiteral("colours.json"));
    control<QListWidget>("list_operazioni")->actions().at(0)->trigger();
    click("svuota");
    QVERIFY(allAtStartColours());

    dialogs->openListAnswer = dialogs->saveListAnswer;
    control<QListWidget>("list_operazioni")->actions().at(1)->trigger();

    QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
    QCOMPARE(lines(), (QStringList{"Operazione 1", "Operazione 2", "Operazione 3"}));
    verifyButtons(false, true);
    QCOMPARE(state().operazioni.size(), entries.size());
    QVERIFY(layerHas(15, 1, entries[1].colore2));
    QCOMPARE(savedGcode(QStringLiteral("after.gcode")), before);
}

// The window's list and the same operations given to the batch tool make
// the same recipe file and the same copy.
void OperationListTest::savedListIsWhatTheBatchToolSaves() {
    addThree();
    const QByteArray copy = savedGcode(QStringLiteral("window.gcode"));
    dialogs->saveListAnswer = folder.filePath(QStringLiteral("window.json"));
    control<QListWidget>("list_operazioni")->actions().at(0)->trigger();

    // Shares written in full, so that the batch tool reads the window's own doubles.
    const auto mix = [](const coloreMYC& m) {
        std::string text;
        for (const double share : {m.M, m.Y, m.C}) {
            char digits[64];
            const auto end =
                std::to_chars(digits, digits + sizeof digits, share, std::chars_format::fixed).ptr;
            text.append(text.empty() ? "" : ",").append(digits, end);
        }
        return text;
    };
    const Lista_operazioni& e = state().operazioni;
    const std::string cliJson = folder.filePath(QStringLiteral("cli.json")).toStdString();
    const std::string cliCopy = folder.filePath(QStringLiteral("cli.gcode")).toStdString();
    std::ostringstream out, err;
    const int status =
        runCli({fixturePath(QStringLiteral("dual.gcode")).toStdString(), "--gradient",
                "5-40:T1:" + mix(e[0].Colore1) + ":" + mix(e[0].colore2), "--solid",
                "10-20:T1:" + mix(e[1].colore2), "--solid", "0-59:T0:" + mix(e[2].Colore1), "-o",
                cliCopy, "--save-recipe", cliJson},
               out, err);

    QVERIFY2(status == 0, err.str().c_str());
    QCOMPARE(readAll(QString::fromStdString(cliJson)), readAll(dialogs->saveListAnswer));
    QCOMPARE(readAll(QString::fromStdString(cliCopy)), copy);
}

// After any changes of the list, the window's copy is the one the batch tool
// writes from the window's own recipe: the list is what prints.
void OperationListTest::copyAfterChangesIsTheBatchToolsFromTheSavedList() {
    addThree();
    clickLine(1);
    setRange(15, 30);
    click("Modifica");
    clickLine(0);
    click("rimuovi");
    add(25, 50, true, 1);
    clickLine(2);
    setGradient(false);
    click("Modifica");
    const QByteArray copy = savedGcode(QStringLiteral("window.gcode"));
    dialogs->saveListAnswer = folder.filePath(QStringLiteral("window.json"));
    control<QListWidget>("list_operazioni")->actions().at(0)->trigger();

    const std::string cliCopy = folder.filePath(QStringLiteral("cli.gcode")).toStdString();
    std::ostringstream out, err;
    const int status = runCli({fixturePath(QStringLiteral("dual.gcode")).toStdString(), "--recipe",
                               dialogs->saveListAnswer.toStdString(), "-o", cliCopy},
                              out, err);
    QVERIFY2(status == 0, err.str().c_str());
    QCOMPARE(readAll(QString::fromStdString(cliCopy)), copy);
}

// A recipe's ranges come back as they were given, millimetres and all, after
// a Modifica that leaves the range alone.
void OperationListTest::recipeRangesSurviveTheWindow() {
    const QByteArray recipe = R"({
  "version": 1,
  "operations": [
    {
      "type": "solid",
      "tool": "T0",
      "range": "3mm-5mm",
      "mix": {
        "M": 0.0,
        "Y": 0.0,
        "C": 100.0
      }
    },
    {
      "type": "gradient",
      "tool": "T1",
      "range": "10-500",
      "from": {
        "M": 100.0,
        "Y": 0.0,
        "C": 0.0
      },
      "to": {
        "M": 0.0,
        "Y": 50.0,
        "C": 50.0
      }
    }
  ]
}
)";
    dialogs->openListAnswer = folder.filePath(QStringLiteral("given.json"));
    {
        QFile file(dialogs->openListAnswer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(recipe);
    }
    control<QListWidget>("list_operazioni")->actions().at(1)->trigger();
    QCOMPARE(dialogs->errors.size(), 1);  // the second range is cut to the file
    QVERIFY(control<QListWidget>("list_operazioni")->item(0)->toolTip().startsWith("3mm-5mm: layers "));
    clickLine(0);
    click("Modifica");

    dialogs->saveListAnswer = folder.filePath(QStringLiteral("saved.json"));
    control<QListWidget>("list_operazioni")->actions().at(0)->trigger();
    QCOMPARE(readAll(dialogs->saveListAnswer), recipe);
}

// A copy Velmira wrote opens in the colours it prints, says so, and takes
// more operations on top: its copy is the batch tool's of the same steps.
void OperationListTest::colouredCopyOpensInItsColoursAndTakesMore() {
    const std::string dual = fixturePath(QStringLiteral("dual.gcode")).toStdString();
    const std::string first = folder.filePath(QStringLiteral("first.gcode")).toStdString();
    std::ostringstream out, err;
    QCOMPARE(runCli({dual, "--solid", "0-59:T1:0,0,100", "-o", first}, out, err), 0);

    dialogs->openAnswer = QString::fromStdString(first);
    window->loadClick();
    QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
    QCOMPARE(control<QLabel>("Label16")->text(), QStringLiteral("MISCELE GIÀ PRESENTI IN first.gcode"));
    QVERIFY(layerHas(15, 1, base_blu));
    QCOMPARE(state().toolpath.num_estrusori, 2);
    add(10, 20, false, 0);
    const QByteArray copy = savedGcode(QStringLiteral("window.gcode"));

    const std::string cliCopy = folder.filePath(QStringLiteral("cli.gcode")).toStdString();
    QCOMPARE(runCli({first, "--solid", "10-20:T0:100,0,0", "-o", cliCopy}, out, err), 0);
    QCOMPARE(readAll(QString::fromStdString(cliCopy)), copy);

    click("svuota");
    QVERIFY(layerHas(15, 1, base_blu));  // the file's own mixes again
}

void OperationListTest::listFailingToLoadChangesNothing_data() {
    QTest::addColumn<QByteArray>("recipe");
    QTest::addColumn<QString>("says");

    const QByteArray good = R"({"type": "solid", "tool": "T0", "range": "1-9",
                                "mix": {"M": 0, "Y": 0, "C": 100}})";
    QTest::newRow("bad operation") << QByteArray(R"({"version": 1, "operations": [)" + good + "," +
                                                 R"({"type": "solid", "tool": "T0", "range": "9-1",
                          "mix": {"M": 0, "Y": 0, "C": 100}}]})")
                                   << ": operation 2: the layer range 9-1 ends before it starts";
    QTest::newRow("number too large")
        << QByteArray(R"({"version": 1, "operations": [)" + good + "," +
                      R"({"type": "solid", "tool": "T0", "range": "1-9",
                          "mix": {"M": 1e309, "Y": 0, "C": 100}}]})")
        << R"(: operation 2: "mix": "M": the number '1e309' is too large)";
    QTest::newRow("not JSON") << QByteArray("{") << ": not a JSON file";
    QTest::newRow("no file") << QByteArray() << ": No such file or directory";
}

void OperationListTest::listFailingToLoadChangesNothing() {
    QFETCH(QByteArray, recipe);
    QFETCH(QString, says);
    add(5, 20, true, 0);
    const Lista_operazioni entries = state().operazioni;
    const std::vector<coloreMYC> colours = coloursOf(state().toolpath);
    dialogs->openListAnswer = folder.filePath(QString::fromLatin1(QTest::currentDataTag()));
    if (!recipe.isEmpty()) {
        QFile file(dialogs->openListAnswer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(recipe);
    }

    control<QListWidget>("list_operazioni")->actions().at(1)->trigger();

    QCOMPARE(dialogs->errors.size(), 1);
    QVERIFY2(dialogs->errors[0].startsWith(dialogs->openListAnswer + says),
             qPrintable(dialogs->errors[0]));
    QVERIFY(state().operazioni == entries);
    QVERIFY(coloursOf(state().toolpath) == colours);
    QCOMPARE(lines(), QStringList{"Operazione 1"});
    verifyButtons(false, true);
}

// The menu is the list's; its shortcuts work wherever the focus is.
void OperationListTest::listActionsHaveShortcuts() {
    const QList<QAction*> actions = control<QListWidget>("list_operazioni")->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QStringLiteral("Salva lista..."));
    QCOMPARE(actions[1]->text(), QStringLiteral("Carica lista..."));
    QVERIFY(!actions[0]->isEnabled());  // nothing to save yet
    add(5, 20, true, 0);
    dialogs->saveListAnswer = folder.filePath(QStringLiteral("keys.json"));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    control<QLineEdit>("Edit2")->setFocus();

    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    click("svuota");
    dialogs->openListAnswer = dialogs->saveListAnswer;
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);

    QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
    QCOMPARE(lines(), QStringList{"Operazione 1"});
}

// One box holds a number the bars do not show yet, the other no number: the
// message of each names the other box, and Aggiungi gives the first box's.
void OperationListTest::addNamesTheBoxThatLacksANumber_data() {
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("goodSays");
    QTest::addColumn<QString>("addSays");

    QTest::newRow("end without a number") << "Edit3"
                                          << "Edit2"
                                          << R"(Manca un numero valido nel campo "A:")"
                                          << R"(Manca un numero valido nel campo "A:")";
    QTest::newRow("start without a number") << "Edit2"
                                            << "Edit3"
                                            << R"(Manca un numero valido nel campo "Da:")"
                                            << "'x' is not a valid integer value";
}

void OperationListTest::addNamesTheBoxThatLacksANumber() {
    QFETCH(QString, bad);
    QFETCH(QString, good);
    QFETCH(QString, goodSays);
    QFETCH(QString, addSays);
    setRange(5, 20);
    for (const auto& [box, text] :
         {std::pair{bad, QStringLiteral("x")}, {good, QStringLiteral("10")}}) {
        auto* edit = control<QLineEdit>(qPrintable(box));
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QCOMPARE(control<QLineEdit>(qPrintable(good))->toolTip(), goodSays);

    click("Aggiungi");

    QCOMPARE(dialogs->errors, QStringList{addSays});
    QVERIFY(state().operazioni.empty());
}

// The list of the file before is gone, and with it what the list's menu and
// "Salva Gcode" could save.
void OperationListTest::anotherFileStartsWithNothingToSave() {
    add(5, 20, true, 0);
    loadFixture("dual.gcode");
    QCOMPARE(dialogs->keepQuestions, 1);
    QVERIFY(lines().isEmpty());
    QVERIFY(!control<QListWidget>("list_operazioni")->actions()[0]->isEnabled());
    QVERIFY(!control<QPushButton>("Salva")->isEnabled());
    QVERIFY(!control<QPushButton>("svuota")->isEnabled());
}

// Kept for a re-sliced file, the list is what "Carica lista..." makes of it
// as a recipe on that file: ranges past its last layer cut or skipped, with
// the same warnings, and the same colours.
void OperationListTest::anotherFileTakesTheListAsALoadedListWhenAsked() {
    add(5, 40, true, 1);
    add(25, 59, false, 0);
    add(2, 10, false, 1);
    const QString recipe = folder.filePath(QStringLiteral("kept.json"));
    dialogs->saveListAnswer = recipe;
    control<QListWidget>("list_operazioni")->actions().at(0)->trigger();

    dialogs->keepAnswer = KeepList::yes;
    dialogs->openAnswer = fixturePath(QStringLiteral("prusa_dual.gcode"));  // layers 0 to 19
    window->loadClick();

    QCOMPARE(dialogs->keepQuestions, 1);
    QCOMPARE(control<QLineEdit>("Edit3")->text(), QStringLiteral("19"));
    QCOMPARE(lines(), (QStringList{"Operazione 1", "Operazione 2"}));
    verifyButtons(false, true);
    QCOMPARE(dialogs->errors.size(), 1);
    const QString warned = dialogs->errors[0];
    QVERIFY2(warned.contains(QStringLiteral("operation 1: the layers 5-40 are cut to 5-19")) &&
                 warned.contains(QStringLiteral("operation 2: skipped")),
             qPrintable(warned));
    const Lista_operazioni kept = state().operazioni;
    const std::vector<coloreMYC> keptColours = coloursOf(state().toolpath);

    // "No" starts empty; the recipe then gives what "Sì" gave.
    dialogs->errors.clear();
    dialogs->keepAnswer = KeepList::no;
    window->loadClick();
    QVERIFY(lines().isEmpty());
    QVERIFY(allAtStartColours());
    dialogs->openListAnswer = recipe;
    control<QListWidget>("list_operazioni")->actions().at(1)->trigger();

    QCOMPARE(dialogs->errors, QStringList{QString(warned).replace(
                                  QStringLiteral("Lista Operazioni:"), recipe + ':')});
    QVERIFY(state().operazioni == kept);
    QVERIFY(coloursOf(state().toolpath) == keptColours);
}

// Annulla, or a list that does not fit the new file, leaves the file
// before, its list and its colours as they were.
void OperationListTest::anotherFileThatCannotTakeTheListChangesNothing_data() {
    QTest::addColumn<KeepList>("answer");
    QTest::addColumn<QString>("says");

    QTest::newRow("cancelled") << KeepList::cancel << QString();
    QTest::newRow("T1 for a file of T0 only")
        << KeepList::yes
        << "Lista Operazioni: operation 1: the G-code file has no T1 line, so it prints with "
           "T0 only";
}

void OperationListTest::anotherFileThatCannotTakeTheListChangesNothing() {
    QFETCH(KeepList, answer);
    QFETCH(QString, says);
    add(5, 40, true, 1);
    const Lista_operazioni entries = state().operazioni;
    const std::vector<coloreMYC> colours = coloursOf(state().toolpath);
    const std::size_t lines = state().toolpath.righe_gcode.size();

    dialogs->keepAnswer = answer;
    dialogs->openAnswer = fixturePath(QStringLiteral("prusa_block.gcode"));
    window->loadClick();

    QCOMPARE(dialogs->keepQuestions, 1);
    QCOMPARE(dialogs->errors, says.isEmpty() ? QStringList() : QStringList{says});
    QCOMPARE(state().toolpath.righe_gcode.size(), lines);
    QVERIFY(state().operazioni == entries);
    QVERIFY(coloursOf(state().toolpath) == colours);
    QCOMPARE(this->lines(), QStringList{"Operazione 1"});
    QCOMPARE(control<FloatSlider>("bar_A")->maximum(), 59.0);
}

int main(int argc, char* argv[]) { return runWindowTest<OperationListTest>(argc, argv); }

#include "operation_list_test.moc"
