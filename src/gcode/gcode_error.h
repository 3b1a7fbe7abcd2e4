#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace velmira {

// A file that cannot be read or written, or a line that does not convert.
// The message names the file and, where there is one, the line:
// "part.gcode:12: ':953' is not a valid integer value".
class GcodeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The error of a file the system refused, with the system's reason
// ("part.gcode: No such file or directory").
GcodeError fileError(const std::filesystem::path& file, int errorNumber);

}  // namespace velmira
