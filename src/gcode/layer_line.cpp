#include "gcode/layer_line.h"

#include "model/text_fields.h"

namespace velmira {

std::int32_t layerNumber(std::string_view layerLine) {
    return StrToInt(split(split(layerLine, ':', 2), ' ', 1));
}

}  // namespace velmira
