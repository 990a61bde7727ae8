#include "platform/heap.h"

#include <malloc.h>

namespace cloudstep {

void keepHeapForPictures() {
    mallopt(M_MMAP_THRESHOLD, 12 << 20);
    mallopt(M_TRIM_THRESHOLD, 24 << 20);
}

}  // namespace cloudstep
