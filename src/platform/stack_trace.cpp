/*
 * Lists up to nine calling frames under a heading.
 */
#include "platform/stack_trace.h"

#include <execinfo.h>

#include <cstdlib>

namespace cloudstep {

std::string stackTrace() {
    constexpr int kDepth = 10;
    void* frames[kDepth];
    const int count = backtrace(frames, kDepth);
    char** names = backtrace_symbols(frames, count);
    std::string trace = "stack traceback:";
    // Frame 0 is stackTrace() itself. Without memory for the names, only the heading is returned.
    for (int index = 1; names && index < count; ++index) trace += std::string("\n\t") + names[index];
    std::free(names);
    return trace;
}

}  // namespace cloudstep
