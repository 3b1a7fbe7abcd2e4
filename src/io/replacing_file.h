#pragma once

#include <filesystem>
#include <functional>
#include <ostream>

namespace velmira {

// Writes `file` through `write` so that it is either complete or untouched.
// The text goes to a new file beside it, which is renamed over `file` only
// once written, closed and synced to the disk; on any error that file is
// removed again. The rename is on the disk before this returns. An
// existing `file` passes its permissions on; one that may not be written, or
// has no write permission at all, is refused, and so is a folder that takes
// no new file. I/O failures throw FileError "<file>: <reason>"; whatever
// `write` throws passes through.
void replaceFile(const std::filesystem::path& file,
                 const std::function<void(std::ostream&)>& write);

}  // namespace velmira
