#include <QApplication>

#include "ui/main_window.h"
#include "ui/opengl_format.h"

int main(int argc, char* argv[]) {
    velmira::useOpenGL33Core();
    QApplication application(argc, argv);
    velmira::TForm1 window;
    window.show();
    return QApplication::exec();
}
