#include "platform/png_writer.h"

#include <gtest/gtest.h>

namespace cloudstep {
namespace {

Bitmap pattern(int width, int height, int seed) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto channel = [&](int factor) { return static_cast<std::uint8_t>((x * factor + y * seed) % 256); };
            picture.at(x, y) = {channel(3), channel(5), channel(7), 255};
        }
    }
    return picture;
}

// A writer encodes each picture in the memory of the last, smaller or larger: each comes out as it would alone.
TEST(PngWriter, EachPictureComesOutAsItWouldAlone) {
    PngWriter writer;
    for (const Bitmap& picture : {pattern(300, 200, 1), pattern(40, 30, 2), pattern(301, 199, 3), pattern(1, 1, 4)}) {
        const std::string& file = writer.encode(picture);
        EXPECT_EQ(file, encodePng(picture)) << picture.width << "x" << picture.height;
        const Bitmap read = decodeImage(file);
        EXPECT_EQ(read.width, picture.width);
        EXPECT_EQ(read.height, picture.height);
        EXPECT_TRUE(read.pixels == picture.pixels) << picture.width << "x" << picture.height;
    }
}

}  // namespace
}  // namespace cloudstep
