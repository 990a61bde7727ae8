/*
 * Passes an empty `extern_` to the header's macros, which turns its extern declarations into the
 * instantiations that programs link against.
 */
#include "support/unit/assertions.h"

#define CLOUDSTEP_COMPARED_HERE(A, B) CLOUDSTEP_COMPARISONS(, A, B)
#define CLOUDSTEP_PRINTED_HERE(T) CLOUDSTEP_PRINTING(, T)
namespace testing {
namespace internal {
CLOUDSTEP_COMPARED(CLOUDSTEP_COMPARED_HERE)
}  // namespace internal
CLOUDSTEP_PRINTED(CLOUDSTEP_PRINTED_HERE)
}  // namespace testing
#undef CLOUDSTEP_COMPARED_HERE
#undef CLOUDSTEP_PRINTED_HERE
