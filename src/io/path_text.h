#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmira {

// Paths to and from text in UTF-8, the encoding of the command line and of
// every message. A plain std::string path would go through the system's code
// page on Windows, which holds few of the letters a file name may have; on
// POSIX the bytes pass through as they are.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string utf8Name(const std::filesystem::path& path);

}  // namespace velmira
