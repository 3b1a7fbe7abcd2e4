#include "window_test.h"

#include <QFile>

QString fixturePath(const QString& name) { return QStringLiteral(VELMIRA_FIXTURES "/") + name; }

QByteArray readAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WindowTest::openWindow() {
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    window = std::make_unique<velmira::TForm1>(std::move(scripted));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void WindowTest::closeWindow() { window.reset(); }

void WindowTest::loadFixture(const char* name) {
    dialogs->openAnswer = fixturePath(QString::fromLatin1(name));
    window->loadClick();
    QVERIFY2(dialogs->errors.isEmpty(), qPrintable(dialogs->errors.join('\n')));
}
