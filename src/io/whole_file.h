#pragma once

#include <filesystem>

#include "model/byte_buffer.h"

namespace velmira {

// The bytes of a regular file, in one allocation of the file's size.
// Throws FileError "<file>: <reason>" when it cannot be read.
ByteBuffer readWholeFile(const std::filesystem::path& file);

}  // namespace velmira
