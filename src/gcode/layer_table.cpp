#include "gcode/layer_table.h"

#include <algorithm>
#include <array>
#include <optional>

namespace velmira {

std::vector<ordine_layer> tabella_layer(const Toolpath& toolpath) {
    const std::size_t length = static_cast<std::size_t>(std::max(toolpath.lastLayer, 0)) + 2;

    std::vector<std::array<std::optional<coloreMYC>, 2>> lastOfLayer(length);
    for (const Punto& point : toolpath.punti) {
        const auto entry = static_cast<std::size_t>(std::max(point.Layer, 0));
        if (entry < length) lastOfLayer[entry][point.estrusore == 0 ? 0 : 1] = point.colore;
    }

    std::vector<ordine_layer> table(length);
    std::array<coloreMYC, 2> carried{startColour(0), startColour(1)};
    for (std::size_t entry = 0; entry < length; ++entry) {
        for (std::size_t tool = 0; tool < 2; ++tool) {
            if (lastOfLayer[entry][tool]) carried[tool] = *lastOfLayer[entry][tool];
            mixOfTool(table[entry], static_cast<std::uint8_t>(tool)) = carried[tool];
        }
    }
    return table;
}

}  // namespace velmira
