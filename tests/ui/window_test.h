#pragma once

#include <QEvent>
#include <QWidget>
#include <QObject>
#include <QStringList>
#include <memory>

#include "ui/dialogs.h"
#include "ui/main_window.h"

namespace velmira {

// Answers the window's dialogs as a test tells it to.
class ScriptedDialogs : public Dialogs {
  public:
    QString openAnswer;
    QString saveAnswer;
    QStringList errors;

    QString openFileName(QWidget*) override { return openAnswer; }
    QString saveFileName(QWidget*) override { return saveAnswer; }
    void showError(QWidget*, const QString& message) override { errors << message; }
};

// Records each paint of a widget with the text it showed: the busy label's
// text, or an empty one for a widget without text, such as the 3D view.
class PaintedTexts : public QObject {
  public:
    explicit PaintedTexts(QWidget* widget) : QObject(widget), widget_(widget) {
        widget->installEventFilter(this);
    }
    QStringList texts;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint)
            texts << widget_->property("text").toString();
        return false;
    }

  private:
    QWidget* widget_;
};

// A file of tests/fixtures.
QString fixturePath(const QString& name);

// A file's bytes; none when it cannot be read.
QByteArray readAll(const QString& fileName);

// Base of the window tests: every test function gets a freshly shown window
// with scripted dialogs.
class WindowTest : public QObject {
    Q_OBJECT

  protected slots:
    void init();
    void cleanup();

  protected:
    template <typename Control>
    Control* control(const char* name) const {
        auto* found = window->findChild<Control*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }

    // Through the load button's handler, as the user does.
    void loadFixture(const char* name);

    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<TForm1> window;
};

// main() of a window test: the view's OpenGL format is chosen before the
// application exists.
int runWindowTests(QObject& tests, int argc, char* argv[]);

}  // namespace velmira
