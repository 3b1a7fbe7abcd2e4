#pragma once

#include <string>
#include <string_view>

#include "model/records.h"

namespace velmira {

// A mix as the hover texts show it: "(64,18,18)", each share rounded half to
// even to a whole number, no blanks.
std::string wholeMixText(const coloreMYC& mix);

// A number rounded half to even to a whole one, as a plain integer.
std::string wholeNumberText(double number);

// A number as the labels show it: general format with up to 15 significant
// digits and no trailing zeros, `decimalSeparator` in place of the point.
// Independent of the C locale, which Qt sets from the environment.
std::string labelNumberText(double number, std::string_view decimalSeparator);

}  // namespace velmira
