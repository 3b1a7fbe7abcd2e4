#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace velmira {

// A file that cannot be read or written. The message names the file as it
// was given, then the reason: "part.gcode: No such file or directory".
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "part.gcode: the file changed while it was read".
FileError fileError(const std::filesystem::path& file, std::string_view reason);

// The same with the system's reason for an errno value or an error code.
FileError fileError(const std::filesystem::path& file, int errorNumber);
FileError fileError(const std::filesystem::path& file, const std::error_code& error);

}  // namespace velmira
