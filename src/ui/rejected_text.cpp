#include "ui/rejected_text.h"

#include <QLineEdit>

namespace velmira {

void markRejectedText(QLineEdit* box, const QString& reason) {
    box->setToolTip(reason);
    box->setStyleSheet(reason.isEmpty() ? QString()
                                        : QStringLiteral("QLineEdit { border: 2px solid red; }"));
}

}  // namespace velmira
