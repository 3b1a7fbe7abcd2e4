#include "ui/busy_label.h"

#include <QCoreApplication>
#include <QLabel>

namespace velmira {

BusyLabel::BusyLabel(QLabel* label, const QString& text) : label_(label) {
    label_->setVisible(true);
    label_->setText(text);
    QCoreApplication::processEvents();
}

BusyLabel::~BusyLabel() { label_->setVisible(false); }

}  // namespace velmira
