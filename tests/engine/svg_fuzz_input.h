// How both picture fuzzers hand an input to the reader, so that they try the same thing.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/vector/svg.h"
#include "platform/fault.h"

namespace cloudstep {

// A whole file is read for what stands within its root: after "<svg ...>" and before the last "</svg>".
inline std::string_view withinRoot(std::string_view input) {
    const std::size_t root = input.find("<svg");
    if (root == input.npos) return input;
    const std::size_t open = input.find('>', root);
    if (open == input.npos) return input;
    const std::size_t close = input.rfind("</svg>");
    return close == input.npos || close <= open ? input.substr(open + 1) : input.substr(open + 1, close - open - 1);
}

// True when it drew; false for a Fault. Anything else escapes.
inline bool drawFuzzed(std::string_view input, std::size_t shape) {
    const PixelSize sizes[] = {{100, 100}, {16, 16}, {333, 77}, {1, 1}};
    try {
        drawSvg(withinRoot(input), {-10, -10, 120, 120}, sizes[shape % 4]);
        return true;
    } catch (const Fault&) {
        return false;
    }
}

}  // namespace cloudstep
