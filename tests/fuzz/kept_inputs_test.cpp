#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/gcode_file_check.h"
#include "fuzz/recipe_file_check.h"
#include "fuzz/text_fields_check.h"
#include "support/scratch_folder.h"

namespace velmira {
namespace {

const std::filesystem::path kFuzzFolder = VELMIRA_FUZZ_INPUTS;

struct FuzzTarget {
    std::string name;
    void (*check)(std::string_view);
};

class KeptInputsTest : public testing::TestWithParam<FuzzTarget> {};

// The fuzzers' seeds, and every input that once broke the core, pass their
// check in every ordinary test run, without clang.
TEST_P(KeptInputsTest, PassTheirCheck) {
    const FuzzTarget& target = GetParam();
    int inputs = 0;
    for (const char* kind : {"seeds", "regressions"}) {
        const std::filesystem::path folder = kFuzzFolder / kind / target.name;
        if (!std::filesystem::exists(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            ++inputs;
            try {
                target.check(readBytes(entry.path()));
            } catch (const std::exception& error) {
                ADD_FAILURE() << entry.path().string() << ": " << error.what();
            }
        }
    }
    EXPECT_GT(inputs, 0);
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, KeptInputsTest,
                         testing::Values(FuzzTarget{"gcode_file", &checkGcodeFile},
                                         FuzzTarget{"recipe_file", &checkRecipeFile},
                                         FuzzTarget{"text_fields", &checkTextFields}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmira
