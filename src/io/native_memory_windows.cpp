#include "io/native_memory.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace velmira::native {

std::size_t pageSize() {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    return system.dwPageSize;
}

// The pages stay the program's, but their bytes need not be kept: the
// system may take the memory back for others at once.
void releasePages(void* first, std::size_t bytes) {
    VirtualAlloc(first, bytes, MEM_RESET, PAGE_READWRITE);
}

}  // namespace velmira::native
