#include "platform/heap.h"

#include <malloc.h>

namespace cloudstep {

void keepHeapForPictures() {
    mallopt(M_MMAP_THRESHOLD, 12 << 20);
    mallopt(M_TRIM_THRESHOLD, 24 << 20);
    // Pictures painted on other threads would otherwise leave each thread a heap of its own, as large as the most it
    // ever held at once.
    mallopt(M_ARENA_MAX, 1);
}

void releaseFreeHeap() {
    malloc_trim(0);
}

}  // namespace cloudstep
