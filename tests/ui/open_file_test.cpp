#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "gcode/reader.h"
#include "preview/gl/toolpath_view.h"
#include "ui/application_setup.h"
#include "window_test.h"

using namespace velmira;

namespace {

// Writes BYTES to NAME in FOLDER and gives its path, or an empty text on failure.
QString writeFile(const QTemporaryDir& folder, const char* name, const QByteArray& bytes) {
    const QString fileName = folder.filePath(QString::fromLatin1(name));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return fileName;
}

int pixelsChanged(const QImage& before, const QImage& after) {
    int count = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) count += before.pixel(x, y) != after.pixel(x, y);
    return count;
}

}  // namespace

// Files that reach the window from outside it: the command line and a drop.
class OpenFileTest : public WindowTest {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void commandLineNamesTheFile_data();
    void commandLineNamesTheFile();
    void fileFromTheCommandLineShowsItsToolpath();
    void fileFromTheCommandLineThatFailsLeavesTheWindowEmpty();

    void droppedFileLoadsAsLoadGcodeDoes();
    void droppedFileThatFailsIsReportedAndKeepsThePreviousOne();
    void dragsOfAnythingButOneLocalFileAreRefused_data();
    void dragsOfAnythingButOneLocalFileAreRefused();

    void qtDialogsSpeakItalian();

  private:
    // Drags DATA over the middle of the 3D view and drops it there, through
    // the window's own event handling as a file manager's drop arrives.
    bool dropOnView(const QMimeData& data);
    // Whether the window shows a loaded file: its layers in the range boxes.
    bool showsFile(const QString& fileName) const;
};

void OpenFileTest::init() { openWindow(); }

void OpenFileTest::cleanup() { closeWindow(); }

bool OpenFileTest::dropOnView(const QMimeData& data) {
    auto* view = control<QWidget>("Viewport3D1");
    const QPoint at = view->mapTo(window.get(), view->rect().center());
    QWindow* handle = window->windowHandle();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &drop);
    return drop.isAccepted();
}

bool OpenFileTest::showsFile(const QString& fileName) const {
    const Toolpath expected = carica_gcode(fileName.toStdString());
    return window->workingState().toolpath.righe_gcode.size() == expected.righe_gcode.size() &&
           control<QLineEdit>("Edit3")->text() == QString::number(expected.lastLayer) &&
           control<QPushButton>("Aggiungi")->isEnabled();
}

void OpenFileTest::commandLineNamesTheFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");

    QTest::newRow("none") << QStringList{"velmira"} << QString();
    QTest::newRow("one") << QStringList{"velmira", "/home/me/part.gcode"} << "/home/me/part.gcode";
    QTest::newRow("relative") << QStringList{"velmira", "part.gcode"} << "part.gcode";
    QTest::newRow("named like an option")
        << QStringList{"velmira", "--", "-part.gcode"} << "-part.gcode";
}

void OpenFileTest::commandLineNamesTheFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QCOMPARE(fileToOpen(arguments), file);
}

void OpenFileTest::fileFromTheCommandLineShowsItsToolpath() {
    auto* view = control<ToolpathView>("Viewport3D1");
    const QImage empty = view->grabFramebuffer();
    const auto* painted = new PaintedTexts(control<QLabel>("Label16"));

    const QString fileName = fixturePath(QStringLiteral("dual.gcode"));
    window->loadFile(fileToOpen({"velmira", fileName}));

    QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
    QVERIFY(showsFile(fileName));
    QVERIFY(painted->texts.contains(QStringLiteral("CARICAMENTO FILE...")));
    const int drawn = pixelsChanged(empty, view->grabFramebuffer());
    QVERIFY2(drawn > 300, qPrintable(QStringLiteral("%1 pixels of toolpath").arg(drawn)));
}

void OpenFileTest::fileFromTheCommandLineThatFailsLeavesTheWindowEmpty() {
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("missing.gcode"));

    window->loadFile(fileToOpen({"velmira", fileName}));

    QCOMPARE(dialogs->errors.size(), 1);
    QVERIFY2(dialogs->errors.first().contains(fileName), qPrintable(dialogs->errors.first()));
    QVERIFY(window->workingState().toolpath.righe_gcode.empty());
    QVERIFY(!control<QPushButton>("Aggiungi")->isEnabled());
    QVERIFY(control<QLabel>("Label16")->isHidden());
}

void OpenFileTest::droppedFileLoadsAsLoadGcodeDoes() {
    loadFixture("dual.gcode");
    const auto* painted = new PaintedTexts(control<QLabel>("Label16"));
    QMimeData data;
    const QString fileName = fixturePath(QStringLiteral("vase.gcode"));
    data.setUrls({QUrl::fromLocalFile(fileName)});

    QVERIFY(dropOnView(data));

    QTRY_VERIFY(showsFile(fileName));
    QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
    QVERIFY(painted->texts.contains(QStringLiteral("CARICAMENTO FILE...")));
    QVERIFY(control<QLabel>("Label16")->isHidden());
}

void OpenFileTest::droppedFileThatFailsIsReportedAndKeepsThePreviousOne() {
    loadFixture("dual.gcode");
    QTemporaryDir folder;
    const QString broken = writeFile(folder, "broken.gcode", "G0 X1.0 Y1.0\n;LAYER:x\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(broken)});

    QVERIFY(dropOnView(data));

    QTRY_COMPARE(dialogs->errors.size(), 1);
    QVERIFY2(dialogs->errors.first().contains(QStringLiteral("broken.gcode:2")),
             qPrintable(dialogs->errors.first()));
    QVERIFY(showsFile(fixturePath(QStringLiteral("dual.gcode"))));
}

void OpenFileTest::dragsOfAnythingButOneLocalFileAreRefused_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");

    const QUrl dual = QUrl::fromLocalFile(fixturePath(QStringLiteral("dual.gcode")));
    const QUrl vase = QUrl::fromLocalFile(fixturePath(QStringLiteral("vase.gcode")));
    QTest::newRow("text only") << QList<QUrl>{} << fixturePath(QStringLiteral("dual.gcode"));
    QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.gcode"))}
                                 << QString();
    QTest::newRow("two files") << QList<QUrl>{dual, vase} << QString();
}

void OpenFileTest::dragsOfAnythingButOneLocalFileAreRefused() {
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QMimeData data;
    if (!urls.isEmpty()) data.setUrls(urls);
    if (!text.isEmpty()) data.setText(text);

    QVERIFY(!dropOnView(data));

    QTest::qWait(50);
    QVERIFY(window->workingState().toolpath.righe_gcode.empty());
    QVERIFY(dialogs->errors.isEmpty());
}

// Last: the translation stays installed for the rest of the program.
void OpenFileTest::qtDialogsSpeakItalian() {
    useItalianQtDialogs(*QCoreApplication::instance());

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Sì"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&No"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Annulla"));
}

int main(int argc, char* argv[]) { return runWindowTest<OpenFileTest>(argc, argv); }

#include "open_file_test.moc"
