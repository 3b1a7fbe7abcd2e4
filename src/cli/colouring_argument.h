#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/records.h"

namespace velmira {

// One --solid or --gradient of the command line, checked for form but not
// yet against a file.
struct Colouring {
    std::string argument;  // the option and its value as typed, for messages
    bool gradient = false;
    std::int32_t da = 0;  // first layer
    std::int32_t A = 0;   // last layer, inclusive
    std::uint8_t tool = 0;
    coloreMYC first;   // the solid mix, or where the gradient starts
    coloreMYC second;  // where the gradient ends; unused by a solid colouring
};

// Reads "FROM-TO:TOOL:M,Y,C" (solid) or "FROM-TO:TOOL:M,Y,C:M,Y,C"
// (gradient). Layers are whole numbers with FROM <= TO; TOOL is T0 or T1;
// shares are decimal numbers from 0 to 100, with "." as separator whatever
// the locale, and a mix adds up to 100. Throws UsageError.
Colouring parseColouring(std::string_view option, std::string_view value);

}  // namespace velmira
