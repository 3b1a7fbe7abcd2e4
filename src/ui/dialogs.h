#pragma once

#include <QString>

#include "gcode/firmware.h"

class QWidget;

namespace velmira {

// Where "Salva Gcode" writes, and for which printer: the file type chosen
// in the dialog names the firmware.
struct GcodeTarget {
    QString fileName;  // empty when the user cancels
    Firmware firmware = Firmware::marlin;
};

// Whether the operations of the list go on to the file being loaded.
enum class KeepList {
    yes,     // applied to it as a loaded list is
    no,      // the list starts empty
    cancel,  // the file is not loaded
};

// Everything the window asks of the user in a dialog, behind one seam so that
// tests can load, save and see errors without a modal dialog.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // The chosen file, or an empty text when the user cancels.
    virtual QString openFileName(QWidget* parent) = 0;
    // The dialog starts at `proposed`, file and type.
    virtual GcodeTarget saveGcodeTarget(QWidget* parent, const GcodeTarget& proposed) = 0;
    // The same for an operation list (a recipe, *.json).
    virtual QString openListName(QWidget* parent) = 0;
    virtual QString saveListName(QWidget* parent) = 0;

    virtual KeepList keepOperations(QWidget* parent) = 0;

    virtual void showError(QWidget* parent, const QString& message) = 0;
};

// The real dialogs.
class QtDialogs final : public Dialogs {
  public:
    QString openFileName(QWidget* parent) override;
    GcodeTarget saveGcodeTarget(QWidget* parent, const GcodeTarget& proposed) override;
    QString openListName(QWidget* parent) override;
    QString saveListName(QWidget* parent) override;
    KeepList keepOperations(QWidget* parent) override;
    void showError(QWidget* parent, const QString& message) override;
};

}  // namespace velmira
