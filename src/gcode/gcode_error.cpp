#include "gcode/gcode_error.h"

namespace velmira {

GcodeError fileError(const std::filesystem::path& file, std::string_view reason) {
    return GcodeError(file.string() + ": " + std::string(reason));
}

GcodeError fileError(const std::filesystem::path& file, int errorNumber) {
    return fileError(file, std::generic_category().message(errorNumber));
}

GcodeError fileError(const std::filesystem::path& file, const std::error_code& error) {
    return fileError(file, error.message());
}

}  // namespace velmira
