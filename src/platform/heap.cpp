#include "platform/heap.h"

#include <malloc.h>

namespace cloudstep {

void keepHeapForPictures() {
    mallopt(M_MMAP_THRESHOLD, 12 << 20);
    mallopt(M_TRIM_THRESHOLD, 24 << 20);
}

void shareHeaps() {
    mallopt(M_ARENA_MAX, 1);
}

void releaseFreeHeap() {
    malloc_trim(0);
}

}  // namespace cloudstep
