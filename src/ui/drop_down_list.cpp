#include "ui/drop_down_list.h"

namespace velmira {

void DropDownList::hidePopup() {
    QComboBox::hidePopup();
    emit popupClosed();
}

}  // namespace velmira
