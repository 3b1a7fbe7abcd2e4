#include "ui/drop_down_list.h"

#include <QAbstractItemView>

namespace velmira {

// Qt also calls hidePopup whenever the combo itself is hidden, the window's
// closing included: only a list that was open is reported. Picking an item
// closes the list first and makes the pick current only afterwards, so the
// close is reported once the closing event is done.
void DropDownList::hidePopup() {
    const bool wasOpen = view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen) QMetaObject::invokeMethod(this, &DropDownList::popupClosed, Qt::QueuedConnection);
}

void DropDownList::replaceItems(const QStringList& items) {
    clear();
    addItems(items);
    setCurrentIndex(0);
}

}  // namespace velmira
