#include "operations/mix_table.h"

#include "colour/mixing.h"
#include "operations/painting.h"

namespace velmira {
namespace {

void apply(MixTable& table, const operazione& record, const Toolpath& toolpath) {
    const Painting painting = paintingOf(record);
    const std::int32_t past = static_cast<std::int32_t>(table.size()) - 1;
    for (const LayerRange& run : paintedLayers(record, toolpath)) {
        const std::int32_t end = run.A + 1;
        const std::int32_t top = end == past ? past : run.A;
        for (std::int32_t layer = run.da; layer <= top; ++layer) {
            mixOfTool(table[static_cast<std::size_t>(layer)], painting.tool) =
                painting.gradient ? gradiente(painting.from, painting.to, run.da, end, layer)
                                  : painting.from;
        }
    }
}

}  // namespace

MixTable mixTable(const Toolpath& toolpath, const Lista_operazioni& operazioni) {
    MixTable table =
        toolpath.fileMixes.empty() ? startMixes(toolpath.lastLayer) : toolpath.fileMixes;
    for (const operazione& record : operazioni) apply(table, record, toolpath);
    return table;
}

}  // namespace velmira
