// How the process's heap deals with the system.
#pragma once

namespace cloudstep {

// Keeps the memory of a few screen-sized pictures for the next ones. By default it goes back to the system at once,
// and getting it again, page by page, takes longer than painting it.
void keepHeapForPictures();
// Gives back to the system the pages that the heap holds unused, between those in use too. It takes a while.
void releaseFreeHeap();

}  // namespace cloudstep
