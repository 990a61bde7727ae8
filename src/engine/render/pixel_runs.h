// Blending of premultiplied pixels. A run is taken four pixels at a time, in the processor's vector registers.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/bitmap.h"

namespace cloudstep {

using FourPixels [[gnu::vector_size(16)]] = std::uint32_t;

static_assert(std::endian::native == std::endian::little, "alpha is taken to be a pixel's highest byte");

// Copying by memcpy lets `from` lie at any address, where reading through a FourPixels pointer
// would need one aligned to 16 bytes.
inline FourPixels loadFour(const Pixel* from) {
    FourPixels four;
    std::memcpy(&four, from, sizeof four);
    return four;
}

inline void storeFour(Pixel* to, FourPixels four) {
    std::memcpy(static_cast<void*>(to), &four, sizeof four);
}

// Every channel times `factor` / 255, rounded.
inline Pixel scaled(Pixel pixel, std::uint32_t factor) {
    // Two channels share a word, each with 16 bits to itself. The largest product, 255 * 255 + 128
    // = 65153, still fits, so nothing carries into the neighbour as long as `factor` is at most
    // 255.
    constexpr std::uint32_t kEveryOther = 0x00FF00FF;
    const auto two = [factor](std::uint32_t channels) {
        const std::uint32_t products = (channels & kEveryOther) * factor + 0x00800080;
        // Adding the high byte back turns a division by 256 into one by 255: 200 at factor 128
        // gives 25728, plus 100 is 25828, and >> 8 leaves 100.
        return (products + (products >> 8 & kEveryOther)) >> 8 & kEveryOther;
    };
    const auto channels = std::bit_cast<std::uint32_t>(pixel);
    return std::bit_cast<Pixel>(two(channels) | two(channels >> 8) << 8);
}

inline FourPixels scaled(FourPixels pixels, FourPixels factors) {
    using Channels [[gnu::vector_size(16)]] = std::uint16_t;
    // Repeats a pixel's factor in both of its 16-bit halves, so a factor must not exceed 255.
    const auto eight = [each = std::bit_cast<Channels>(factors | factors << 16)](Channels channels) {
        const Channels products = channels * each + 128;
        return (products + (products >> 8)) >> 8;
    };
    const auto channels = std::bit_cast<Channels>(pixels);
    return std::bit_cast<FourPixels>(eight(channels & 255) | eight(channels >> 8) << 8);
}

// Adds whole words, which needs premultiplied pixels: no channel of `top` exceeds its alpha and
// the scaled one is at most 255 - alpha, so no sum passes 255 and carries into the next channel.
// With alpha 100, 60 over 200 gives 60 + 122 = 182.
inline Pixel over(Pixel top, Pixel below) {
    return std::bit_cast<Pixel>(std::bit_cast<std::uint32_t>(top) +
                                std::bit_cast<std::uint32_t>(scaled(below, 255 - top.a)));
}

inline FourPixels over(FourPixels top, FourPixels below) {
    return top + scaled(below, 255 - (top >> 24));
}

inline void blendColor(std::span<Pixel> run, Pixel color) {
    const FourPixels four = FourPixels{} + std::bit_cast<std::uint32_t>(color);
    Pixel* out = run.data();
    size_t left = run.size();
    // An opaque colour hides what is below, so that is not even read. This leaves fewer than four
    // pixels, and the next loop is passed over.
    if (color.a == 255) {
        for (; left >= 4; left -= 4, out += 4) storeFour(out, four);
    }
    for (; left >= 4; left -= 4, out += 4) storeFour(out, over(four, loadFour(out)));
    for (; left > 0; --left, ++out) *out = over(color, *out);
}

// Lays as many pixels from `top` over the run, at an opacity of up to 255.
inline void blendRun(std::span<Pixel> run, const Pixel* top, std::uint32_t opacity = 255) {
    Pixel* out = run.data();
    size_t left = run.size();
    for (; left >= 4; left -= 4, out += 4, top += 4) {
        // Full opacity would scale each channel to itself, so that work is skipped here; the loop
        // for the last pixels scales regardless, with the same result.
        const FourPixels four = opacity == 255 ? loadFour(top) : scaled(loadFour(top), FourPixels{} + opacity);
        storeFour(out, over(four, loadFour(out)));
    }
    for (; left > 0; --left, ++out, ++top) *out = over(scaled(*top, opacity), *out);
}

}  // namespace cloudstep
