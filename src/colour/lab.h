#pragma once

#include <span>
#include <vector>

#include "model/records.h"

namespace velmira {

// A colour in CIE L*a*b* relative to a D50 white, where colour differences
// are measured.
struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// The Lab colours of screen colours taken as sRGB, in their order. Safe to
// call from several threads at once.
std::vector<Lab> labOf(std::span<const coloreRGB> colours);
Lab labOf(const coloreRGB& colour);

// The CIEDE2000 difference, with the weights of its reference conditions
// (kL = kC = kH = 1): about 1 is the least difference an eye notices.
double deltaE2000(const Lab& first, const Lab& second);

}  // namespace velmira
