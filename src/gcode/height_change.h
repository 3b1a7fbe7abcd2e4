#pragma once

#include "model/records.h"

namespace velmira {

// The mix written after a printing move that leaves the travel height: the
// two largest shares give one point each to the smallest. A pure filament
// gives one point to each of the others instead.
coloreMYC mix_cambio_altezza(const coloreMYC& mix);

}  // namespace velmira
