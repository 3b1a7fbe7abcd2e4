#include "ui/drop_down_list.h"

namespace velmira {

void DropDownList::hidePopup() {
    QComboBox::hidePopup();
    // Picking an item closes the list first and makes the pick current only
    // afterwards, so the close is reported once the closing event is done.
    QMetaObject::invokeMethod(this, &DropDownList::popupClosed, Qt::QueuedConnection);
}

}  // namespace velmira
