#include "fuzz/recipe_file_check.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_finding.h"
#include "gcode/reader.h"
#include "gcode/writer.h"
#include "operations/layers_at_heights.h"
#include "operations/operation_list.h"
#include "operations/recipe_file.h"
#include "operations/recipe_records.h"

namespace velmira {
namespace {

const std::string kFileName = "fuzz.json";

// Layers 0 to 3 at 0.3 to 0.9 mm, both tools, and a last layer that prints
// nothing: millimetres can pick some layers, miss all, or land on none.
constexpr std::string_view kGcode =
    ";FLAVOR:Marlin\n"
    "T0\n"
    "G0 X10 Y10 Z0.3\n"
    ";LAYER:0\n"
    ";TYPE:WALL-OUTER\n"
    "G1 X20 Y10 E1\n"
    "T1\n"
    "G1 X20 Y20 E2\n"
    ";LAYER:1\n"
    "G0 X10 Y10 Z0.5\n"
    ";TYPE:SKIN\n"
    "G1 X20 Y10 E3\n"
    "T0\n"
    "G1 X20 Y20 E4\n"
    ";LAYER:2\n"
    "G0 X10 Y10 Z0.9\n"
    "G1 X20 Y10 E5\n"
    ";LAYER:3\n"
    "G0 X10 Y10 Z1.1\n"
    "M84\n";

void require(bool kept, const std::string& promise) {
    if (!kept) throw FuzzFinding(promise);
}

// One line that a terminal or a dialog shows as it is, naming the file.
void checkMessage(std::string_view message, std::string_view beginning) {
    const std::string quoted = "'" + std::string(message) + "'";
    require(message.starts_with(beginning), "the message does not name the file: " + quoted);
    require(std::none_of(message.begin(), message.end(),
                         [](char c) {
                             const auto byte = static_cast<unsigned char>(c);
                             return byte < 0x20 || byte == 0x7f;
                         }),
            "the message holds a control character: " + quoted);
}

void checkOperation(const GivenOperation& operation) {
    require(operation.tool <= 1, "a tool other than T0 or T1 was read");
    require(mixProblem(operation.first).empty() &&
                (!operation.gradient || mixProblem(operation.second).empty()),
            "an unprintable mix was read");
    const GivenRange& range = operation.range;
    require(range.heights ? range.heights->from <= range.heights->to
                          : 0 <= range.layers.da && range.layers.da <= range.layers.A,
            "a reversed range was read: " + range.text);
}

void checkWritesBack(const Recipe& recipe) {
    Recipe again;
    try {
        again = recipeFromJson(recipeJson(recipe), kFileName);
    } catch (const RecipeError& error) {
        throw FuzzFinding(std::string("a written recipe does not read back: ") + error.what());
    }
    require(again == recipe, "a written recipe reads back as another");
}

// Every share of every point stays within 0..100, and the copy is written.
void checkApplied(WorkingState state) {
    for (const Punto& point : state.toolpath.punti) {
        const coloreMYC& c = point.colore;
        require(c.M >= 0 && c.M <= 100 && c.Y >= 0 && c.Y <= 100 && c.C >= 0 && c.C <= 100,
                "a point got a share outside 0..100");
    }
    for (const Firmware firmware : {Firmware::marlin, Firmware::reprap}) {
        std::ostringstream out;
        try {
            scrivi_gcode(state.toolpath, state.mixes, out, firmware);
        } catch (const std::exception& error) {
            throw FuzzFinding(std::string("the recoloured file did not save: ") + error.what());
        }
    }
}

void checkAppliesToAFile(const Recipe& recipe) {
    WorkingState state;
    openToolpath(state, leggi_gcode(GcodeText(std::string(kGcode)), "small.gcode"));
    std::vector<std::string> warnings;
    Lista_operazioni records;
    try {
        records = OperationRecorder().recordRecipe(recipe, state.toolpath, kFileName, warnings);
    } catch (const RecipeError& error) {
        checkMessage(error.what(), kFileName + ": operation ");
        return;
    } catch (const NoLayerAtHeights& error) {
        checkMessage(error.what(), kFileName + ": operation ");
        return;
    }
    for (const std::string& warning : warnings) checkMessage(warning, kFileName + ": operation ");
    require(records.size() + warnings.size() >= recipe.size(),
            "an operation was dropped without a warning");
    for (const operazione& record : records) {
        require(0 <= record.layer_inizio && record.layer_inizio <= record.Layer_fine &&
                    record.Layer_fine <= state.toolpath.lastLayer,
                "a record reaches past the file's layers");
        aggiungi(state, record);
    }
    checkApplied(std::move(state));
}

}  // namespace

void checkRecipeFile(std::string_view bytes) {
    Recipe recipe;
    try {
        recipe = recipeFromJson(bytes, kFileName);
    } catch (const RecipeError& error) {
        checkMessage(error.what(), kFileName + ": ");
        return;
    }
    for (const GivenOperation& operation : recipe) checkOperation(operation);
    checkWritesBack(recipe);
    checkAppliesToAFile(recipe);
}

}  // namespace velmira
