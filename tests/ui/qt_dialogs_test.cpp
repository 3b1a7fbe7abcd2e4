#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/application_setup.h"
#include "ui/dialogs.h"

using namespace velmira;

namespace {

// Runs `answer` on the dialog that the next call opens, as the user would
// answer it; a dialog of another kind is closed unanswered.
template <typename Dialog>
void whenOpen(std::function<void(Dialog*)> answer) {
    QTimer::singleShot(0, [answer] {
        QWidget* open = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<Dialog*>(open))
            answer(dialog);
        else if (open)
            open->close();
    });
}

const QString kMarlin = QStringLiteral("Gcode files (Marlin) (*.gcode *.Gcode *.GCODE)");
const QString kReprap = QStringLiteral("Gcode files (RepRapFirmware) (*.gcode *.Gcode *.GCODE)");

}  // namespace

// The real dialogs behind the window's seam, answered from the event loop.
class QtDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    void openDialogOffersEverySpellingOfGcode();
    void saveDialogStartsAtTheProposal_data();
    void saveDialogStartsAtTheProposal();
    void keepQuestionAnswers_data();
    void keepQuestionAnswers();

  private:
    QtDialogs dialogs;
};

void QtDialogsTest::initTestCase() { useItalianQtDialogs(*QCoreApplication::instance()); }

void QtDialogsTest::openDialogOffersEverySpellingOfGcode() {
    QStringList offered;
    whenOpen<QFileDialog>([&offered](QFileDialog* dialog) {
        offered = dialog->nameFilters();
        dialog->reject();
    });

    QVERIFY(dialogs.openFileName(nullptr).isEmpty());
    QCOMPARE(offered,
             (QStringList{"Gcode files (*.gcode *.Gcode *.GCODE *.gco *.g)", "Tutti i file (*)"}));
}

// The dialog shows the proposed file and type; what the user accepts,
// another type included, is what the window gets, the name as proposed.
void QtDialogsTest::saveDialogStartsAtTheProposal_data() {
    QTest::addColumn<Firmware>("proposed");
    QTest::addColumn<QString>("proposedType");
    QTest::addColumn<QString>("chosenType");
    QTest::addColumn<Firmware>("chosen");

    QTest::newRow("RepRapFirmware kept")
        << Firmware::reprap << kReprap << kReprap << Firmware::reprap;
    QTest::newRow("Marlin changed") << Firmware::marlin << kMarlin << kReprap << Firmware::reprap;
    QTest::newRow("RepRapFirmware changed")
        << Firmware::reprap << kReprap << kMarlin << Firmware::marlin;
}

void QtDialogsTest::saveDialogStartsAtTheProposal() {
    QFETCH(Firmware, proposed);
    QFETCH(QString, proposedType);
    QFETCH(QString, chosenType);
    QFETCH(Firmware, chosen);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("vase_velmira.gcode"));
    QStringList shown;
    QString shownType;
    whenOpen<QFileDialog>([&](QFileDialog* dialog) {
        shown = dialog->selectedFiles();
        shownType = dialog->selectedNameFilter();
        dialog->selectNameFilter(chosenType);
        QMetaObject::invokeMethod(dialog, "accept");  // as the Save button does
    });

    const GcodeTarget target = dialogs.saveGcodeTarget(nullptr, {file, proposed});

    QCOMPARE(shown, QStringList{file});
    QCOMPARE(shownType, proposedType);
    QCOMPARE(target.fileName, file);
    QCOMPARE(target.firmware, chosen);
}

void QtDialogsTest::keepQuestionAnswers_data() {
    QTest::addColumn<int>("button");  // none: the Escape key
    QTest::addColumn<KeepList>("answer");

    QTest::newRow("Sì") << int(QMessageBox::Yes) << KeepList::yes;
    QTest::newRow("No") << int(QMessageBox::No) << KeepList::no;
    QTest::newRow("Annulla") << int(QMessageBox::Cancel) << KeepList::cancel;
    QTest::newRow("Escape") << int(QMessageBox::NoButton) << KeepList::cancel;
}

// Escape must not throw the list away.
void QtDialogsTest::keepQuestionAnswers() {
    QFETCH(int, button);
    QFETCH(KeepList, answer);
    QString asked;
    QStringList buttons;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        asked = box->text();
        for (QAbstractButton* shown : box->buttons()) buttons << shown->text();
        if (button == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(button))->click();
    });

    QCOMPARE(dialogs.keepOperations(nullptr), answer);
    QVERIFY2(asked.startsWith(QStringLiteral("Applicare le operazioni della lista al nuovo file?")),
             qPrintable(asked));
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"&No", "&Sì", "Annulla"}));
}

int main(int argc, char* argv[]) {
    // The file dialog keeps its state in a folder of this run, not the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication application(argc, argv);
    QtDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_dialogs_test.moc"
