/*
 * Walks bitmaps row by row through raw pointers, with the pixel at x, y found at y * width + x.
 * Nothing is kept between calls. The pixel vectors must hold width * height entries, since the
 * loops trust the sizes that the bitmaps state.
 */
#include "support/screen/picture_ops.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace cloudstep {

Difference differenceOf(const Bitmap& frame, const Bitmap& picture, int allowed) {
    if (frame.width != picture.width || frame.height != picture.height) {
        return {.pixels = picture.width * picture.height,
                .mostSteps = 255,
                .within = {0, 0, 1.F * picture.width, 1.F * picture.height}};
    }
    Difference apart;
    // The bounds start inside out, so the first pixel counted sets all four. Right and bottom lie
    // one past the last pixel: a lone one at x = 3 gives 3 and 4, a width of 1.
    int left = frame.width, top = frame.height, right = 0, bottom = 0;
    const size_t rowBytes = sizeof(Pixel) * frame.width;
    for (int y = 0; y < frame.height; ++y) {
        const Pixel* shown = frame.pixels.data() + static_cast<size_t>(y) * frame.width;
        const Pixel* drawn = picture.pixels.data() + static_cast<size_t>(y) * frame.width;
        // Most rows are alike to the byte, which is told long before the pixels would be.
        if (std::memcmp(shown, drawn, rowBytes) == 0) continue;
        for (int x = 0; x < frame.width; ++x, ++shown, ++drawn) {
            const int steps =
                std::max({std::abs(shown->r - drawn->r), std::abs(shown->g - drawn->g), std::abs(shown->b - drawn->b)});
            // Taken before the allowance, so a pixel 2 steps off with 2 allowed is not counted but
            // still shows here.
            apart.mostSteps = std::max(apart.mostSteps, steps);
            if (steps <= allowed) continue;
            ++apart.pixels;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    // With nothing counted the bounds are still inside out and would give a negative size.
    if (apart.pixels > 0) apart.within = Rect(left, top, right - left, bottom - top);
    return apart;
}

void refill(Bitmap& picture, int width, int height, Pixel colour) {
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(static_cast<size_t>(width) * height, colour);
}

void pasteShrunk(const Bitmap& picture, int shrink, Bitmap& sheet, int left, int top) {
    const auto mean = [](int a, int b) { return static_cast<std::uint8_t>((a + b) / 2); };
    for (int y = 0; y < picture.height / shrink; ++y) {
        const Pixel* first = &picture.pixels[static_cast<size_t>(y * shrink) * picture.width];
        // The bottom right of the block: for a shrink of 4, three rows down and three pixels
        // along.
        const Pixel* last = first + static_cast<size_t>(shrink - 1) * picture.width + shrink - 1;
        Pixel* into = &sheet.pixels[static_cast<size_t>(top + y) * sheet.width + left];
        for (int x = 0; x < picture.width / shrink; ++x, first += shrink, last += shrink) {
            *into++ = {mean(first->r, last->r), mean(first->g, last->g), mean(first->b, last->b), 255};
        }
    }
}

}  // namespace cloudstep
