#include "ui/application_setup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <memory>

namespace velmira {

QString fileToOpen(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Previews Cura G-code in 3D and adds mixing colours for a mixing hotend."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("G-code file to open"),
                                 QStringLiteral("[FILE]"));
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
