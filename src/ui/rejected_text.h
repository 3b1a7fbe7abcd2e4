#pragma once

#include <QString>

class QLineEdit;

namespace velmira {

// Marks a text box whose text was not taken, in the box itself rather than
// with a message at every keystroke: a red frame, and the reason as its
// tooltip. An empty reason takes the mark away.
void markRejectedText(QLineEdit* box, const QString& reason);

}  // namespace velmira
