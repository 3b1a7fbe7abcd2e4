#include "cli/planned_operations.h"

#include "cli/usage_error.h"
#include "io/path_text.h"
#include "operations/layers_at_heights.h"
#include "operations/painting.h"
#include "operations/recipe_file.h"
#include "operations/recipe_records.h"

namespace velmira {
namespace {

// The layers the colouring paints on the file. The window would cut a range
// to the file quietly; on the command line a range past the end is more
// likely a wrong file or a typo.
LayerRange fittedLayers(const Colouring& colouring, const Toolpath& toolpath,
                        const std::string& fileName) {
    LayerRange layers;
    try {
        layers = outerLayers(layersOn(colouring.range, toolpath));
    } catch (const NoLayerAtHeights& error) {
        throw UsageError(colouring.argument + ": " + error.what());
    }
    if (layers.A > toolpath.lastLayer) {
        throw UsageError(colouring.argument + ": layer " + std::to_string(layers.A) +
                         " is past the last layer of " + fileName + ", " +
                         std::to_string(toolpath.lastLayer));
    }
    if (colouring.tool >= toolpath.num_estrusori) {
        throw UsageError(colouring.argument + ": " + fileName +
                         " has no T1 line, so it prints with T0 only");
    }
    return layers;
}

// Millimetres that pick no layer do not fit the file, wherever they are written.
Lista_operazioni recipeRecords(OperationRecorder& recorder, const Recipe& recipe,
                               const Toolpath& toolpath, const std::string& recipeName,
                               std::vector<std::string>& warnings) {
    try {
        return recorder.recordRecipe(recipe, toolpath, recipeName, warnings);
    } catch (const NoLayerAtHeights& error) {
        throw UsageError(error.what());
    }
}

}  // namespace

PlannedOperations planOperations(const std::vector<OperationSource>& sources,
                                 const Toolpath& toolpath, const std::string& fileName,
                                 std::ostream& warnings) {
    PlannedOperations planned;
    OperationRecorder recorder;
    for (const OperationSource& source : sources) {
        if (const auto* colouring = std::get_if<Colouring>(&source)) {
            planned.records.push_back(
                recorder.record(*colouring, fittedLayers(*colouring, toolpath, fileName)));
            planned.given.push_back(*colouring);
            continue;
        }
        const auto& file = std::get<std::filesystem::path>(source);
        const Recipe recipe = readRecipe(file);
        std::vector<std::string> cut;
        const Lista_operazioni records =
            recipeRecords(recorder, recipe, toolpath, utf8Name(file), cut);
        for (const std::string& warning : cut)
            warnings << "velmira-cli: warning: " << warning << '\n';
        planned.records.insert(planned.records.end(), records.begin(), records.end());
        planned.given.insert(planned.given.end(), recipe.begin(), recipe.end());
    }
    for (std::size_t i = 0; i < planned.records.size(); ++i) {
        if (paintedLayers(planned.records[i], toolpath).size() > 1) {
            warnings << "velmira-cli: note: operation " << i + 1 << ": "
                     << paintedLayersText(planned.records[i], toolpath) << '\n';
        }
    }
    return planned;
}

}  // namespace velmira
