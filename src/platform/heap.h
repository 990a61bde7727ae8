// How the process's heap deals with the system.
#pragma once

namespace cloudstep {

// Keeps the memory of a few screen-sized pictures for the next ones. By default it goes back to the system at once,
// and getting it again, page by page, takes longer than painting it.
void keepHeapForPictures();
// Threads made from now on take the heaps of threads that have ended, or share those there are, where each would
// otherwise have a heap of its own, as large as the most it ever held at once.
void shareHeaps();
// Gives back to the system the pages that the heap holds unused, between those in use too. It takes a while.
void releaseFreeHeap();

// While one lasts, a block of 2 MB or more has memory of its own, which goes back to the system as soon as it is freed:
// for what stays a while and goes whole, such as a texture that a graphics driver in software keeps in the heap. Taken
// from the heap, it left a hole there when it went, that the pictures painted meanwhile seldom fitted, and whose pages
// the heap kept. The start's room, which is there for such blocks, still holds them while the start lasts.
class LargeBlocksMappedApart {
public:
    LargeBlocksMappedApart();
    ~LargeBlocksMappedApart();
    LargeBlocksMappedApart(const LargeBlocksMappedApart&) = delete;
    LargeBlocksMappedApart& operator=(const LargeBlocksMappedApart&) = delete;

private:
    bool _mapped;
};

// For the start, before any other thread: every thread shares one heap, which takes at once the room that the start
// fills and asks the system for it in huge pages. The start fills some 40 MB that it never held before (the pictures
// it paints, the graphics driver's textures and compiled programs), and taken 4 KB at a time, as the system gives
// them, their 10,000 page faults cost it a sixth of its processor time. The part that every start fills is taken in
// one call before any other thread starts: faulted in by the start's threads as they ran beside one another, its huge
// pages cost the start some 3 ms more of processor time.
void holdStartOnHugePages();
// Once the start has drawn its screens: the rest of the heap is taken, and given back, page by page again, so that
// what it frees soon goes back to the system.
void endStartOnHugePages();

}  // namespace cloudstep
