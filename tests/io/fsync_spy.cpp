#include "io/fsync_spy.h"

#include <unistd.h>

#include <cerrno>
#include <string>

// The linker names the system's fsync so under --wrap=fsync.
extern "C" int __real_fsync(int descriptor);

namespace velmira {
namespace {
FsyncSpy* active = nullptr;
}  // namespace

FsyncSpy::FsyncSpy() { active = this; }
FsyncSpy::~FsyncSpy() { active = nullptr; }

void FsyncSpy::fail(std::size_t call, int error) {
    failingCall_ = call;
    error_ = error;
}

int FsyncSpy::sync(int descriptor) {
    synced_.push_back(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor)));
    if (synced_.size() - 1 != failingCall_) return __real_fsync(descriptor);
    errno = error_;
    return -1;
}

}  // namespace velmira

extern "C" int __wrap_fsync(int descriptor) {
    return velmira::active ? velmira::active->sync(descriptor) : __real_fsync(descriptor);
}
