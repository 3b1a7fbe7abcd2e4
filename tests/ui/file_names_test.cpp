#include "ui/file_names.h"

#include <QDir>
#include <QTest>

using namespace velmira;

class FileNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void copyIsProposedBesideTheInput_data();
    void copyIsProposedBesideTheInput();
};

void FileNamesTest::copyIsProposedBesideTheInput_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("copy");

    QTest::newRow("slicer's file") << "/home/me/vase.gcode"
                                   << "/home/me/vase_velmira.gcode";
    QTest::newRow("suffix spelled otherwise") << "/home/me/part.GCODE"
                                              << "/home/me/part_velmira.GCODE";
    QTest::newRow("dots in the name") << "/print/v1.2 cube.0.2mm.gco"
                                      << "/print/v1.2 cube.0.2mm_velmira.gco";
    QTest::newRow("no suffix, dot in the folder") << "/print.d/part"
                                                  << "/print.d/part_velmira";
    QTest::newRow("relative") << "part.g"
                              << QDir::current().filePath(QStringLiteral("part_velmira.g"));
    QTest::newRow("nothing loaded") << ""
                                    << "";
}

void FileNamesTest::copyIsProposedBesideTheInput() {
    QFETCH(QString, input);
    QFETCH(QString, copy);
    QCOMPARE(copyFileName(input), copy);
}

QTEST_APPLESS_MAIN(FileNamesTest)
#include "file_names_test.moc"
