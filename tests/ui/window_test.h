#pragma once

#include <QApplication>
#include <QLabel>
#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/opengl_format.h"

// Answers the window's dialogs as a test tells it to.
class ScriptedDialogs : public velmira::Dialogs {
  public:
    QString openAnswer;
    QString saveAnswer;
    std::optional<velmira::Firmware> saveFirmware;  // none: the file type proposed
    velmira::GcodeTarget saveProposal;              // what the last save dialog started at
    QString openListAnswer;
    QString saveListAnswer;
    velmira::KeepList keepAnswer = velmira::KeepList::no;
    int keepQuestions = 0;
    QStringList errors;

    QString openFileName(QWidget*) override { return openAnswer; }
    velmira::GcodeTarget saveGcodeTarget(QWidget*, const velmira::GcodeTarget& proposed) override {
        saveProposal = proposed;
        return {saveAnswer, saveFirmware.value_or(proposed.firmware)};
    }
    QString openListName(QWidget*) override { return openListAnswer; }
    QString saveListName(QWidget*) override { return saveListAnswer; }
    velmira::KeepList keepOperations(QWidget*) override {
        ++keepQuestions;
        return keepAnswer;
    }
    void showError(QWidget*, const QString& message) override { errors << message; }
};

QString fixturePath(const QString& name);

// A file's bytes; none when it cannot be read.
QByteArray readAll(const QString& fileName);

// Records each text that the busy label was painted with.
class PaintedTexts : public QObject {
  public:
    explicit PaintedTexts(QLabel* label) : QObject(label), label_(label) {
        label->installEventFilter(this);
    }
    QStringList texts;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::Paint) texts << label_->text();
        return false;
    }

  private:
    QLabel* label_;
};

// Counts the frames the 3D view draws from now on; frames already asked
// for are drawn first.
class FrameCounter : public QObject {
  public:
    explicit FrameCounter(QWidget* view) : QObject(view) {
        QApplication::processEvents();
        view->installEventFilter(this);
    }
    int frames = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++frames;
        return false;
    }
};

// Base of the window tests: each test function opens a fresh window with
// scripted dialogs from init() and closes it from cleanup().
class WindowTest : public QObject {
  protected:
    void openWindow();
    void closeWindow();

    template <typename Control>
    Control* control(const char* name) const {
        auto* found = window->findChild<Control*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }

    void loadFixture(const char* name);

    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<velmira::TForm1> window;
};

// The view's OpenGL format must be chosen before the application exists.
// What the window keeps between sessions goes to a folder of this run: not
// the user's, and not shared with tests that run alongside.
template <typename Test>
int runWindowTest(int argc, char* argv[]) {
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    velmira::useOpenGL33Core();
    QApplication application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
