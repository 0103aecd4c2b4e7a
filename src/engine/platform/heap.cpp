#include "engine/platform/heap.h"

#include <cstdlib>  // says whether this is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void keepHeapSmall() {
#ifdef __GLIBC__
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
