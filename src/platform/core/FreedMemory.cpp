/*
 * Wraps two glibc heap calls; with any other C library both functions do nothing.
 */
#include "platform/core/FreedMemory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace platform {

void FreedMemory::GiveBack() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void FreedMemory::GiveBackLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
  constexpr int kLargeBlock = 128 * 1024;
  // Setting the threshold explicitly also turns off glibc's own adjustment of it.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace platform
