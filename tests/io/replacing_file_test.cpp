#include "io/replacing_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "io/file_error.h"
#include "io/whole_file.h"
#include "support/scratch_folder.h"
#include "support/without_root_file_access.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/resource.h>

#include "io/fsync_spy.h"
#endif

namespace velmira {
namespace {

const std::string kPrevious = "the previous print\r\n";
// More than a disk that refuses bytes past 64 KiB takes.
const std::string kCopy = std::string(1 << 20, 'G') + "\r\n";

void writeCopy(std::ostream& out) { out << kCopy; }

std::size_t filesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(ReplaceFileTest, WritesANewFileOrReplacesAnOldOneLeavingNothingElse) {
    ScratchFolder folder;
    const std::filesystem::path file = folder / "part.gcode";
    replaceFile(file, writeCopy);
    EXPECT_EQ(readBytes(file), kCopy);

    // In place, as a slicer's post-processing step does: read whole, then replaced.
    const ByteBuffer read = readWholeFile(file);
    replaceFile(file, [&read](std::ostream& out) { out << "M164 S0\r\n" << read.data()[0]; });
    EXPECT_EQ(readBytes(file), "M164 S0\r\nG");
    EXPECT_EQ(filesIn(folder.path()), 1u);
}

// A save that fails leaves the folder exactly as it was.
class ReplaceFailureTest : public testing::Test {
  protected:
    void expectFails(const std::filesystem::path& target, const std::string& message,
                     const std::function<void(std::ostream&)>& write = writeCopy) {
        const auto before = snapshot(folder_.path());
        try {
            replaceFile(target, write);
            ADD_FAILURE() << "the save succeeded";
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
        EXPECT_EQ(snapshot(folder_.path()), before);
    }

    ScratchFolder folder_;
};

TEST_F(ReplaceFailureTest, IntoAMissingFolder) {
    const auto target = folder_ / "missing" / "out.gcode";
    expectFails(target, target.string() + ": No such file or directory");
}

TEST_F(ReplaceFailureTest, OverAFolder) {
    std::filesystem::create_directory(folder_ / "out.gcode");
    writeBytes(folder_ / "out.gcode" / "kept.txt", "kept");
    expectFails(folder_ / "out.gcode", (folder_ / "out.gcode").string() + ": Is a directory");
}

// Root could replace it, but the user protected it: the save says so instead.
TEST_F(ReplaceFailureTest, OverAReadOnlyFile) {
    const auto target = folder_ / "out.gcode";
    writeBytes(target, kPrevious);
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    expectFails(target, target.string() + ": Permission denied");
    // Writable again, so that the folder can go.
    std::filesystem::permissions(target, std::filesystem::perms::owner_all);
}

// What the writer throws passes through; the bytes written before it stay
// in the copy that is thrown away.
TEST_F(ReplaceFailureTest, WhenTheWriterFailsMidway) {
    const auto target = folder_ / "out.gcode";
    writeBytes(target, kPrevious);
    expectFails(target, "line 7 does not convert", [](std::ostream& out) {
        writeCopy(out);
        throw std::runtime_error("line 7 does not convert");
    });
}

#ifdef _WIN32
// A viewer or the slicer may hold the file open without letting others
// replace it.
TEST_F(ReplaceFailureTest, WhileAnotherProgramHoldsTheTarget) {
    const auto target = folder_ / "out.gcode";
    writeBytes(target, kPrevious);
    const HANDLE held = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    expectFails(target, target.string() + ": Permission denied");
    CloseHandle(held);
}
#else
TEST(ReplaceFileTest, KeepsThePermissionsOfTheFileItReplaces) {
    ScratchFolder folder;
    const std::filesystem::path file = folder / "part.gcode";
    writeBytes(file, kPrevious);
    using std::filesystem::perms;
    const perms mode = perms::owner_read | perms::owner_write | perms::group_read;
    std::filesystem::permissions(file, mode);
    replaceFile(file, writeCopy);
    EXPECT_EQ(std::filesystem::status(file).permissions(), mode);
}

// The copy is on the disk before it takes the target's name, and the new
// name is on the disk before the save reports success.
TEST(ReplaceFileTest, SyncsTheCopyAndThenItsFolder) {
    ScratchFolder folder;
    FsyncSpy spy;
    replaceFile(folder / "out.gcode", writeCopy);
    const std::filesystem::path real = std::filesystem::canonical(folder.path());
    EXPECT_EQ(spy.synced(),
              (std::vector<std::filesystem::path>{real / ".out.gcode.velmira-0", real}));
}

// The folder is synced once the target holds the copy: what fails then is
// reported, but cannot be undone. A file system that cannot sync folders
// at all is no failure.
TEST(ReplaceFileTest, ReportsAFolderThatFailsToSync) {
    const std::pair<int, std::string> cases[] = {{EIO, ": Input/output error"}, {EINVAL, ""}};
    for (const auto& [error, message] : cases) {
        ScratchFolder folder;
        const std::filesystem::path target = folder / "out.gcode";
        FsyncSpy spy;
        spy.fail(1, error);
        std::string reported;
        try {
            replaceFile(target, writeCopy);
        } catch (const FileError& failure) {
            reported = failure.what();
        }
        EXPECT_EQ(reported, message.empty() ? "" : target.string() + message) << error;
        EXPECT_EQ(readBytes(target), kCopy) << error;
    }
}

TEST_F(ReplaceFailureTest, WhenTheDiskRefusesMoreBytes) {
    writeBytes(folder_ / "out.gcode", kPrevious);
    // A file size limit fails the writes midway, as a full disk does.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previousAction {};
    sigaction(SIGXFSZ, &ignore, &previousAction);
    rlimit previousLimit{};
    getrlimit(RLIMIT_FSIZE, &previousLimit);
    rlimit limit = previousLimit;
    limit.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);

