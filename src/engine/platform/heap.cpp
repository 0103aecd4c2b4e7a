#include "engine/platform/heap.h"

#include <cstdlib>  // says whether this is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {
#ifdef __GLIBC__
// Blocks this big get pages of their own, handed back when freed. glibc's own rule raises the
// bound to the largest block freed so far, which kept the scratch picture SDL's software renderer
// scales a screen-wide picture through (2.2 MiB at 540x960) resident for good.
constexpr int kOwnPagesFrom = 2 * 1024 * 1024;
// Free memory at the heap's top beyond this goes back at once (twice the above, as glibc does).
constexpr int kKeepAtTop = 2 * kOwnPagesFrom;
#endif
}  // namespace

void keepHeapSmall() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  mallopt(M_TRIM_THRESHOLD, kKeepAtTop);
  // The game's threads (the sound's preparation, the store's checkpoints, the sound device)
  // allocate little, and an arena of their own would keep what they freed: one heap for all.
  mallopt(M_ARENA_MAX, 1);
#endif
}

void returnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace engine
