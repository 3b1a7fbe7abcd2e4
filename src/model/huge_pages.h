#pragma once

#include <cstddef>

namespace velmira {

// Asks the system to back the untouched pages of a large fresh allocation
// with 2 MiB pages. A loaded file needs some 250 MB of fresh memory, and
// faulting it in 4 KiB at a time costs about as much as reading the file.
// Only a hint: where it is not supported, or the kernel declines, the memory
// behaves exactly as before.
void adviseHugePages(void* memory, std::size_t bytes);

}  // namespace velmira
