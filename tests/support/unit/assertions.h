// The checks' comparisons of the types that nearly every program compares, and the printing of those types, compiled
// once in the harness rather than again in every program whose checks compare them.
#pragma once

#include <gtest/gtest.h>

#include <string>

// Each pair of types that the checks compare, as (left, right).
#define CLOUDSTEP_COMPARED(pair)                                                                           \
    pair(int, int) pair(long, int) pair(long, long) pair(unsigned, unsigned) pair(unsigned long, unsigned) \
        pair(unsigned long, unsigned long) pair(double, double) pair(bool, bool) pair(std::string, std::string)

// Each type that a failed comparison prints.
#define CLOUDSTEP_PRINTED(type)                                                                                   \
    type(int) type(long) type(unsigned) type(unsigned long) type(float) type(double) type(bool) type(std::string) \
        type(const char*)

// The helpers of EXPECT_EQ, EXPECT_NE, EXPECT_LT, EXPECT_LE, EXPECT_GT and EXPECT_GE for one pair, declared with
// `extern` or instantiated without it.
#define CLOUDSTEP_COMPARISONS(extern_, A, B)                                                                 \
    extern_ template AssertionResult CmpHelperEQ<A, B>(const char*, const char*, A const&, B const&);        \
    extern_ template AssertionResult CmpHelperEQFailure<A, B>(const char*, const char*, A const&, B const&); \
    extern_ template AssertionResult CmpHelperNE<A, B>(const char*, const char*, A const&, B const&);        \
    extern_ template AssertionResult CmpHelperLT<A, B>(const char*, const char*, A const&, B const&);        \
    extern_ template AssertionResult CmpHelperLE<A, B>(const char*, const char*, A const&, B const&);        \
    extern_ template AssertionResult CmpHelperGT<A, B>(const char*, const char*, A const&, B const&);        \
    extern_ template AssertionResult CmpHelperGE<A, B>(const char*, const char*, A const&, B const&);        \
    extern_ template AssertionResult CmpHelperOpFailure<A, B>(const char*, const char*, A const&, B const&,  \
                                                              const char*);
#define CLOUDSTEP_PRINTING(extern_, T) extern_ template std::string PrintToString<T>(T const&);

#define CLOUDSTEP_COMPARED_ELSEWHERE(A, B) CLOUDSTEP_COMPARISONS(extern, A, B)
#define CLOUDSTEP_PRINTED_ELSEWHERE(T) CLOUDSTEP_PRINTING(extern, T)
namespace testing {
namespace internal {
CLOUDSTEP_COMPARED(CLOUDSTEP_COMPARED_ELSEWHERE)
}  // namespace internal
CLOUDSTEP_PRINTED(CLOUDSTEP_PRINTED_ELSEWHERE)
}  // namespace testing
#undef CLOUDSTEP_COMPARED_ELSEWHERE
#undef CLOUDSTEP_PRINTED_ELSEWHERE
