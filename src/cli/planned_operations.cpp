#include "cli/planned_operations.h"

#include "cli/usage_error.h"
#include "operations/recipe_file.h"
#include "operations/recipe_records.h"

namespace velmira {
namespace {

// The window would cut the range to the file quietly; on the command line a
// range past the end is more likely a wrong file or a typo.
void checkFits(const Colouring& colouring, const Toolpath& toolpath, const std::string& fileName) {
    if (colouring.A > toolpath.ultimo_layer) {
        throw UsageError(colouring.argument + ": layer " + std::to_string(colouring.A) +
                         " is past the last layer of " + fileName + ", " +
                         std::to_string(toolpath.ultimo_layer));
    }
    if (colouring.tool >= toolpath.num_estrusori) {
        throw UsageError(colouring.argument + ": " + fileName +
                         " has no T1 line, so it prints with T0 only");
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
            checkFits(*colouring, toolpath, fileName);
            planned.records.push_back(recorder.record(*colouring, {colouring->da, colouring->A}));
            planned.given.push_back(*colouring);
            continue;
        }
        const auto& file = std::get<std::filesystem::path>(source);
        const Recipe recipe = readRecipe(file);
        std::vector<std::string> cut;
        const Lista_operazioni records =
            recorder.recordRecipe(recipe, toolpath, file.string(), cut);
        for (const std::string& warning : cut)
            warnings << "velmira-cli: warning: " << warning << '\n';
        planned.records.insert(planned.records.end(), records.begin(), records.end());
        planned.given.insert(planned.given.end(), recipe.begin(), recipe.end());
    }
    return planned;
}

}  // namespace velmira
