#include <sys/mman.h>
#include <unistd.h>

#include "io/native_memory.h"

namespace velmira::native {

std::size_t pageSize() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

void releasePages(void* first, std::size_t bytes) { ::madvise(first, bytes, MADV_DONTNEED); }

}  // namespace velmira::native
