// The SVG reader, the stroker and the rasteriser under a coverage-guided fuzzer: `./dev fuzz [SECONDS]`, built with
// clang apart from the rest. An input that takes over 5 s or 2 GB, or that ends otherwise than in a picture or a
// Fault, is left in build/fuzz/. The tests' own short run is svg_fuzz_test.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "svg_fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cloudstep::drawFuzzed(std::string_view(reinterpret_cast<const char*>(data), size), size);
    return 0;
}
