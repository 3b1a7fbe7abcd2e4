#pragma once

#include <QString>

class QLabel;

namespace velmira {

// Shows a busy text for the lifetime of this object. The event loop runs once
// so that the text is painted before the work blocks it; the label is hidden
// again however the work ends, an error included.
class BusyLabel {
  public:
    BusyLabel(QLabel* label, const QString& text);
    ~BusyLabel();

    BusyLabel(const BusyLabel&) = delete;
    BusyLabel& operator=(const BusyLabel&) = delete;

  private:
    QLabel* label_;
};

}  // namespace velmira
