#include <QApplication>
#include <QTimer>

#include "ui/application_setup.h"
#include "ui/main_window.h"
#include "ui/opengl_format.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMIRA_VERSION));
    // Before QApplication, which needs a display that these texts do not.
    velmira::answerHelpOrVersion(argc, argv);
    velmira::useOpenGL33Core();
    QApplication application(argc, argv);
    // Ties the window to velmira.desktop, for its icon and name in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("velmira"));
    // Before the translation: --help stays in English, like velmira-cli's.
    const QString fileName = velmira::fileToOpen(QApplication::arguments());
    velmira::useItalianQtDialogs(application);

    velmira::TForm1 window;
    window.show();
    // From the event loop, so that the busy text or an error shows over the window.
    if (!fileName.isEmpty())
        QTimer::singleShot(0, &window, [&window, fileName] { window.loadFile(fileName); });
    return QApplication::exec();
}
