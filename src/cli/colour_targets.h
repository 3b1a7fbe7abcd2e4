#pragma once

#include <ostream>
#include <vector>

#include "cli/cli_plan.h"
#include "colour/mixing.h"

namespace velmira {

// Gives every colour "#rrggbb" of the colourings the whole-percent mix
// nearest to it in `palette`, in command-line order. Each colour gets a line
// on `report`, "#ff8000 -> 0,62,38 (#f7901a, dE 4.1)", and a warning as
// well when the filaments cannot come near it. Recipes are left alone: what
// they hold was matched when they were written.
void matchColours(std::vector<OperationSource>& sources, const Palette& palette,
                  std::ostream& report);

}  // namespace velmira
