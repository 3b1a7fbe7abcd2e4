#include "gcode/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "gcode/gcode_error.h"

namespace velmira {

ByteBuffer readWholeFile(const std::filesystem::path& file) {
    // Asked first because opening a folder succeeds and only reading fails.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw fileError(file, error);

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"),
                                                                 &std::fclose);
    if (!stream) throw fileError(file, errno);

    ByteBuffer bytes(static_cast<std::size_t>(size));
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), stream.get());
    // Reading on must find the end: a slicer still writing the file would
    // otherwise give a silently cut copy. A read error there is no end.
    const bool grown = read == bytes.size() && std::fgetc(stream.get()) != EOF;
    if (std::ferror(stream.get())) throw fileError(file, errno);
    if (read != bytes.size() || grown) {
        throw fileError(file, "the file changed while it was read");
    }
    return bytes;
}

}  // namespace velmira
