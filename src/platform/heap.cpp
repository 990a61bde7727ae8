#include "platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace cloudstep {
namespace {

// Above what the start holds at once, which comes to less than 40 MB up to the login.
constexpr size_t kStartRoom = 64 << 20;
// Of that room, what every start fills before its login is drawn, whatever the size of its window: 26 MB or more.
constexpr size_t kStartFills = 24 << 20;
constexpr std::uintptr_t kHugePage = 2 << 20;
// The system's own.
constexpr int kDefaultTopPad = 128 << 10;
// Below this, a block comes from the heap: a picture of a screen's size too.
constexpr int kPicturesInHeap = 12 << 20;
constexpr int kLargeBlock = 2 << 20;

struct HugeRange {
    char* from = nullptr;
    size_t length = 0;
};
HugeRange gStartRange;
// Read by the painter threads.
std::atomic<bool> gStarting{false};
// Where blocks are mapped apart as the heap is told; none while the system's own way holds.
std::atomic<int> gMappedFrom{0};

}  // namespace

void keepHeapForPictures() {
    mallopt(M_MMAP_THRESHOLD, kPicturesInHeap);
    mallopt(M_TRIM_THRESHOLD, 24 << 20);
    gMappedFrom = kPicturesInHeap;
}

void shareHeaps() {
    mallopt(M_ARENA_MAX, 1);
}

LargeBlocksMappedApart::LargeBlocksMappedApart() : _mapped(!gStarting && gMappedFrom > kLargeBlock) {
    // For every thread: a picture that a painter takes meanwhile is mapped apart too, which costs it only its pages.
    if (_mapped) mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

LargeBlocksMappedApart::~LargeBlocksMappedApart() {
    if (_mapped) mallopt(M_MMAP_THRESHOLD, gMappedFrom);
}

void releaseFreeHeap() {
    // What the start's first screens free, the next ones fill again.
    if (!gStarting) malloc_trim(0);
}

void holdStartOnHugePages() {
    // The threads that load the graphics driver and the network library beside the window, and the painters, take
    // theirs from the one heap that the huge pages are under.
    shareHeaps();
    // The textures and pictures of a screen's size come from the heap too, rather than each mapped apart.
    keepHeapForPictures();
    mallopt(M_TOP_PAD, kStartRoom);
    char* const before = static_cast<char*>(sbrk(0));
    // More than the heap has left, so that it grows now by the start's room; freed, it keeps that room at its top.
    void* volatile grows = std::malloc(kHugePage);
    std::free(grows);
    char* const after = static_cast<char*>(sbrk(0));
    auto* const from =
        reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(before) + kHugePage - 1) & ~(kHugePage - 1));
    // Advice only: where the system has no huge page free, it gives small ones as before.
    if (after > from && madvise(from, after - from, MADV_HUGEPAGE) == 0) {
        gStartRange = {from, static_cast<size_t>(after - from)};
        gStarting = true;
        // Taken at once, while no other thread runs, rather than a page at a time by the threads of the start as they
        // first write it. A system that cannot leaves them to those writes, as before.
        madvise(from, std::min(gStartRange.length, kStartFills), MADV_POPULATE_WRITE);
        return;
    }
    // A heap that cannot grow in one piece keeps no room it cannot use.
    mallopt(M_TOP_PAD, kDefaultTopPad);
}

void endStartOnHugePages() {
    if (gStartRange.length == 0) return;
    madvise(gStartRange.from, gStartRange.length, MADV_NOHUGEPAGE);
    mallopt(M_TOP_PAD, kDefaultTopPad);
    gStartRange = {};
    gStarting = false;
}

}  // namespace cloudstep
