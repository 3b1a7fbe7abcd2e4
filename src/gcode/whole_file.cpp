#include "gcode/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "gcode/gcode_error.h"
#include "model/parallel_parts.h"

namespace velmira {
namespace {

class OpenFile {
  public:
    explicit OpenFile(const std::filesystem::path& file)
        : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

  private:
    int fd_;
};

// Reads `size` bytes at `offset` into `bytes`; returns how many there were
// before the end of the file. Throws std::system_error on a read error.
std::size_t readAt(int fd, char* bytes, std::size_t size, std::size_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got =
            ::pread(fd, bytes + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw std::system_error(errno, std::generic_category());
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

}  // namespace

ByteBuffer readWholeFile(const std::filesystem::path& file) {
    // Asked first because opening a folder succeeds and only reading fails.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw fileError(file, error);

    const OpenFile open(file);
    if (open.fd() < 0) throw fileError(file, errno);

    // Parts of a large file are read side by side: most of a read's time
    // goes into the first touch of the fresh buffer, which the threads share.
    ByteBuffer bytes(static_cast<std::size_t>(size));
    const std::size_t parts = partsFor(bytes.size());
    std::atomic<bool> cut = false;
    try {
        runInParts(parts, [&](std::size_t part) {
            const std::size_t first = partBegin(bytes.size(), parts, part);
            const std::size_t length = partBegin(bytes.size(), parts, part + 1) - first;
            if (readAt(open.fd(), bytes.data() + first, length, first) != length) cut = true;
        });
        // Reading on must find the end: a slicer still writing the file would
        // otherwise give a silently cut copy.
        char more = 0;
        if (!cut && readAt(open.fd(), &more, 1, bytes.size()) != 0) cut = true;
    } catch (const std::system_error& readError) {
        throw fileError(file, readError.code());
    }
    if (cut) throw fileError(file, "the file changed while it was read");
    return bytes;
}

}  // namespace velmira
