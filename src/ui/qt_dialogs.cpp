#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <utility>

#include "ui/dialogs.h"

namespace velmira {

namespace {

// Slicers write .gcode, the printer firmware's own tools .GCODE; Linux file
// names are case-sensitive, so every spelling is listed.
const QString kFilter = QStringLiteral("Gcode files (*.Gcode *.gcode *.GCODE)");
// The file types of the save dialog, one per firmware, Marlin first.
const QString kMarlinFilter = QStringLiteral("Gcode files (Marlin) (*.Gcode *.gcode *.GCODE)");
const QString kReprapFilter =
    QStringLiteral("Gcode files (RepRapFirmware) (*.Gcode *.gcode *.GCODE)");
const QString kListFilter = QStringLiteral("Liste operazioni (*.json)");

// The chosen file and the file type it was chosen with; none when cancelled.
std::pair<QString, QString> saveName(QWidget* parent, const QString& title,
                                     const QStringList& filters, const QString& suffix) {
    QFileDialog dialog(parent, title);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted) return {};
    return {dialog.selectedFiles().value(0), dialog.selectedNameFilter()};
}

}  // namespace

QString QtDialogs::openFileName(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Load Gcode"), {}, kFilter);
}

GcodeTarget QtDialogs::saveGcodeTarget(QWidget* parent) {
    const auto [fileName, filter] =
        saveName(parent, QStringLiteral("Salva Gcode"), {kMarlinFilter, kReprapFilter},
                 QStringLiteral("Gcode"));
    return {fileName, filter == kReprapFilter ? Firmware::reprap : Firmware::marlin};
}

QString QtDialogs::openListName(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Carica lista"), {}, kListFilter);
}

QString QtDialogs::saveListName(QWidget* parent) {
    return saveName(parent, QStringLiteral("Salva lista"), {kListFilter}, QStringLiteral("json"))
        .first;
}

std::optional<QColor> QtDialogs::chooseColour(QWidget* parent, const QColor& initial,
                                              const QString& title) {
    const QColor chosen = QColorDialog::getColor(initial, parent, title);
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

void QtDialogs::showError(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QStringLiteral("Velmira"), message);
}

}  // namespace velmira
