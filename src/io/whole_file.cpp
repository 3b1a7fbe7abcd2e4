#include "io/whole_file.h"

#include <atomic>
#include <system_error>

#include "io/file_error.h"
#include "io/native_file.h"
#include "model/parallel_parts.h"

namespace velmira {

ByteBuffer readWholeFile(const std::filesystem::path& file) {
    // Asked first because opening a folder succeeds and only reading fails.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw fileError(file, error);

    try {
        const native::ReadingFile open(file);
        // Parts of a large file are read side by side: most of a read's time
        // goes into the first touch of the fresh buffer, which the threads share.
        ByteBuffer bytes(static_cast<std::size_t>(size));
        const std::size_t parts = partsFor(bytes.size());
        std::atomic<bool> cut = false;
        runInParts(parts, [&](std::size_t part) {
            const std::size_t first = partBegin(bytes.size(), parts, part);
            const std::size_t length = partBegin(bytes.size(), parts, part + 1) - first;
            if (open.readAt(bytes.data() + first, length, first) != length) cut = true;
        });
        // Reading on must find the end: a slicer still writing the file would
        // otherwise give a silently cut copy.
        char more = 0;
        if (!cut && open.readAt(&more, 1, bytes.size()) != 0) cut = true;
        if (cut) throw fileError(file, "the file changed while it was read");
        return bytes;
    } catch (const std::system_error& readError) {
        throw fileError(file, readError.code());
    }
}

}  // namespace velmira
