#pragma once

#include <filesystem>
#include <functional>
#include <ostream>

namespace velmira {

// Writes `file` through `write` so that it is either complete or untouched.
// The text goes to a new file beside it, which is renamed over `file` only
// once written, closed and synced to the disk; on any error that file is
// removed again. The folder is synced after the rename. An
// existing `file` passes its permissions on; one that may not be written, or
// has no write permission at all, is refused. I/O failures throw GcodeError
// "<file>: <reason>"; whatever `write` throws passes through.
void replaceFile(const std::filesystem::path& file,
                 const std::function<void(std::ostream&)>& write);

}  // namespace velmira
