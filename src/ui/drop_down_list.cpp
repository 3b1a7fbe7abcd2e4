#include "ui/drop_down_list.h"

#include <QAbstractItemView>

namespace velmira {

// Qt also calls hidePopup whenever the combo itself is hidden, the window's
// closing included; only a list that was open has closed.
void DropDownList::hidePopup() {
    const bool wasOpen = view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen) emit popupClosed();
}

}  // namespace velmira
