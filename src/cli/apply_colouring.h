#pragma once

#include <string>

#include "cli/colouring_argument.h"
#include "model/working_state.h"

namespace velmira {

// One Add on the loaded file, with the editor set as the window would be for
// it: a solid colouring makes its mix the working colour of its tool; a
// gradient makes its two mixes the working colours, and reaches the second
// one just past TO. Throws UsageError, naming `fileName`, when the layers go
// past the file's last layer or T1 is asked of a file without a T1 line.
void applyColouring(WorkingState& state, const Colouring& colouring, const std::string& fileName);

}  // namespace velmira
