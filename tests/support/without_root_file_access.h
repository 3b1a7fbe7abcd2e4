#pragma once

#ifndef _WIN32
#include <sys/fsuid.h>
#include <unistd.h>
#endif

namespace velmira {

#ifdef _WIN32
// Windows has no root that passes every permission check.
class WithoutRootFileAccess {
  public:
    bool works() const { return true; }
};
#else

// Takes away root's power to read and write every file while it lives, for
// this thread and the threads it starts: files and folders are then checked
// as for the user nobody. For anyone else it changes nothing.
class WithoutRootFileAccess {
  public:
    WithoutRootFileAccess() {
        if (geteuid() != 0) return;
        setfsuid(kNobody);
        // An invalid id changes nothing and returns the one in force.
        dropped_ = setfsuid(static_cast<uid_t>(-1)) == kNobody;
    }
    ~WithoutRootFileAccess() {
        if (geteuid() == 0) setfsuid(0);
    }
    WithoutRootFileAccess(const WithoutRootFileAccess&) = delete;
    WithoutRootFileAccess& operator=(const WithoutRootFileAccess&) = delete;

    bool works() const { return dropped_; }

  private:
    static constexpr uid_t kNobody = 65534;
    bool dropped_ = true;
};
#endif

}  // namespace velmira
