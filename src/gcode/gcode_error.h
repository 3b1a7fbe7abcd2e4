#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace velmira {

// A file that cannot be read or written, or a line that does not convert.
// The message names the file and, where there is one, the line:
// "part.gcode:12: ':953' is not a valid integer value".
class GcodeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The error of a whole file: "part.gcode: the file changed while it was read".
GcodeError fileError(const std::filesystem::path& file, std::string_view reason);

// The same with the system's reason for an errno value or an error code
// ("part.gcode: No such file or directory").
GcodeError fileError(const std::filesystem::path& file, int errorNumber);
GcodeError fileError(const std::filesystem::path& file, const std::error_code& error);

}  // namespace velmira
