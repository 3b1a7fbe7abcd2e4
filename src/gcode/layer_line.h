#pragma once

#include <cstdint>
#include <string_view>

namespace velmira {

// Slicers mark each layer with a comment ";LAYER:<number>". Header comments
// such as ";LAYER_COUNT:80" match too and are read the same way.
constexpr bool isLayerLine(std::string_view line) {
    return line.find(";LAYER") != std::string_view::npos;
}

// The number of a layer line: the text after its first ":" up to the next
// blank or ":". Throws ConversionError when that is not a 32-bit integer.
std::int32_t layerNumber(std::string_view layerLine);

}  // namespace velmira
