#include "platform/shared_library.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string_view>

namespace cloudstep {
namespace {

// The tests run beside a stand-in for the system's allocator, the address sanitizer's, as a heap profiler would be: a
// library opened to look up its own names first then looks them up in the usual order, where the sanitizer refuses the
// other at once, and a library would free with the system's allocator what the stand-in gave, as the C library itself
// calls the stand-in.
TEST(SharedLibrary, OpensOneThatLooksUpItsOwnNamesFirstBesideAStandInForTheAllocator) {
    SharedLibrary library("libcurl.so.4", SharedLibrary::Lookup::OwnFirst);
    const auto version = library.function<decltype(curl_version)>("curl_version");
    const auto escape = library.function<decltype(curl_easy_escape)>("curl_easy_escape");
    const auto release = library.function<decltype(curl_free)>("curl_free");
    ASSERT_TRUE(library.isUsable());
    EXPECT_TRUE(std::string_view(version()).starts_with("libcurl/"));
    // Made by the library and given back to it, through whichever allocator it calls.
    char* escaped = escape(nullptr, "a b", 3);
    EXPECT_STREQ(escaped, "a%20b");
    release(escaped);
}

}  // namespace
}  // namespace cloudstep