    expectFails(folder_ / "out.gcode", (folder_ / "out.gcode").string() + ": File too large");

    setrlimit(RLIMIT_FSIZE, &previousLimit);
    sigaction(SIGXFSZ, &previousAction, nullptr);
}

// A sync that fails means the disk may not hold the copy: it must not
// replace the print the user had.
TEST_F(ReplaceFailureTest, WhenTheCopyCannotBeSynced) {
    writeBytes(folder_ / "out.gcode", kPrevious);
    FsyncSpy spy;
    spy.fail(0, EIO);
    expectFails(folder_ / "out.gcode", (folder_ / "out.gcode").string() + ": Input/output error");
}

// The copy is made beside the target first, so a folder that takes no new
// file refuses the save however writable the target is: the message names
// the folder, as typed or, where none was, the current one.
TEST_F(ReplaceFailureTest, InAFolderThatTakesNoNewFile) {
    using std::filesystem::perms;
    const std::filesystem::path locked = folder_ / "locked";
    std::filesystem::create_directory(locked);
    writeBytes(locked / "part.gcode", kPrevious);
    std::filesystem::permissions(
        locked / "part.gcode",
        perms::all & ~(perms::owner_exec | perms::group_exec | perms::others_exec));
    std::filesystem::permissions(locked, perms::owner_read | perms::owner_exec | perms::group_read |
                                             perms::group_exec | perms::others_read |
                                             perms::others_exec);
    std::filesystem::permissions(folder_.path(), perms::others_exec,
                                 std::filesystem::perm_options::add);
    const std::string refused =
        ": the folder '" + locked.string() + "' cannot be written: Permission denied";

    const std::filesystem::path here = std::filesystem::current_path();
    for (const auto& target : {locked / "part.gcode", locked / "new.gcode"}) {
        const WithoutRootFileAccess asAnotherUser;
        if (!asAnotherUser.works()) GTEST_SKIP() << "root cannot give up its file access here";
        expectFails(target, target.string() + refused);

        std::filesystem::current_path(locked);
        expectFails(target.filename(), target.filename().string() + refused);
        std::filesystem::current_path(here);
    }
}
#endif

}  // namespace
}  // namespace velmira
