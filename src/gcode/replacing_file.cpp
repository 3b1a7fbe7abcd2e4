#include "gcode/replacing_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

#include "gcode/gcode_error.h"

namespace velmira {
namespace {

// A file of its own beside the target, removed again unless it replaced it.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        const std::string prefix = "." + target.filename().string() + ".velmira-";
        // Created exclusively, so that no other file is ever overwritten; a
        // name left over from an interrupted save is skipped.
        for (int attempt = 0;; ++attempt) {
            path_ = target.parent_path() / (prefix + std::to_string(attempt));
            if (std::FILE* created = std::fopen(path_.c_str(), "wbx")) {
                std::fclose(created);
                return;
            }
            if (errno != EEXIST || attempt == 999) throw fileError(target, errno);
        }
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile() {
        if (path_.empty()) return;
        // The save has already failed; a leftover name is skipped next time.
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

    void replace(const std::filesystem::path& target) {
        std::error_code error;
        const std::filesystem::file_status existing = std::filesystem::status(target, error);
        if (std::filesystem::is_regular_file(existing)) {
            std::filesystem::permissions(path_, existing.permissions(), error);
            if (error) throw fileError(target, error);
        }
        std::filesystem::rename(path_, target, error);
        if (error) throw fileError(target, error);
        path_.clear();
    }

  private:
    std::filesystem::path path_;
};

// Puts the bytes of the file or folder at `path` on the disk: 0, or why that
// failed. A card pulled or a power cut right after a save must not find the
// renamed file empty or short.
int syncFailure(const std::filesystem::path& path, int flags) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (descriptor < 0) return errno;
    const int reason = ::fsync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    return reason;
}

// A rename needs no write permission on the file it replaces, so a file the
// user protected would go unnoticed. Root passes every permission check, so
// a file without any write bit counts as protected too.
void refuseProtected(const std::filesystem::path& file) {
    using std::filesystem::perms;
    std::error_code error;
    const std::filesystem::file_status existing = std::filesystem::status(file, error);
    if (!std::filesystem::is_regular_file(existing)) return;
    if (::access(file.c_str(), W_OK) != 0) throw fileError(file, errno);
    const perms writable = perms::owner_write | perms::group_write | perms::others_write;
    if ((existing.permissions() & writable) == perms::none) throw fileError(file, EACCES);
}

}  // namespace

void replaceFile(const std::filesystem::path& file,
                 const std::function<void(std::ostream&)>& write) {
    refuseProtected(file);
    TemporaryFile temporary(file);
    std::ofstream out;
    out.exceptions(std::ios::badbit | std::ios::failbit);
    try {
        errno = 0;
        out.open(temporary.path(), std::ios::binary | std::ios::trunc);
        write(out);
        out.close();
    } catch (const std::ios_base::failure&) {
        // The stream keeps no reason of its own; the failed call left it in errno.
        if (errno == 0) throw fileError(file, "the file could not be written");
        throw fileError(file, errno);
    }
    if (const int reason = syncFailure(temporary.path(), 0)) throw fileError(file, reason);
    temporary.replace(file);
    // The rename lives in the folder. Some file systems cannot sync a folder,
    // and say so.
    const std::filesystem::path folder = file.parent_path();
    const int reason = syncFailure(folder.empty() ? "." : folder, O_DIRECTORY);
    if (reason != 0 && reason != EINVAL && reason != ENOTSUP) throw fileError(file, reason);
}

}  // namespace velmira
