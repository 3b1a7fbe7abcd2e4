#pragma once

#include "colour/lab.h"
#include "model/records.h"

namespace velmira {

// Colour science worked out from the published formulas, apart from the
// library the program uses, to check it and its results against.

// sRGB to CIE Lab relative to D50, through the sRGB matrix adapted to D50
// with Bradford's method, as ICC colour management does.
Lab referenceLab(const coloreRGB& colour);

// CIEDE2000 as Sharma, Wu and Dalal spell it out, with kL = kC = kH = 1.
double referenceDeltaE2000(const Lab& first, const Lab& second);

}  // namespace velmira
