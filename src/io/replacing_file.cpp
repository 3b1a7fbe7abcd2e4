#include "io/replacing_file.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

#include "io/file_error.h"
#include "io/native_file.h"
#include "io/path_text.h"

namespace velmira {
namespace {

// The copy is made beside the file first, so a folder that refuses it
// refuses the save, however writable the file itself is: the message must
// name the folder, or the user looks at the wrong thing.
FileError creationError(const std::filesystem::path& target, const std::error_code& error) {
    if (error != std::errc::permission_denied && error != std::errc::operation_not_permitted) {
        return fileError(target, error);
    }
    std::error_code unknown;
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::current_path(unknown);
    return fileError(target,
                     "the folder '" + utf8Name(folder) + "' cannot be written: " + error.message());
}

// A file of its own beside the target, removed again unless it replaced it.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        const std::string prefix = "." + utf8Name(target.filename()) + ".velmira-";
        // Created exclusively, so that no other file is ever overwritten; a
        // name left over from an interrupted save is skipped.
        for (int attempt = 0;; ++attempt) {
            path_ = target.parent_path() / pathFromUtf8(prefix + std::to_string(attempt));
            try {
                if (native::createNew(path_)) return;
            } catch (const std::system_error& error) {
                throw creationError(target, error.code());
            }
            if (attempt == 999) throw fileError(target, EEXIST);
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
        error = native::renameOver(path_, target);
        if (error) throw fileError(target, error);
        path_.clear();
    }

  private:
    std::filesystem::path path_;
};

// A folder is never replaced, and not every system says so at the rename. A
// rename needs no write permission on the file it replaces, so a file the
// user protected would go unnoticed. Root passes every permission check, so
// a file without any write bit counts as protected too.
void refuseProtected(const std::filesystem::path& file) {
    using std::filesystem::perms;
    std::error_code error;
    const std::filesystem::file_status existing = std::filesystem::status(file, error);
    if (std::filesystem::is_directory(existing)) throw fileError(file, EISDIR);
    if (!std::filesystem::is_regular_file(existing)) return;
    if (const std::error_code refusal = native::writeRefusal(file)) throw fileError(file, refusal);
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
    if (const std::error_code failure = native::syncFile(temporary.path())) {
        throw fileError(file, failure);
    }
    temporary.replace(file);
    // The rename lives in the folder. What fails now is reported, but the
    // target holds the copy already.
    const std::filesystem::path folder = file.parent_path();
    if (const std::error_code failure = native::syncFolder(folder.empty() ? "." : folder)) {
        throw fileError(file, failure);
    }
}

}  // namespace velmira
