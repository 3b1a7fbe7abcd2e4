#include "ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "colour/mixing.h"
#include "colour/strip.h"
#include "gcode/reader.h"
#include "gcode/writer.h"
#include "ui/colour_patch.h"
#include "ui/firmware_choice.h"
#include "ui/float_slider.h"
#include "window_test.h"

using namespace velmira;

namespace {

QColor screenColour(const coloreMYC& mix) {
    return QColor::fromRgba(MYCToAlphaColor(mix, Palette::RYB));
}

void writeFile(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class MainWindowTest : public WindowTest {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void opensAsDesigned();
    void startsWithTheDesignTexts_data();
    void startsWithTheDesignTexts();
    void startsWithOnlyFileFreeControlsEnabled_data();
    void startsWithOnlyFileFreeControlsEnabled();
    void startsWithTheBaseColours();

    void loadSpansTheFileAndItsTools_data();
    void loadSpansTheFileAndItsTools();
    void loadEnablesTheRangeAndAdding();
    void cancelledDialogChangesNothing_data();
    void cancelledDialogChangesNothing();
    void failedLoadKeepsThePreviousFile_data();
    void failedLoadKeepsThePreviousFile();
    void fileWithNothingToColourLeavesTheWindowAsItWas_data();
    void fileWithNothingToColourLeavesTheWindowAsItWas();
    void saveWritesWhatTheCoreWrites_data();
    void saveWritesWhatTheCoreWrites();
    void saveProposesACopyForThePrinterOfTheLastSave();
    void sensitivitySaysWhatItHides();
    void largerWindowGivesTheRoomToTheView();
};

void MainWindowTest::init() { openWindow(); }

void MainWindowTest::cleanup() { closeWindow(); }

void MainWindowTest::opensAsDesigned() {
    QCOMPARE(window->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Velmira - 2.0"));
    QCOMPARE(window->size(), QSize(1108, 568));
    // The arrows and the busy text sit over the picture, inside the view.
    auto* view = control<QWidget>("Viewport3D1");
    for (const char* name : {"Button2", "Button3", "Button4", "Button5", "Label16"})
        QCOMPARE(control<QWidget>(name)->parentWidget(), view);
    QVERIFY(control<QLabel>("Label16")->isHidden());
}

void MainWindowTest::startsWithTheDesignTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("load") << "load"
                          << "Load Gcode";
    QTest::newRow("save") << "Salva"
                          << "Salva Gcode";
    QTest::newRow("caption with its blank") << "Label1"
                                            << "Tutti i colori ";
    QTest::newRow("first colour") << "Label7"
                                  << "(100,0,0)";
    QTest::newRow("second colour") << "Label18"
                                   << "(0,100,0)";
    QTest::newRow("red amount") << "Label3"
                                << "100%";
    QTest::newRow("yellow amount") << "Label4"
                                   << "0%";
    QTest::newRow("blue amount") << "Label5"
                                 << "0%";
    QTest::newRow("first layer") << "Edit2"
                                 << "0";
    QTest::newRow("last layer") << "Edit3"
                                << "1";
    QTest::newRow("sensitivity") << "Edit1"
                                 << "1000";
    QTest::newRow("sensitivity caption") << "Label15"
                                         << "Sensibilità";
    QTest::newRow("strip caption") << "Label17"
                                   << "Colori di base";
    QTest::newRow("list caption") << "Label13"
                                  << "Lista Operazioni";
    QTest::newRow("remove") << "rimuovi"
                            << "Rimuovi";
}

void MainWindowTest::startsWithTheDesignTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);

    const QObject* found = window->findChild<QObject*>(name);
    QVERIFY(found);
    QCOMPARE(found->property("text").toString(), text);
}

void MainWindowTest::startsWithOnlyFileFreeControlsEnabled_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");

    for (const char* name :
         {"load", "RadioButton1", "RadioButton2", "bar_rosso", "bar_giallo", "bar_blu", "color_bar",
          "Button1", "Button8", "bar_sensibilita", "Edit1", "Button6", "list_operazioni"})
        QTest::newRow(name) << name << true;
    for (const char* name :
         {"ComboColore", "Check_gradiente", "bar_da", "bar_A", "Edit2", "Edit3", "Combo_estrusore",
          "Aggiungi", "rimuovi", "Modifica", "svuota", "Salva"})
        QTest::newRow(name) << name << false;
}

