#pragma once

#include "colour/mixing.h"

namespace velmira {

// The user's own filaments, kept across sessions in the user's settings.
// Until any are kept, the painter's red, yellow and blue of the RYB palette.
Filaments storedFilaments();
void storeFilaments(const Filaments& filaments);

}  // namespace velmira
