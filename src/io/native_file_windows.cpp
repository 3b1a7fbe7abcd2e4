#include "io/native_file.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>

namespace velmira::native {
namespace {

// The reason of the last failed call, as the generic error it stands for
// where there is one ("Permission denied"), else in Windows' own words.
std::error_code lastError() {
    const int code = static_cast<int>(GetLastError());
    const std::error_condition generic = std::system_category().default_error_condition(code);
    if (generic.category() == std::generic_category()) {
        return {generic.value(), std::generic_category()};
    }
    return {code, std::system_category()};
}

// Other programs may read, write or rename the file meanwhile, as on POSIX.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

ReadingFile::ReadingFile(const std::filesystem::path& file)
    : handle_(reinterpret_cast<std::intptr_t>(CreateFileW(file.c_str(), GENERIC_READ, kShareAll,
                                                          nullptr, OPEN_EXISTING,
                                                          FILE_ATTRIBUTE_NORMAL, nullptr))) {
    if (handleOf(handle_) == INVALID_HANDLE_VALUE) throw std::system_error(lastError());
}

ReadingFile::~ReadingFile() { CloseHandle(handleOf(handle_)); }

std::size_t ReadingFile::readAt(char* bytes, std::size_t size, std::uint64_t offset) const {
    std::size_t done = 0;
    while (done < size) {
        // One call reads at most a DWORD's worth.
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(size - done, 1U << 30));
        const std::uint64_t at = offset + done;
        OVERLAPPED position{};
        position.Offset = static_cast<DWORD>(at);
        position.OffsetHigh = static_cast<DWORD>(at >> 32);
        DWORD got = 0;
        if (!ReadFile(handleOf(handle_), bytes + done, wanted, &got, &position)) {
            if (GetLastError() == ERROR_HANDLE_EOF) break;
            throw std::system_error(lastError());
        }
        if (got == 0) break;
        done += got;
    }
    return done;
}

bool createNew(const std::filesystem::path& file) {
    const HANDLE created = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created != INVALID_HANDLE_VALUE) {
        CloseHandle(created);
        return true;
    }
    const DWORD reason = GetLastError();
    if (reason == ERROR_FILE_EXISTS || reason == ERROR_ALREADY_EXISTS) return false;
    throw std::system_error(lastError());
}

// Windows checks a file's access rights when the rename replaces it, and a
// read-only file shows as one without write permission.
std::error_code writeRefusal(const std::filesystem::path&) { return {}; }

std::error_code syncFile(const std::filesystem::path& file) {
    const HANDLE open = CreateFileW(file.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (open == INVALID_HANDLE_VALUE) return lastError();
    const std::error_code failure = FlushFileBuffers(open) ? std::error_code() : lastError();
    CloseHandle(open);
    return failure;
}

// Written through, the move is on the disk, its new name included, once it returns.
std::error_code renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return {};
    }
    return lastError();
}

// The rename was written through already.
std::error_code syncFolder(const std::filesystem::path&) { return {}; }

}  // namespace velmira::native