void MainWindowTest::startsWithOnlyFileFreeControlsEnabled() {
    QFETCH(QString, name);
    QFETCH(bool, enabled);

    auto* found = window->findChild<QWidget*>(name);
    QVERIFY(found);
    QCOMPARE(found->isEnabled(), enabled);
}

void MainWindowTest::startsWithTheBaseColours() {
    QCOMPARE(control<ColourPatch>("Colore_1")->colour(), screenColour(base_rosso));
    QCOMPARE(control<ColourPatch>("Colore_2")->colour(), screenColour(base_giallo));
    QCOMPARE(control<ColourPatch>("rosso")->colour(), screenColour(base_rosso));
    QCOMPARE(control<ColourPatch>("giallo")->colour(), screenColour(base_giallo));
    QCOMPARE(control<ColourPatch>("blu")->colour(), screenColour(base_blu));
    QCOMPARE(control<ColourPatch>("Rectangle1")->colour(), screenColour(spettro[0]));
    QCOMPARE(control<ColourPatch>("Rectangle26")->colour(), screenColour(spettro[25]));

    QCOMPARE(control<FloatSlider>("bar_rosso")->value(), 0.0);
    QCOMPARE(control<FloatSlider>("bar_giallo")->value(), 100.0);
    QCOMPARE(control<FloatSlider>("bar_blu")->value(), 100.0);
    QCOMPARE(control<FloatSlider>("color_bar")->maximum(), double(kLastStripPosition));
    QCOMPARE(window->workingState().colore_uno, base_rosso);
    QCOMPARE(window->workingState().colore_due, base_giallo);
}

void MainWindowTest::loadSpansTheFileAndItsTools_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("colourTargets");
    QTest::addColumn<QStringList>("extruders");

    QTest::newRow("two tools") << "dual.gcode" << QStringList{"Estrusore 1", "Estrusore 2"}
                               << QStringList{"E0", "E1"};
    QTest::newRow("one tool") << "raft.gcode" << QStringList{"Estrusore 1"} << QStringList{"E0"};
    QTest::newRow("PrusaSlicer, two tools")
        << "prusa_dual.gcode" << QStringList{"Estrusore 1", "Estrusore 2"}
        << QStringList{"E0", "E1"};
    QTest::newRow("PrusaSlicer vase")
        << "prusa_vase.gcode" << QStringList{"Estrusore 1"} << QStringList{"E0"};
}

void MainWindowTest::loadSpansTheFileAndItsTools() {
    QFETCH(QString, fixture);
    QFETCH(QStringList, colourTargets);
    QFETCH(QStringList, extruders);

    const auto* painted = new PaintedTexts(control<QLabel>("Label16"));
    loadFixture(qPrintable(fixture));

    const int last = carica_gcode(fixturePath(fixture).toStdString()).lastLayer;
    const auto* bar_da = control<FloatSlider>("bar_da");
    const auto* bar_A = control<FloatSlider>("bar_A");
    QCOMPARE(bar_da->maximum(), last - 1.0);
    QCOMPARE(bar_da->value(), last - 1.0);  // layer 0
    QCOMPARE(bar_A->maximum(), double(last));
    QCOMPARE(bar_A->value(), 0.0);  // the last layer
    QCOMPARE(control<QLineEdit>("Edit2")->text(), QStringLiteral("0"));
    QCOMPARE(control<QLineEdit>("Edit3")->text(), QString::number(last));

    const auto items = [](const QComboBox* combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        return texts;
    };
    QCOMPARE(items(control<QComboBox>("ComboColore")), colourTargets);
    QCOMPARE(items(control<QComboBox>("Combo_estrusore")), extruders);
    QCOMPARE(control<QComboBox>("ComboColore")->currentIndex(), 0);
    QCOMPARE(control<QComboBox>("Combo_estrusore")->currentIndex(), 0);

    QVERIFY(painted->texts.contains(QStringLiteral("CARICAMENTO FILE...")));
    QVERIFY(control<QLabel>("Label16")->isHidden());
}

