#include "operations/recipe_records.h"

#include <algorithm>

#include "operations/layers_at_heights.h"
#include "operations/painting.h"
#include "operations/recipe_file.h"

namespace velmira {

operazione OperationRecorder::record(const GivenOperation& given, LayerRange layers) {
    if (given.gradient) {
        uno_ = given.first;
        due_ = given.second;
    } else {
        (given.tool == 0 ? uno_ : due_) = given.first;
    }
    return {.comboestrusore = given.gradient ? given.tool : std::uint8_t{0},
            .Colore1 = uno_,
            .colore2 = due_,
            .combocolore = given.gradient ? std::uint8_t{0} : given.tool,
            .layer_inizio = layers.da,
            .Layer_fine = layers.A,
            .checkGradiente = given.gradient,
            .given = given.range};
}

Lista_operazioni OperationRecorder::recordRecipe(const Recipe& recipe, const Toolpath& toolpath,
                                                 const std::string& recipeName,
                                                 std::vector<std::string>& warnings) {
    const std::int32_t last = toolpath.lastLayer;
    const auto where = [&](std::size_t i) {
        return recipeName + ": operation " + std::to_string(i + 1) + ": ";
    };
    for (std::size_t i = 0; i < recipe.size(); ++i) {
        if (recipe[i].tool >= toolpath.num_estrusori) {
            throw RecipeError(where(i) +
                              "the G-code file has no T1 line, so it prints with "
                              "T0 only");
        }
    }

    Lista_operazioni records;
    for (std::size_t i = 0; i < recipe.size(); ++i) {
        const GivenOperation& given = recipe[i];
        // Heights pick layers of this very file: nothing to cut.
        if (given.range.heights) {
            try {
                records.push_back(record(given, outerLayers(layersOn(given.range, toolpath))));
            } catch (const NoLayerAtHeights& error) {
                throw NoLayerAtHeights(where(i) + error.what());
            }
            continue;
        }
        const LayerRange layers = given.range.layers;
        if (layers.da > last) {
            warnings.push_back(where(i) + "skipped: the layers " + given.range.text +
                               " lie past the file's last layer, " + std::to_string(last));
            continue;
        }
        const LayerRange cut{layers.da, std::min(layers.A, last)};
        if (layers.A > last) {
            warnings.push_back(where(i) + "the layers " + given.range.text + " are cut to " +
                               layerRange(cut).text + ", the file's last layer being " +
                               std::to_string(last));
        }
        records.push_back(record(given, cut));
    }
    return records;
}

GivenOperation givenOperation(const operazione& record) {
    const Painting painting = paintingOf(record);
    return {.gradient = painting.gradient,
            .range = record.given.value_or(
                layerRange({record.layer_inizio, record.Layer_fine})),
            .tool = painting.tool,
            .first = painting.from,
            .second = painting.to};
}

Recipe recipeOf(const Lista_operazioni& records) {
    Recipe recipe;
    for (const operazione& record : records) recipe.push_back(givenOperation(record));
    return recipe;
}

}  // namespace velmira
