#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

// What the file code asks of the system: one implementation for POSIX, one
// for Windows. Failures come back in the generic category where the system's
// reason has a counterpart there, so that messages read alike on both.
namespace velmira::native {

// A file open for reading at any offset, from several threads at once.
class ReadingFile {
  public:
    // Throws std::system_error when the file cannot be opened.
    explicit ReadingFile(const std::filesystem::path& file);
    ~ReadingFile();
    ReadingFile(const ReadingFile&) = delete;
    ReadingFile& operator=(const ReadingFile&) = delete;

    // Reads up to `size` bytes at `offset` into `bytes`; returns how many
    // there were before the end of the file. Throws std::system_error.
    std::size_t readAt(char* bytes, std::size_t size, std::uint64_t offset) const;

  private:
    std::intptr_t handle_;  // a descriptor or a HANDLE
};

// Makes `file`, empty, where nothing has that name; false where something
// has. Throws std::system_error on any other failure.
bool createNew(const std::filesystem::path& file);

// Why the system refuses to write `file` to this process, or no error.
std::error_code writeRefusal(const std::filesystem::path& file);

// Puts the bytes of `file` on the disk, so that a card pulled or a power
// cut right after a save does not find the renamed file empty or short.
std::error_code syncFile(const std::filesystem::path& file);

// Renames `from` over `to`, which may exist.
std::error_code renameOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Puts the names in `folder` on the disk, where the system leaves that to
// the caller. A file system that cannot sync a folder is no failure.
std::error_code syncFolder(const std::filesystem::path& folder);

}  // namespace velmira::native
