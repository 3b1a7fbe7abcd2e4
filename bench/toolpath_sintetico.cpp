#include "toolpath_sintetico.h"

#include <cmath>
#include <map>
#include <numbers>

#include "colour/mixing.h"

namespace velmira::bench {

std::vector<Punto> toolpath_sintetico(std::size_t segmenti) {
    const std::size_t per_layer = segmenti / kLayerSintetici + 1;
    std::vector<Punto> punti;
    punti.reserve(per_layer * kLayerSintetici);
    for (int layer = 0; layer < kLayerSintetici; ++layer) {
        const auto estrusore = static_cast<std::uint8_t>(layer / 50 % 2);
        const coloreMYC mix = layer >= 100 && layer < 300
                                  ? gradiente(base_rosso, base_blu, 100, 300, layer)
                                  : colore_iniziale(estrusore);
        const float z = 0.01f * static_cast<float>(layer + 1);
        for (std::size_t k = 0; k < per_layer; ++k) {
            const double angolo =
                2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(per_layer - 1);
            const double raggio = 3.0 + 0.05 * std::sin(12 * angolo);
            punti.push_back({{static_cast<float>(raggio * std::cos(angolo)),
                              static_cast<float>(raggio * std::sin(angolo)), z},
                             layer,
                             mix,
                             estrusore,
                             k == 0});
        }
    }
    return punti;
}

const std::vector<Punto>& toolpath_sintetico_condiviso(std::size_t segmenti) {
    static std::map<std::size_t, std::vector<Punto>> fatti;
    auto [voce, nuova] = fatti.try_emplace(segmenti);
    if (nuova) voce->second = toolpath_sintetico(segmenti);
    return voce->second;
}

}  // namespace velmira::bench
