#include "gcode/gcode_error.h"

#include <system_error>

namespace velmira {

GcodeError fileError(const std::filesystem::path& file, int errorNumber) {
    return GcodeError(file.string() + ": " + std::generic_category().message(errorNumber));
}

}  // namespace velmira
