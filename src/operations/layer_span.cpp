#include "operations/layer_span.h"

#include <algorithm>

namespace velmira {

LayerSpan layerSpan(const Toolpath& toolpath, std::int32_t da, std::int32_t A) {
    const auto& inizio = toolpath.inizio_layer;
    // inizio_layer holds layers 0..L and then the point count.
    if (inizio.size() < 2) return {};
    const auto ultimo = static_cast<std::int32_t>(inizio.size() - 2);
    if (da > A || A < 0 || da > ultimo) return {};

    LayerSpan span;
    span.da = std::max(da, 0);
    span.A = std::min(A, ultimo);
    const std::size_t count = toolpath.punti.size();
    span.first = std::min(static_cast<std::size_t>(inizio[span.da]), count);
    span.end = std::clamp(static_cast<std::size_t>(inizio[span.A + 1]), span.first, count);
    return span;
}

}  // namespace velmira
