#pragma once

#include <string_view>

namespace velmira {

// Loads `bytes` as a G-code file. A refused file must name the line at
// fault; a loaded one must save, load back to the same toolpath, and take a
// solid and a gradient operation that leave every share within 0..100.
// Throws FuzzFinding, or lets through any unexpected exception.
void checkGcodeFile(std::string_view bytes);

}  // namespace velmira
