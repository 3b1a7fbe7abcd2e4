#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <utility>

#include "ui/dialogs.h"

namespace velmira {

namespace {

// Slicers write .gcode, the printer firmware's own tools .GCODE, some
// firmware and older slicers .gco or .g; Linux file names are case-sensitive,
// so every spelling is listed. Anything else can still be picked.
const QString kFilter =
    QStringLiteral("Gcode files (*.gcode *.Gcode *.GCODE *.gco *.g);;Tutti i file (*)");
// The file types of the save dialog, one per firmware, Marlin first. Picking
// a type gives the file name its first suffix, which is the slicers' own.
const QString kMarlinFilter = QStringLiteral("Gcode files (Marlin) (*.gcode *.Gcode *.GCODE)");
const QString kReprapFilter =
    QStringLiteral("Gcode files (RepRapFirmware) (*.gcode *.Gcode *.GCODE)");
const QString kListFilter = QStringLiteral("Liste operazioni (*.json)");

// The chosen file and the file type it was chosen with; none when cancelled.
// The dialog starts at `file` and `filter` when they are given.
std::pair<QString, QString> saveName(QWidget* parent, const QString& title,
                                     const QStringList& filters, const QString& suffix,
                                     const QString& file = {}, const QString& filter = {}) {
    QFileDialog dialog(parent, title);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (!filter.isEmpty()) dialog.selectNameFilter(filter);
    if (!file.isEmpty()) dialog.selectFile(file);
    if (dialog.exec() != QDialog::Accepted) return {};
    return {dialog.selectedFiles().value(0), dialog.selectedNameFilter()};
}

}  // namespace

QString QtDialogs::openFileName(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Load Gcode"), {}, kFilter);
}

GcodeTarget QtDialogs::saveGcodeTarget(QWidget* parent, const GcodeTarget& proposed) {
    const auto [fileName, filter] =
        saveName(parent, QStringLiteral("Salva Gcode"), {kMarlinFilter, kReprapFilter},
                 QStringLiteral("Gcode"), proposed.fileName,
                 proposed.firmware == Firmware::reprap ? kReprapFilter : kMarlinFilter);
    return {fileName, filter == kReprapFilter ? Firmware::reprap : Firmware::marlin};
}

QString QtDialogs::openListName(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Carica lista"), {}, kListFilter);
}

QString QtDialogs::saveListName(QWidget* parent) {
    return saveName(parent, QStringLiteral("Salva lista"), {kListFilter}, QStringLiteral("json"))
        .first;
}

KeepList QtDialogs::keepOperations(QWidget* parent) {
    const QMessageBox::StandardButton answer = QMessageBox::question(
        parent, QStringLiteral("Load Gcode"),
        QStringLiteral("Applicare le operazioni della lista al nuovo file?\n\n"
                       "Sì: passano al nuovo file come con \"Carica lista...\".\n"
                       "No: la lista riparte vuota."),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) return KeepList::yes;
    return answer == QMessageBox::No ? KeepList::no : KeepList::cancel;
}

void QtDialogs::showError(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QStringLiteral("Velmira"), message);
}

}  // namespace velmira
