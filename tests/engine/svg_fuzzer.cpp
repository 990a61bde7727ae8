// The SVG reader, the stroker and the rasteriser under a coverage-guided fuzzer: `./dev fuzz [SECONDS]`, built with
// clang apart from the rest. An input that takes over 5 s or 2 GB, or that ends otherwise than in a picture or a
// Fault, is left in build/fuzz/. The tests' own short run is svg_fuzz_test.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/vector/svg.h"
#include "platform/fault.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cloudstep;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const PixelSize sizes[] = {{100, 100}, {16, 16}, {333, 77}, {1, 1}};
    // A whole file is read for what stands within its root.
    const std::size_t root = input.find("<svg");
    const std::size_t inside = root == input.npos ? 0 : input.find('>', root) + 1;
    try {
        drawSvg(input.substr(std::min(inside, input.size())), {-10, -10, 120, 120}, sizes[size % 4]);
    } catch (const Fault&) {
    }
    return 0;
}
