#include <QFileDialog>
#include <QMessageBox>

#include "ui/dialogs.h"

namespace velmira {

namespace {

// Slicers write .gcode, the printer firmware's own tools .GCODE; Linux file
// names are case-sensitive, so every spelling is listed.
const QString kFilter = QStringLiteral("Gcode files (*.Gcode *.gcode *.GCODE)");
const QString kListFilter = QStringLiteral("Liste operazioni (*.json)");

QString saveName(QWidget* parent, const QString& title, const QString& filter,
                 const QString& suffix) {
    QFileDialog dialog(parent, title, {}, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

QString QtDialogs::openFileName(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Load Gcode"), {}, kFilter);
}

QString QtDialogs::saveFileName(QWidget* parent) {
    return saveName(parent, QStringLiteral("Salva Gcode"), kFilter, QStringLiteral("Gcode"));
}

QString QtDialogs::openListName(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Carica lista"), {}, kListFilter);
}

QString QtDialogs::saveListName(QWidget* parent) {
    return saveName(parent, QStringLiteral("Salva lista"), kListFilter, QStringLiteral("json"));
}

void QtDialogs::showError(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QStringLiteral("Velmira"), message);
}

}  // namespace velmira
