#include "io/whole_file.h"

#include <gtest/gtest.h>

#include <string>

#include "io/file_error.h"
#include "support/scratch_folder.h"
#include "support/without_root_file_access.h"

namespace velmira {
namespace {

std::string bytesOf(const ByteBuffer& buffer) { return std::string(buffer.data(), buffer.size()); }

std::string readError(const std::filesystem::path& file) {
    try {
        readWholeFile(file);
    } catch (const FileError& error) {
        return error.what();
    }
    return "read";
}

TEST(WholeFileTest, NamesTheFileAndTheReason) {
    ScratchFolder folder;
    const std::string name = (folder / "part.gcode").string();
    EXPECT_EQ(readError(name), name + ": No such file or directory");
    EXPECT_EQ(readError(folder.path()), folder.path().string() + ": Is a directory");
#ifndef _WIN32
    // Sized 0, and its first read fails even for root: no empty file.
    EXPECT_EQ(readError("/proc/self/mem"), "/proc/self/mem: Input/output error");
#endif
}

// The file is read into a buffer that nothing zeroes first: every byte of it
// must come from the file, whether it is empty, ends without a line feed or
// holds carriage returns and bytes beyond ASCII.
TEST(WholeFileTest, KeepsEveryByteOfFilesOfAnySize) {
    ScratchFolder folder;
    for (const std::string bytes : {"", "G28", "G28\r\n;LAYER:0\r\n", "T0\n\xe8\xff;\n\n"}) {
        writeBytes(folder / "part.gcode", bytes);
        EXPECT_EQ(bytesOf(readWholeFile(folder / "part.gcode")), bytes)
            << testing::PrintToString(bytes);
    }

    // Large files are read in parts side by side, each into its own share
    // of the buffer.
    std::string bytes;
    for (int i = 0; bytes.size() < (std::size_t{20} << 20); ++i) {
        bytes += ";" + std::to_string(i) + std::string(60, 'x') + "\n";
    }
    writeBytes(folder / "part.gcode", bytes);
    EXPECT_TRUE(bytesOf(readWholeFile(folder / "part.gcode")) == bytes);
}

#ifndef _WIN32
TEST(WholeFileTest, NamesAFileWithoutReadPermission) {
    ScratchFolder folder;
    const std::string name = (folder / "part.gcode").string();
    writeBytes(name, "G28\n");
    std::filesystem::permissions(name, std::filesystem::perms::none);
    const WithoutRootFileAccess asAnotherUser;
    if (!asAnotherUser.works()) GTEST_SKIP() << "root cannot give up its file access here";
    EXPECT_EQ(readError(name), name + ": Permission denied");
}
#endif

}  // namespace
}  // namespace velmira
