#include "window_test.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include "ui/opengl_format.h"

namespace velmira {

QString fixturePath(const QString& name) { return QStringLiteral(VELMIRA_FIXTURES "/") + name; }

QByteArray readAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WindowTest::init() {
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    window = std::make_unique<TForm1>(std::move(scripted));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void WindowTest::cleanup() { window.reset(); }

void WindowTest::loadFixture(const char* name) {
    dialogs->openAnswer = fixturePath(QString::fromLatin1(name));
    window->loadClick();
    QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
}

int runWindowTests(QObject& tests, int argc, char* argv[]) {
    useOpenGL33Core();
    QApplication application(argc, argv);
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace velmira
