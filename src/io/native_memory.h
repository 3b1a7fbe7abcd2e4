#pragma once

#include <cstddef>

// Memory handed back to the system early: one implementation for POSIX, one
// for Windows.
namespace velmira::native {

// The size of the pages the system hands memory over in.
std::size_t pageSize();

// Tells the system that the whole pages from `first` on, `bytes` long, hold
// nothing that is needed any more, so it may take them back before they are
// freed. Their bytes are undefined afterwards. Advice only: where it is not
// taken the memory goes back when it is freed.
void releasePages(void* first, std::size_t bytes);

}  // namespace velmira::native
