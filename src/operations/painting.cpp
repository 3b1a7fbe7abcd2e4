#include "operations/painting.h"

#include <algorithm>

#include "operations/given_operation.h"
#include "operations/layers_at_heights.h"

namespace velmira {

Painting paintingOf(const operazione& record) {
    if (record.checkGradiente) {
        return {.gradient = true,
                .tool = record.comboestrusore,
                .from = record.Colore1,
                .to = record.colore2};
    }
    // combocolore 0 is "Estrusore 1": tool 0 in colour 1; any other tool 1 in colour 2.
    if (record.combocolore == 0) return {.tool = 0, .from = record.Colore1, .to = {}};
    return {.tool = 1, .from = record.colore2, .to = {}};
}

std::vector<LayerRange> paintedLayers(const operazione& record, const Toolpath& toolpath) {
    std::vector<LayerRange> runs =
        record.given && record.given->heights
            ? layersAtHeights(*record.given->heights, toolpath)
            : std::vector<LayerRange>{{record.layer_inizio, record.Layer_fine}};
    const std::int32_t last = toolpath.lastLayer;
    for (LayerRange& run : runs) run = {std::max(run.da, 0), std::min(run.A, last)};
    std::erase_if(runs, [](const LayerRange& run) { return run.da > run.A; });
    return runs;
}

std::string paintedLayersText(const operazione& record, const Toolpath& toolpath) {
    const std::string given = record.given
                                  ? record.given->text
                                  : layerRange({record.layer_inizio, record.Layer_fine}).text;
    const std::vector<LayerRange> runs = paintedLayers(record, toolpath);
    if (runs.empty()) return given + ": no layer of the file";
    std::string text = given + ": layers ";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0) text += i + 1 < runs.size() ? ", " : " and ";
        text += layerRange(runs[i]).text;
    }
    if (runs.size() > 1) {
        text += " (the print passes those heights " + std::to_string(runs.size()) +
                " times; each run is coloured on its own)";
    }
    return text;
}

}  // namespace velmira
