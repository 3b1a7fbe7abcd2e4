#pragma once

#include <string>
#include <string_view>

#include "operations/given_operation.h"

namespace velmira {

// One --solid or --gradient of the command line, checked for form but not
// yet against a file.
struct Colouring : GivenOperation {
    std::string argument;  // the option and its value as typed, for messages
};

// Reads "FROM-TO:TOOL:M,Y,C" (solid) or "FROM-TO:TOOL:M,Y,C:M,Y,C"
// (gradient). Layers are whole numbers with FROM <= TO; TOOL is T0 or T1;
// shares are decimal numbers from 0 to 100, with "." as separator whatever
// the locale, and a mix adds up to 100. A mix may be a colour "#rrggbb"
// instead: it is kept as the target and its mix is left to matchColours.
// Throws UsageError.
Colouring parseColouring(std::string_view option, std::string_view value);

}  // namespace velmira
