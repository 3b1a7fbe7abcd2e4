#pragma once

#include <QString>

class QWidget;

namespace velmira {

// Everything the window asks of the user in a dialog, behind one seam so that
// tests can load, save and see errors without a modal dialog.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // The chosen file, or an empty text when the user cancels.
    virtual QString openFileName(QWidget* parent) = 0;
    virtual QString saveFileName(QWidget* parent) = 0;
    // The same for an operation list (a recipe, *.json).
    virtual QString openListName(QWidget* parent) = 0;
    virtual QString saveListName(QWidget* parent) = 0;

    virtual void showError(QWidget* parent, const QString& message) = 0;
};

// The real dialogs.
class QtDialogs final : public Dialogs {
  public:
    QString openFileName(QWidget* parent) override;
    QString saveFileName(QWidget* parent) override;
    QString openListName(QWidget* parent) override;
    QString saveListName(QWidget* parent) override;
    void showError(QWidget* parent, const QString& message) override;
};

}  // namespace velmira
