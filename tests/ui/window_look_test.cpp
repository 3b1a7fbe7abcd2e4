#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "preview/gl/toolpath_view.h"
#include "ui/float_slider.h"
#include "window_test.h"

using namespace velmira;

namespace {

const QString kLookFolder = QStringLiteral(VELMIRA_LOOK);

// Set to a folder, the test writes its screenshots there instead of comparing.
const char* const kWriteVariable = "VELMIRA_WRITE_LOOK";

}  // namespace

// The window pixel for pixel, against screenshots taken of it before its code
// was restructured. Pixels depend on the OpenGL driver and on the fonts
// installed, so each reference set records the set-up it was taken under; on
// another set-up the comparison is skipped rather than failed.
class WindowLookTest : public WindowTest {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUp();
    void loadedVase();
    void vaseWithAnOperationLoadedBack();
    void vaseInOwnFilaments();

  private:
    // What the pixels depend on besides the code.
    QString setUp();
    void compareWith(const char* name);

    QTemporaryDir settingsFolder_;
};

// The filaments chosen here stay out of the user's settings.
void WindowLookTest::initTestCase() {
    QVERIFY(settingsFolder_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
}

void WindowLookTest::init() { openWindow(); }

void WindowLookTest::cleanup() { closeWindow(); }

QString WindowLookTest::setUp() {
    auto* view = control<ToolpathView>("Viewport3D1");
    view->makeCurrent();
    QOpenGLFunctions* gl = view->context()->functions();
    const auto text = [gl](GLenum name) {
        return QString::fromLatin1(reinterpret_cast<const char*>(gl->glGetString(name)));
    };
    const QString renderer = text(GL_RENDERER) + QLatin1Char('\n') + text(GL_VERSION);
    view->doneCurrent();
    return QStringLiteral("Qt %1\n%2\nlabels: %3\ntext: %4\n")
        .arg(QString::fromLatin1(qVersion()), renderer,
             QFontInfo(control<QLabel>("Label2")->font()).family(),
             QFontInfo(control<QPushButton>("load")->font()).family());
}

void WindowLookTest::compareWith(const char* name) {
    QApplication::processEvents();
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString fileName = QString::fromLatin1(name) + QStringLiteral(".png");

    if (const QByteArray folder = qgetenv(kWriteVariable); !folder.isEmpty()) {
        const QDir out(QString::fromLocal8Bit(folder));
        QVERIFY(shot.save(out.filePath(fileName)));
        QFile setUpFile(out.filePath(QStringLiteral("set_up.txt")));
        QVERIFY(setUpFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        setUpFile.write(setUp().toUtf8());
        return;
    }

    const QString recorded =
        QString::fromUtf8(readAll(kLookFolder + QStringLiteral("/set_up.txt")));
    if (recorded != setUp())
        QSKIP(qPrintable(QStringLiteral("screenshots taken under another set-up:\n") + recorded));
    const QImage reference =
        QImage(kLookFolder + QLatin1Char('/') + fileName).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), reference.size());
    if (shot != reference) {
        const QString failed = QDir::temp().filePath(fileName);
        shot.save(failed);
        QFAIL(qPrintable(QStringLiteral("differs from the reference; this run's shot: ") + failed));
    }
}

void WindowLookTest::startUp() { compareWith("start_up"); }

void WindowLookTest::loadedVase() {
    loadFixture("vase.gcode");
    compareWith("vase");
}

// Every panel away from its first state: a strip colour taken, an operation
// added and its line loaded back.
void WindowLookTest::vaseWithAnOperationLoadedBack() {
    loadFixture("vase.gcode");
    QTest::mouseDClick(control<QWidget>("Rectangle7"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("Aggiungi"), Qt::LeftButton);
    auto* list = control<QListWidget>("list_operazioni");
    list->setCurrentRow(0);
    QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
    compareWith("vase_with_operation");
}

// White, black and red filament, and a gradient between two colours picked
// by eye over the whole vase.
void WindowLookTest::vaseInOwnFilaments() {
    loadFixture("vase.gcode");
    auto* firstColour = control<QWidget>("Colore_1");
    dialogs->colourAnswers = {QColor(0xff, 0xff, 0xff), QColor(0x20, 0x20, 0x20),
                              QColor(0xe0, 0x20, 0x20)};
    firstColour->actions().at(1)->trigger();
    control<QCheckBox>("Check_gradiente")->click();
    control<QLineEdit>("Edit3")->setText(QStringLiteral("159"));
    dialogs->colourAnswers = {QColor(0xf0, 0x90, 0x90), QColor(0x50, 0x30, 0x30)};
    QTest::mouseDClick(firstColour, Qt::LeftButton);
    QTest::mouseDClick(control<QWidget>("Colore_2"), Qt::LeftButton);
    QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));

    control<FloatSlider>("color_bar")->setValue(230);
    // From higher up; the load framed the vase.
    auto* view = control<QWidget>("Viewport3D1");
    QTest::mousePress(view, Qt::LeftButton, {}, {300, 200});
    QTest::mouseMove(view, {330, 225});
    QTest::mouseRelease(view, Qt::LeftButton, {}, {330, 225});
    compareWith("own_filaments");
}

int main(int argc, char* argv[]) { return runWindowTest<WindowLookTest>(argc, argv); }

#include "window_look_test.moc"
