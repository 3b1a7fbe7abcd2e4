#pragma once

#include <string>

namespace velmira {

// A mixing weight: the percentage as a fraction with at most four decimals,
// "." as separator whatever the locale (100 -> "1.0", 12.5 -> "0.125").
std::string testo_peso(double percentuale);

}  // namespace velmira
