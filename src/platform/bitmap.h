// Pictures in memory, and their file formats.
#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace cloudstep {

// Colour channels are premultiplied by alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Rows run from top to bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {});

    bool empty() const { return pixels.empty(); }
    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// These throw a Fault that says what is wrong with the data. All may be called from any thread.

// The size of a PNG or JPEG, from its header alone.
PixelSize encodedImageSize(std::string_view bytes);
// A JPEG's decode is bounded by its scans as the decoder reaches them, and ends soon once `stop` is asked for; a PNG's,
// by its pixels alone.
Bitmap decodeImage(std::string_view bytes, std::stop_token stop = {});
std::string encodePng(const Bitmap& bitmap);
// Makes the folder if need be.
void writePng(const Bitmap& bitmap, const std::string& path);

}  // namespace cloudstep
