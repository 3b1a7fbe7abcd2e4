#pragma once

#include <string>
#include <string_view>

#include "colour/mixing.h"
#include "model/records.h"

namespace velmira {

// A screen colour as "#rrggbb", hex digits in either case. Throws
// std::invalid_argument saying what is wrong with the text.
coloreRGB readHexColour(std::string_view text);

// "#rrggbb" in lower case, as readHexColour reads it back.
std::string hexText(const coloreRGB& colour);

// Three filament colours as "#rrggbb,#rrggbb,#rrggbb". Throws
// std::invalid_argument.
Filaments readFilaments(std::string_view text);
std::string filamentsText(const Filaments& filaments);

}  // namespace velmira
