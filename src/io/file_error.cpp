#include "io/file_error.h"

#include <string>

#include "io/path_text.h"

namespace velmira {

FileError fileError(const std::filesystem::path& file, std::string_view reason) {
    return FileError(utf8Name(file) + ": " + std::string(reason));
}

FileError fileError(const std::filesystem::path& file, int errorNumber) {
    return fileError(file, std::generic_category().message(errorNumber));
}

FileError fileError(const std::filesystem::path& file, const std::error_code& error) {
    return fileError(file, error.message());
}

}  // namespace velmira
