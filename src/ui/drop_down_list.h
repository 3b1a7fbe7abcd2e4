#pragma once

#include <QComboBox>

namespace velmira {

// A combo box that says when its list closes, whether or not the user
// picked another item: the editor reloads its colour at every close. The
// signal comes from the event loop, after a picked item has become current.
class DropDownList : public QComboBox {
    Q_OBJECT

  public:
    using QComboBox::QComboBox;

    void hidePopup() override;

    // Lists these items instead, the first one current.
    void replaceItems(const QStringList& items);

  signals:
    void popupClosed();
};

}  // namespace velmira
