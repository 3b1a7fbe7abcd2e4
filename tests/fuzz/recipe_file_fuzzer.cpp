#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/recipe_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmira::checkRecipeFile(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
