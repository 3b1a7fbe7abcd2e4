#include "ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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
    void saveWritesWhatTheCoreWrites_data();
    void saveWritesWhatTheCoreWrites();
    void sensitivitySaysWhatItHides();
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
                                 << "10";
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
    QVERIFY(control<QLabel>("Label16")->isHidden());
}

// One view unit is 20 mm and segments from value / 100 units on are hidden,
// so the start value 10 shows those shorter than 2 mm; the number is written
// as the user's locale writes it.
void MainWindowTest::sensitivitySaysWhatItHides() {
    const auto hint = [](const QString& millimetres) {
        return QStringLiteral("Mostra solo i segmenti più corti di %1 mm").arg(millimetres);
    };
    auto* bar = control<FloatSlider>("bar_sensibilita");
    auto* box = control<QLineEdit>("Edit1");
    const QString two = QLatin1Char('2') + QLocale().decimalPoint() + QLatin1Char('0');
    QCOMPARE(bar->toolTip(), hint(two));
    QCOMPARE(box->toolTip(), hint(two));

    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    box->setText(QStringLiteral("25"));
    const QString five = bar->toolTip();
    box->setText(QStringLiteral("x"));
    const QString refused = box->toolTip();
    bar->setValue(12);
    const QString moved = box->toolTip();
    QLocale::setDefault(QLocale::c());

    QCOMPARE(five, hint(QStringLiteral("5,0")));
    QCOMPARE(refused, QStringLiteral("'x' is not a valid integer value"));
    QCOMPARE(moved, hint(QStringLiteral("2,4")));
}

int main(int argc, char* argv[]) { return runWindowTest<MainWindowTest>(argc, argv); }

#include "main_window_test.moc"
