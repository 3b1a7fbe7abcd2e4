#pragma once

#include <string_view>

namespace velmira {

// Runs the text helpers on `bytes`: the first byte is the separator and the
// second the field number for split, the rest is the text that split,
// StrToInt, strTosingle and readMove get. A text may be refused only with a
// ConversionError; what is accepted must be consistent.
// Throws FuzzFinding, or lets through any unexpected exception.
void checkTextFields(std::string_view bytes);

}  // namespace velmira
