#include "operations/recipe_records.h"

#include <algorithm>

#include "operations/layers_at_heights.h"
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
            .checkGradiente = given.gradient};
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
        if (given.heights) {
            try {
                records.push_back(record(given, layersOn(given, toolpath)));
            } catch (const NoLayerAtHeights& error) {
                throw NoLayerAtHeights(where(i) + error.what());
            }
            continue;
        }
        if (given.da > last) {
            warnings.push_back(where(i) + "skipped: the layers " + given.range +
                               " lie past the file's last layer, " + std::to_string(last));
            continue;
        }
        if (given.A > last) {
            warnings.push_back(where(i) + "the layers " + given.range + " are cut to " +
                               layerRangeText(given.da, last) + ", the file's last layer being " +
                               std::to_string(last));
        }
        records.push_back(record(given, {given.da, std::min(given.A, last)}));
    }
    return records;
}

GivenOperation givenOperation(const operazione& record) {
    const bool gradient = record.checkGradiente;
    const std::uint8_t tool = gradient ? record.comboestrusore : (record.combocolore == 0 ? 0 : 1);
    return {.gradient = gradient,
            .range = layerRangeText(record.layer_inizio, record.Layer_fine),
            .da = record.layer_inizio,
            .A = record.Layer_fine,
            .heights = std::nullopt,  // the window's ranges are layers
            .tool = tool,
            .first = gradient || tool == 0 ? record.Colore1 : record.colore2,
            // A solid record's other colour is the editor's, not the operation's.
            .second = gradient ? record.colore2 : coloreMYC{}};
}

Recipe recipeOf(const Lista_operazioni& records) {
    Recipe recipe;
    for (const operazione& record : records) recipe.push_back(givenOperation(record));
    return recipe;
}

}  // namespace velmira
