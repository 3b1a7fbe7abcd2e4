#pragma once

#include <string>

#include "model/records.h"

namespace velmira {

// A mix as the hover texts show it: "(64,18,18)", each share rounded half to
// even to a whole number, no blanks.
std::string wholeMixText(const coloreMYC& mix);

}  // namespace velmira
