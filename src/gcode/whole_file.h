#pragma once

#include <filesystem>
#include <string>

namespace velmira {

// The bytes of a regular file, in one allocation of the file's size.
// Throws GcodeError "<file>: <reason>" when it cannot be read.
std::string readWholeFile(const std::filesystem::path& file);

}  // namespace velmira
