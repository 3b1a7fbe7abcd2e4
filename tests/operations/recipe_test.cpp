#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operations/recipe_file.h"
#include "operations/recipe_records.h"
#include "support/print_records.h"
#include "support/toolpath_builder.h"

namespace velmira {

void PrintTo(const GivenOperation& o, std::ostream* os) {
    *os << (o.gradient ? "gradient " : "solid ") << int{o.tool} << " " << o.range.text;
}

namespace {

GivenOperation solid(std::uint8_t tool, const std::string& range, const coloreMYC& mix) {
    GivenOperation operation;
    operation.tool = tool;
    operation.first = mix;
    operation.range = readRange(range);
    return operation;
}

GivenOperation gradient(std::uint8_t tool, const std::string& range, const coloreMYC& from,
                        const coloreMYC& to) {
    GivenOperation operation;
    operation.gradient = true;
    operation.tool = tool;
    operation.first = from;
    operation.second = to;
    operation.range = readRange(range);
    return operation;
}

// The format the README documents: changing it breaks users' files.
TEST(RecipeJson, WritesTheDocumentedFormat) {
    EXPECT_EQ(recipeJson({solid(1, "3-20", {10, 20, 70})}), R"({
  "version": 1,
  "operations": [
    {
      "type": "solid",
      "tool": "T1",
      "range": "3-20",
      "mix": {
        "M": 10.0,
        "Y": 20.0,
        "C": 70.0
      }
    }
  ]
}
)");
}

// Shares come back to the last bit, and the range as it was written.
TEST(RecipeJson, ReadsBackWhatItWrites) {
    const Recipe recipe{gradient(0, "0-59", {100.0 / 3, 200.0 / 3, 0}, {0, 0.1, 99.9}),
                        solid(1, "007-8", {12.5, 37.5, 50}),
                        gradient(1, "4-4", {1, 0, 0}, {0, 1, 0}),
                        // Millimetres stay millimetres, to fit any re-slicing.
                        solid(0, "2.4mm-10mm", {0, 0, 100}),
                        gradient(1, "0.30mm-7mm", {1, 0, 0}, {0, 1, 0})};
    EXPECT_EQ(recipeFromJson(recipeJson(recipe), "r.json"), recipe);
    EXPECT_EQ(recipeFromJson(recipeJson({}), "r.json"), Recipe{});
}

TEST(RecipeJson, TakesWholeNumbersAndAnyKeyOrder) {
    const Recipe read = recipeFromJson(
        R"({"operations": [{"mix": {"C": 0, "Y": 40, "M": 60}, "range": "1-2", "tool": "T0",
            "type": "solid"}], "version": 1})",
        "r.json");
    EXPECT_EQ(read, Recipe{solid(0, "1-2", {60, 40, 0})});
}

// Layers 0 to 4 with both tools, and a one-tool file.
Toolpath twoTools() { return toolpathOf({{0, 0}, {0, 1}, {2, 0}, {2, 1}, {4, 0}, {4, 1}}, 4); }

TEST(RecipeRecords, CutsRangesToTheFileAndSkipsThoseWhollyPastIt) {
    const Recipe recipe{solid(0, "1-3", {1, 0, 0}), solid(0, "5-9", {0, 1, 0}),
                        gradient(1, "2-30", {0, 0, 1}, {1, 0, 0})};
    OperationRecorder recorder;
    std::vector<std::string> warnings;

    const Lista_operazioni records = recorder.recordRecipe(recipe, twoTools(), "r.json", warnings);

    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Layer_fine, 3);
    EXPECT_EQ(records[1].layer_inizio, 2);
    EXPECT_EQ(records[1].Layer_fine, 4);
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "r.json: operation 2: skipped: the layers 5-9 lie past the file's "
                            "last layer, 4",
                            "r.json: operation 3: the layers 2-30 are cut to 2-4, the file's last "
                            "layer being 4"}));
}

TEST(RecipeRecords, RefusesTheSecondToolOnAOneToolFile) {
    OperationRecorder recorder;
    std::vector<std::string> warnings;
    const Recipe recipe{solid(0, "1-3", {1, 0, 0}), solid(1, "5-9", {0, 1, 0})};
    try {
        recorder.recordRecipe(recipe, toolpathOf({{0, 0}, {1, 0}}, 1), "r.json", warnings);
        ADD_FAILURE() << "no error";
    } catch (const RecipeError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "r.json: operation 2: the G-code file has no T1 line, so it prints with T0 "
                  "only");
    }
}

// As in the window's editor, a solid operation leaves the other working
// colour where the operations before it left it.
TEST(RecipeRecords, CarryTheWorkingColoursAlongAndGiveTheOperationsBack) {
    const Recipe recipe{gradient(1, "0-4", {0, 0, 100}, {0, 100, 0}), solid(0, "1-2", {50, 0, 50}),
                        solid(1, "3-4", {0, 50, 50})};
    OperationRecorder recorder;
    std::vector<std::string> warnings;
    const Lista_operazioni records = recorder.recordRecipe(recipe, twoTools(), "r.json", warnings);

    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].colore2, (coloreMYC{0, 100, 0}));
    EXPECT_EQ(records[2].Colore1, (coloreMYC{50, 0, 50}));
    EXPECT_EQ(recipeOf(records), recipe);
}

}  // namespace
}  // namespace velmira
