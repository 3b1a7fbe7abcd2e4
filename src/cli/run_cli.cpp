#include "cli/run_cli.h"

#include <new>

#include "cli/cli_plan.h"
#include "cli/colour_targets.h"
#include "cli/planned_operations.h"
#include "cli/usage_error.h"
#include "gcode/dialect.h"
#include "gcode/reader.h"
#include "gcode/writer.h"
#include "io/file_error.h"
#include "io/path_text.h"
#include "operations/layers_at_heights.h"
#include "operations/mix_table.h"
#include "operations/recipe_file.h"

namespace velmira {
namespace {

// The heights of the first and last layers that print, or null when none does.
std::string heightsJson(const Toolpath& toolpath) {
    const std::optional<std::pair<float, float>> span = heightSpan(toolpath);
    if (!span) return "null";
    return "[" + heightText(span->first) + "," + heightText(span->second) + "]";
}

std::string infoJson(const Toolpath& toolpath) {
    return R"({"lines":)" + std::to_string(toolpath.righe_gcode.size()) + R"(,"points":)" +
           std::to_string(toolpath.punti.size()) + R"(,"last_layer":)" +
           std::to_string(toolpath.lastLayer) + R"(,"extruders":)" +
           std::to_string(toolpath.num_estrusori) + R"(,"dialect":")" +
           std::string(dialectName(toolpath.dialect)) + R"(","height_mm":)" +
           heightsJson(toolpath) + R"(,"mixes":)" + std::to_string(toolpath.mixChanges) + "}";
}

void runPlan(const CliPlan& plan, std::ostream& out, std::ostream& err) {
    const Toolpath toolpath = carica_gcode(plan.input);
    const PlannedOperations planned =
        planOperations(plan.operations, toolpath, utf8Name(plan.input), err);
    // The copy prints the list's mixes; no view needs the points painted.
    if (plan.output)
        salva_gcode(toolpath, mixTable(toolpath, planned.records), *plan.output, plan.firmware);
    if (plan.saveRecipe) saveRecipe(planned.given, *plan.saveRecipe);
    // Printed last, so that a script reading it knows the whole run succeeded.
    if (plan.info) out << infoJson(toolpath) << '\n';
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        CliPlan plan = parseArguments(args);
        if (plan.help) {
            out << kUsage;
        } else if (plan.version) {
            // As the window prints its own.
            out << "velmira-cli " << VELMIRA_VERSION << '\n';
        } else {
            matchColours(plan.operations, plan.palette, err);
            runPlan(plan, out, err);
        }
        return kExitDone;
    } catch (const UsageError& error) {
        err << "velmira-cli: " << error.what() << "\nTry 'velmira-cli --help' for the usage.\n";
        return kExitUsage;
    } catch (const GcodeError& error) {
        err << "velmira-cli: " << error.what() << '\n';
        return kExitFileFailed;
    } catch (const FileError& error) {
        err << "velmira-cli: " << error.what() << '\n';
        return kExitFileFailed;
    } catch (const std::bad_alloc&) {
        err << "velmira-cli: not enough memory\n";
        return kExitFileFailed;
    } catch (const std::exception& error) {
        // Whatever a library throws still ends as a message, never as an abort.
        err << "velmira-cli: " << error.what() << '\n';
        return kExitFileFailed;
    }
}

}  // namespace velmira
