// How the process's heap deals with the system.
#pragma once

namespace cloudstep {

// Keeps the memory of a few screen-sized pictures for the next ones. By default it goes back to the system at once,
// and getting it again, page by page, takes longer than painting it.
void keepHeapForPictures();
// Threads made from now on take the heaps of threads that have ended, or share those there are, where each would
// otherwise have a heap of its own, as large as the most it ever held at once. The threads of the start, which read
// and load beside one another, keep theirs, so that they do not wait for each other on one.
void shareHeaps();
// Gives back to the system the pages that the heap holds unused, between those in use too. It takes a while.
void releaseFreeHeap();

}  // namespace cloudstep