void MainWindowTest::loadEnablesTheRangeAndAdding() {
    control<QCheckBox>("Check_gradiente")->setEnabled(true);
    control<QCheckBox>("Check_gradiente")->setChecked(true);
    control<QPushButton>("Salva")->setEnabled(true);
    control<QPushButton>("svuota")->setEnabled(true);
    control<QListWidget>("list_operazioni")->addItem(QStringLiteral("Operazione 1"));

    loadFixture("dual.gcode");

    for (const char* name :
         {"bar_da", "bar_A", "Edit2", "Edit3", "ComboColore", "Check_gradiente", "Aggiungi"})
        QVERIFY2(control<QWidget>(name)->isEnabled(), name);
    for (const char* name : {"Salva", "rimuovi", "Modifica", "svuota", "Combo_estrusore"})
        QVERIFY2(!control<QWidget>(name)->isEnabled(), name);
    QVERIFY(!control<QCheckBox>("Check_gradiente")->isChecked());
    QCOMPARE(control<QListWidget>("list_operazioni")->count(), 0);
}

void MainWindowTest::cancelledDialogChangesNothing_data() {
    QTest::addColumn<bool>("saving");
    QTest::newRow("load") << false;
    QTest::newRow("save") << true;
}

void MainWindowTest::cancelledDialogChangesNothing() {
    QFETCH(bool, saving);
    loadFixture("dual.gcode");
    const std::size_t lines = window->workingState().toolpath.righe_gcode.size();
    const auto* painted = new PaintedTexts(control<QLabel>("Label16"));
    dialogs->openAnswer.clear();
    dialogs->saveAnswer.clear();

    saving ? window->SalvaClick() : window->loadClick();
    QApplication::processEvents();

    QVERIFY(painted->texts.isEmpty());
    QVERIFY(dialogs->errors.isEmpty());
    QCOMPARE(window->workingState().toolpath.righe_gcode.size(), lines);
    QVERIFY(control<QWidget>("bar_A")->isEnabled());
}

void MainWindowTest::failedLoadKeepsThePreviousFile_data() {
    QTest::addColumn<QByteArray>("content");  // empty: the file does not exist
    QTest::addColumn<QString>("where");

    QTest::newRow("missing file") << QByteArray() << "broken.gcode";
    QTest::newRow("bad layer number") << QByteArray("G0 X1.0 Y1.0\n;LAYER:x\n") << "broken.gcode:2";
}

void MainWindowTest::failedLoadKeepsThePreviousFile() {
    QFETCH(QByteArray, content);
    QFETCH(QString, where);

    loadFixture("dual.gcode");
    control<QListWidget>("list_operazioni")->addItem(QStringLiteral("Operazione 1"));
    const std::size_t lines = window->workingState().toolpath.righe_gcode.size();
    const QString lastLayer = control<QLineEdit>("Edit3")->text();
    const double bar_daMaximum = control<FloatSlider>("bar_da")->maximum();

    QTemporaryDir folder;
    dialogs->openAnswer = folder.filePath(QStringLiteral("broken.gcode"));
    if (!content.isEmpty()) writeFile(dialogs->openAnswer, content);
    window->loadClick();

    QCOMPARE(dialogs->errors.size(), 1);
    QVERIFY2(dialogs->errors.first().contains(where), qPrintable(dialogs->errors.first()));
    QVERIFY(control<QLabel>("Label16")->isHidden());
    QCOMPARE(window->workingState().toolpath.righe_gcode.size(), lines);
    QCOMPARE(control<QLineEdit>("Edit3")->text(), lastLayer);
    QCOMPARE(control<FloatSlider>("bar_da")->maximum(), bar_daMaximum);
    QCOMPARE(control<QComboBox>("Combo_estrusore")->count(), 2);
    QCOMPARE(control<QListWidget>("list_operazioni")->count(), 1);
}

// The save dialog's file type names the printer's firmware.
void MainWindowTest::saveWritesWhatTheCoreWrites_data() {
    QTest::addColumn<Firmware>("firmware");
    QTest::newRow("Marlin") << Firmware::marlin;
    QTest::newRow("RepRapFirmware") << Firmware::reprap;
}

