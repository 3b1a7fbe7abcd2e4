#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace velmira {

// The test program is linked with --wrap=fsync, so every fsync of the core
// passes through the spy while one lives: it notes what was synced and can
// fail a call with the error a pulled card or a dying disk gives.
class FsyncSpy {
  public:
    FsyncSpy();
    ~FsyncSpy();
    FsyncSpy(const FsyncSpy&) = delete;
    FsyncSpy& operator=(const FsyncSpy&) = delete;

    // Call number `call` (from 0) fails with `error` instead of syncing.
    void fail(std::size_t call, int error);

    // What each call synced, in order.
    const std::vector<std::filesystem::path>& synced() const { return synced_; }

    int sync(int descriptor);

  private:
    std::vector<std::filesystem::path> synced_;
    std::size_t failingCall_ = static_cast<std::size_t>(-1);
    int error_ = 0;
};

}  // namespace velmira
