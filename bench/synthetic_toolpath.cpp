#include "synthetic_toolpath.h"

#include <cmath>
#include <map>
#include <numbers>

#include "colour/mixing.h"

namespace velmira::bench {

std::vector<Punto> syntheticToolpath(std::size_t segments) {
    const std::size_t perLayer = segments / kSyntheticLayers + 1;
    std::vector<Punto> punti;
    punti.reserve(perLayer * kSyntheticLayers);
    for (int layer = 0; layer < kSyntheticLayers; ++layer) {
        const auto tool = static_cast<std::uint8_t>(layer / 50 % 2);
        const coloreMYC mix = layer >= 100 && layer < 300
                                  ? gradiente(base_rosso, base_blu, 100, 300, layer)
                                  : startColour(tool);
        const float z = 0.01f * static_cast<float>(layer + 1);
        for (std::size_t k = 0; k < perLayer; ++k) {
            const double angle =
                2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(perLayer - 1);
            const double radius = 3.0 + 0.05 * std::sin(12 * angle);
            punti.push_back({{static_cast<float>(radius * std::cos(angle)),
                              static_cast<float>(radius * std::sin(angle)), z},
                             layer,
                             mix,
                             tool,
                             k == 0});
        }
    }
    return punti;
}

const std::vector<Punto>& sharedSyntheticToolpath(std::size_t segments) {
    static std::map<std::size_t, std::vector<Punto>> made;
    auto [entry, added] = made.try_emplace(segments);
    if (added) entry->second = syntheticToolpath(segments);
    return entry->second;
}

}  // namespace velmira::bench