void MainWindowTest::saveWritesWhatTheCoreWrites() {
    QFETCH(Firmware, firmware);
    loadFixture("dual.gcode");
    const auto* painted = new PaintedTexts(control<QLabel>("Label16"));
    QTemporaryDir folder;
    dialogs->saveAnswer = folder.filePath(QStringLiteral("copy.Gcode"));
    dialogs->saveFirmware = firmware;

    window->SalvaClick();

    QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
    std::ostringstream expected;
    scrivi_gcode(window->workingState().toolpath, window->workingState().mixes, expected, firmware);
    QCOMPARE(readAll(dialogs->saveAnswer), QByteArray::fromStdString(expected.str()));
    QVERIFY(painted->texts.contains(QStringLiteral("SALVATAGGIO FILE...")));
    // Confirmed over the view, without a dialog to close.
    QCOMPARE(control<QLabel>("Label16")->text(), QStringLiteral("FILE SALVATO: copy.Gcode"));
    QVERIFY(control<QLabel>("Label16")->isVisible());
}

// The dialog starts beside the loaded file, at the file type of the last
// save, also of an earlier session; a cancelled dialog changes nothing.
void MainWindowTest::saveProposesACopyForThePrinterOfTheLastSave() {
    keepChosenFirmware(Firmware::marlin);
    loadFixture("dual.gcode");
    QTemporaryDir folder;
    dialogs->saveAnswer = folder.filePath(QStringLiteral("copy.gcode"));
    dialogs->saveFirmware = Firmware::reprap;
    window->SalvaClick();
    const auto beside = [](const char* name) {
        return QFileInfo(fixturePath(QString::fromLatin1(name))).absoluteFilePath();
    };
    QCOMPARE(dialogs->saveProposal.fileName, beside("dual_velmira.gcode"));
    QCOMPARE(dialogs->saveProposal.firmware, Firmware::marlin);
    QVERIFY(readAll(dialogs->saveAnswer).contains("M567"));

    closeWindow();
    openWindow();
    loadFixture("vase.gcode");
    dialogs->saveFirmware = Firmware::marlin;  // then cancelled
    window->SalvaClick();
    QCOMPARE(dialogs->saveProposal.fileName, beside("vase_velmira.gcode"));
    QCOMPARE(dialogs->saveProposal.firmware, Firmware::reprap);
    window->SalvaClick();
    QCOMPARE(dialogs->saveProposal.firmware, Firmware::reprap);

    // The confirmation of a save goes by itself.
    dialogs->saveAnswer = folder.filePath(QStringLiteral("vase_velmira.gcode"));
    window->SalvaClick();
    QVERIFY(control<QLabel>("Label16")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(control<QLabel>("Label16")->isHidden(), 8000);
}

// An empty file, or one without a wall or skin to colour, is not taken: a
// notice says so, and the window keeps what it showed, without a question.
void MainWindowTest::fileWithNothingToColourLeavesTheWindowAsItWas_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("afterAFile");

    const QByteArray travels("G28\nG1 Z5 F3000\nG1 X100 Y100\nM84\n");
    const QByteArray skirt(";LAYER:0\nG0 X10 Y10 Z0.2\n;TYPE:SKIRT\nG1 X20 Y10 E1\n;LAYER:1\n");
    for (const bool afterAFile : {false, true}) {
        const char* when = afterAFile ? ", after a file" : ", first";
        QTest::newRow(qPrintable(QStringLiteral("empty") + when)) << QByteArray() << afterAFile;
        QTest::newRow(qPrintable(QStringLiteral("travels only") + when)) << travels << afterAFile;
        QTest::newRow(qPrintable(QStringLiteral("skirt only") + when)) << skirt << afterAFile;
    }
}

void MainWindowTest::fileWithNothingToColourLeavesTheWindowAsItWas() {
    QFETCH(QByteArray, content);
    QFETCH(bool, afterAFile);
    if (afterAFile) {
        loadFixture("dual.gcode");
        QTest::mouseClick(control<QPushButton>("Aggiungi"), Qt::LeftButton);
    }
    const std::size_t lines = window->workingState().toolpath.righe_gcode.size();
    QTemporaryDir folder;
    dialogs->openAnswer = folder.filePath(QStringLiteral("nothing.gcode"));
    writeFile(dialogs->openAnswer, content);

    window->loadClick();

    QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
    QCOMPARE(dialogs->keepQuestions, 0);
    QCOMPARE(control<QLabel>("Label16")->text(),
             QStringLiteral("NIENTE DA COLORARE IN nothing.gcode"));
    QVERIFY(control<QLabel>("Label16")->isVisible());
    QCOMPARE(window->workingState().toolpath.righe_gcode.size(), lines);
    QCOMPARE(window->workingState().operazioni.size(), afterAFile ? 1u : 0u);
    for (const char* name : {"Aggiungi", "Salva", "Edit2", "svuota"})
        QVERIFY2(control<QWidget>(name)->isEnabled() == afterAFile, name);
    QCOMPARE(control<QListWidget>("list_operazioni")->actions().at(1)->isEnabled(), afterAFile);
}

