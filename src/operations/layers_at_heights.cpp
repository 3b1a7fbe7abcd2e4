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

std::vector<LayerRange> layersAtHeights(const HeightRange& heights, const Toolpath& toolpath) {
    std::vector<LayerRange> runs;
    std::optional<float> runHeight;  // of the run's latest layer; none outside a run
    std::size_t printed = 0;         // layers before this one that print
    const std::vector<std::optional<float>>& layerHeights = toolpath.layerHeights;
    for (std::size_t layer = 0; layer < layerHeights.size(); ++layer) {
        const std::optional<float>& height = layerHeights[layer];
        if (!height) continue;
        const bool secondPrinted = printed++ == 1;
        if (*height < heights.from || *height > heights.to) {
            runHeight.reset();
            continue;
        }
        // Going down, the print has started on its next object; but Cura
        // lets the layers over a raft sink into its gap from the second on,
        // a little below the first.
        const bool nextObject = runHeight && *height < *runHeight && !secondPrinted;
        const auto number = static_cast<std::int32_t>(layer);
        if (!runHeight || nextObject) runs.push_back({number, number});
        runs.back().A = number;
        runHeight = height;
    }
    return runs;
}

std::vector<LayerRange> layersOn(const GivenRange& range, const Toolpath& toolpath) {
    if (!range.heights) return {range.layers};
    std::vector<LayerRange> runs = layersAtHeights(*range.heights, toolpath);
    if (!runs.empty()) return runs;
    const std::optional<std::pair<float, float>> span = heightSpan(toolpath);
    throw NoLayerAtHeights("no layer lies within " + range.text + ": " +
                           (span ? "the file's layers lie from " + heightText(span->first) +
                                       " to " + heightText(span->second) + " mm"
                                 : std::string("no layer of the file prints")));
}

LayerRange outerLayers(const std::vector<LayerRange>& runs) {
    return {runs.front().da, runs.back().A};
}

}  // namespace velmira
