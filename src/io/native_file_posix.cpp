#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "io/native_file.h"

namespace velmira::native {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

std::error_code syncFailure(const std::filesystem::path& path, int flags) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (descriptor < 0) return lastError();
    const std::error_code failure = ::fsync(descriptor) == 0 ? std::error_code() : lastError();
    ::close(descriptor);
    return failure;
}

}  // namespace

ReadingFile::ReadingFile(const std::filesystem::path& file)
    : handle_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (handle_ < 0) throw std::system_error(lastError());
}

ReadingFile::~ReadingFile() { ::close(static_cast<int>(handle_)); }

std::size_t ReadingFile::readAt(char* bytes, std::size_t size, std::uint64_t offset) const {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(static_cast<int>(handle_), bytes + done, size - done,
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw std::system_error(lastError());
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool createNew(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
        ::close(descriptor);
        return true;
    }
    if (errno == EEXIST) return false;
    throw std::system_error(lastError());
}

std::error_code writeRefusal(const std::filesystem::path& file) {
    return ::access(file.c_str(), W_OK) == 0 ? std::error_code() : lastError();
}

std::error_code syncFile(const std::filesystem::path& file) { return syncFailure(file, 0); }

std::error_code renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

std::error_code syncFolder(const std::filesystem::path& folder) {
    const std::error_code error = syncFailure(folder, O_DIRECTORY);
    if (error.value() == EINVAL || error.value() == ENOTSUP) return {};
    return error;
}

}  // namespace velmira::native
