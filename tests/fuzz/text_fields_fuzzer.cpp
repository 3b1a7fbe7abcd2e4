#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/text_fields_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmira::checkTextFields(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
