#include "operations/layers_at_heights.h"

#include <charconv>
#include <cstdint>

namespace velmira {

std::optional<std::pair<float, float>> heightSpan(const Toolpath& toolpath) {
    std::optional<std::pair<float, float>> span;
    for (const std::optional<float>& height : toolpath.layerHeights) {
        if (!height) continue;
        if (!span) span.emplace(*height, *height);
        span->second = *height;
    }
    return span;
}

std::string heightText(float millimetres) {
    char text[32];
    // The shortest text that reads back as the same single: a Z of 10.6 shows as 10.6.
    const auto end = std::to_chars(text, text + sizeof text, millimetres).ptr;
    return std::string(text, end);
}

LayerRange layersOn(const GivenOperation& operation, const Toolpath& toolpath) {
    if (!operation.heights) return {operation.da, operation.A};
    std::optional<LayerRange> picked;
    const std::vector<std::optional<float>>& heights = toolpath.layerHeights;
    for (std::size_t layer = 0; layer < heights.size(); ++layer) {
        const std::optional<float>& height = heights[layer];
        if (!height || *height < operation.heights->from || *height > operation.heights->to)
            continue;
        const auto number = static_cast<std::int32_t>(layer);
        if (!picked) picked = LayerRange{number, number};
        picked->A = number;
    }
    if (picked) return *picked;
    const std::optional<std::pair<float, float>> span = heightSpan(toolpath);
    throw NoLayerAtHeights("no layer lies within " + operation.range + ": " +
                           (span ? "the file's layers lie from " + heightText(span->first) +
                                       " to " + heightText(span->second) + " mm"
                                 : std::string("no layer of the file prints")));
}

}  // namespace velmira
