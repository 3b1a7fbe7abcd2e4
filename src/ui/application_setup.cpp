#include "ui/application_setup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <memory>

#include "gcode/dialect.h"

namespace velmira {
namespace {

void describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Previews G-code in 3D in the colours a mixing hotend of three filaments\n"
                       "will print, and saves a copy with its mixing commands (Marlin's\n"
                       "M163/M164 or RepRapFirmware's M567). It reads the G-code of\n"
                       "%1.\n"
                       "The batch tool velmira-cli does the same from a command line, or as a\n"
                       "post-processing step of PrusaSlicer, SuperSlicer, OrcaSlicer or Cura.")
            .arg(QString::fromUtf8(kSlicersRead.data(),
                                   static_cast<qsizetype>(kSlicersRead.size()))));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("G-code file to open"),
                                 QStringLiteral("[FILE]"));
}

}  // namespace

void answerHelpOrVersion(int& argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describeCommandLine(parser);
    // Qt's own options, such as -platform, are known to the window's
    // application only: here they are unknown and pass unremarked.
    parser.parse(arguments);
    const bool version = parser.isSet(QStringLiteral("version"));
    if (!version && !parser.isSet(QStringLiteral("help"))) return;
    // The usage names the program as it was called.
    const QCoreApplication application(argc, argv);
    if (version) parser.showVersion();
    parser.showHelp();
}

QString fileToOpen(const QStringList& arguments) {
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("velmira: give one file at most\n\n", stderr);
        parser.showHelp(2);
    }
    return files.value(0);
}

void useItalianQtDialogs(QCoreApplication& application) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder)) {
        qWarning(
            "velmira: no qtbase_it.qm in %s (Debian's qt6-translations-l10n): "
            "Qt's dialogs stay English",
            qPrintable(folder));
        return;
    }
    // The application owns it from here and outlives every dialog.
    translator->setParent(&application);
    QCoreApplication::installTranslator(translator.release());
}

}  // namespace velmira
