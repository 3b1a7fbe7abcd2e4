#include <QFileDialog>
#include <QMessageBox>

#include "ui/dialogs.h"

namespace velmira {

namespace {

// Slicers write .gcode, the printer firmware's own tools .GCODE; Linux file
// names are case-sensitive, so every spelling is listed.
const QString kFilter = QStringLiteral("Gcode files (*.Gcode *.gcode *.GCODE)");

}  // namespace

QString QtDialogs::openFileName(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Load Gcode"), {}, kFilter);
}

QString QtDialogs::saveFileName(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Salva Gcode"), {}, kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("Gcode"));
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

void QtDialogs::showError(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QStringLiteral("Velmira"), message);
}

}  // namespace velmira
