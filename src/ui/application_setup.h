#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace velmira {

// Prints the usage or the version and ends the program when the command line
// asks for either, as fileToOpen would. For before the window's application
// exists: that one needs a display even to print a text.
void answerHelpOrVersion(int& argc, char* argv[]);

// The file named on the command line (what a desktop entry's %f passes), or
// an empty text. --help and --version print and end the program, as does a
// second file: the window opens one at a time.
QString fileToOpen(const QStringList& arguments);

// Qt's own dialogs (file dialogs, Yes/No buttons) speak Italian like the
// window, whatever the system language. Without Debian's translation they stay
// English and a warning says why.
void useItalianQtDialogs(QCoreApplication& application);

}  // namespace velmira
