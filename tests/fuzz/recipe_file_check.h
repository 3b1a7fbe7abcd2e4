#pragma once

#include <string_view>

namespace velmira {

// Reads `bytes` as a recipe file. A refused recipe must say why in one line
// that names the file; a recipe that reads must hold only operations a file
// can take, write back to the same recipe, and apply to a small file of two
// tools, which then saves in both firmware languages.
// Throws FuzzFinding, or lets through any unexpected exception.
void checkRecipeFile(std::string_view bytes);

}  // namespace velmira