// The bar starts at its maximum, which hides nothing. Lowered, it hides the
// segments from value / 100 units of 20 mm on, a length written as the
// user's locale writes numbers.
void MainWindowTest::sensitivitySaysWhatItHides() {
    const auto hint = [](const QString& millimetres) {
        return QStringLiteral("Mostra solo i segmenti più corti di %1 mm").arg(millimetres);
    };
    const QString everything =
        QStringLiteral("Mostra tutti i segmenti; abbassala per nascondere i più lunghi");
    auto* bar = control<FloatSlider>("bar_sensibilita");
    auto* box = control<QLineEdit>("Edit1");
    QCOMPARE(bar->value(), 1000.0);
    QCOMPARE(bar->toolTip(), everything);
    QCOMPARE(box->toolTip(), everything);

    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    box->setText(QStringLiteral("25"));
    const QString five = bar->toolTip();
    box->setText(QStringLiteral("x"));
    const QString refused = box->toolTip();
    bar->setValue(12);
    const QString moved = box->toolTip();
    box->setText(QStringLiteral("999"));
    const QString justBelow = box->toolTip();
    QLocale::setDefault(QLocale::c());

    QCOMPARE(five, hint(QStringLiteral("5,0")));
    QCOMPARE(refused, QStringLiteral("'x' is not a valid integer value"));
    QCOMPARE(moved, hint(QStringLiteral("2,4")));
    QCOMPARE(justBelow, hint(QStringLiteral("199,8")));
}

// Past its design size the window gives the extra room to the 3D view: the
// controls below it follow its edges, the strip stays centred under it, the
// busy text across its middle. Back at the design size every control stands
// where it stood.
void MainWindowTest::largerWindowGivesTheRoomToTheView() {
    const auto placeOf = [this](const QWidget* control) {
        return QRect(control->mapTo(window.get(), QPoint(0, 0)), control->size());
    };
    QHash<const QWidget*, QRect> designed;
    for (const QWidget* control : window->findChildren<QWidget*>())
        designed[control] = placeOf(control);
    const auto moved = [&](const char* name) {
        const QWidget* moving = control<QWidget>(name);
        return placeOf(moving).topLeft() - designed[moving].topLeft();
    };

    window->resize(1400, 800);
    QTRY_COMPARE(window->size(), QSize(1400, 800));

    const QRect view = placeOf(control<QWidget>("Viewport3D1"));
    QCOMPARE(view, QRect(424, 8, 673 + 292, 449 + 232));
    QCOMPARE(moved("Label15"), QPoint(0, 232));
    QCOMPARE(moved("bar_sensibilita"), QPoint(0, 232));
    QCOMPARE(placeOf(control<QWidget>("bar_sensibilita")).width(), 505 + 292);
    QCOMPARE(moved("Edit1"), QPoint(292, 232));
    QCOMPARE(moved("Button6"), QPoint(292, 232));
    QCOMPARE(placeOf(control<QWidget>("color_bar")).center().x(), view.center().x());
    QCOMPARE(moved("Rectangle1"), QPoint(146, 232));
    QCOMPARE(moved("Label16"), QPoint(0, 116));
    QCOMPARE(placeOf(control<QWidget>("Label16")).width(), 667 + 292);
    for (const char* name : {"Label2", "bar_rosso", "list_operazioni", "Edit3", "load"})
        QCOMPARE(moved(name), QPoint(0, 0));
    for (const QWidget* control : window->findChildren<QWidget*>())
        if (control->isVisible())
            QVERIFY2(window->rect().contains(placeOf(control)), qPrintable(control->objectName()));

    window->resize(1108, 568);
    QTRY_COMPARE(window->size(), QSize(1108, 568));
    for (auto place = designed.cbegin(); place != designed.cend(); ++place)
        QVERIFY2(placeOf(place.key()) == place.value(), qPrintable(place.key()->objectName()));
}

int main(int argc, char* argv[]) { return runWindowTest<MainWindowTest>(argc, argv); }

#include "main_window_test.moc"
