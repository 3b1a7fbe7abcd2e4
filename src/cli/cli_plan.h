#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/colouring_argument.h"
#include "gcode/firmware.h"

namespace velmira {

extern const std::string_view kUsage;

// Where operations come from: a colouring argument, or a recipe file to read.
using OperationSource = std::variant<Colouring, std::filesystem::path>;

// What one run of the batch tool is asked to do.
struct CliPlan {
    bool help = false;     // print the usage and nothing else
    bool version = false;  // print the version and nothing else
    std::filesystem::path input;
    bool info = false;
    std::vector<OperationSource> operations;      // in command-line order
    std::optional<std::filesystem::path> output;  // INPUT itself for --in-place
    std::optional<std::filesystem::path> saveRecipe;
    Firmware firmware = Firmware::marlin;  // the language of the output's mixing commands
};

// Reads the arguments that follow the program name. Throws UsageError.
CliPlan parseArguments(const std::vector<std::string>& args);

}  // namespace velmira
