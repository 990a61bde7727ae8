// What the tour's pictures are drawn on: it tells a picture drawn again at one moment with nothing changed, which gives
// no check anything new.
#include "support/screen/mirrored_pictures.h"

#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/canvas.h"
#include "engine/scene/sprite.h"
#include "support/screen/screen.h"
#include "ui/frame.h"
#include "ui/node_picture.h"

namespace cloudstep {
namespace {

constexpr PixelSize kSize{180, 320};

TEST(MirroredPictures, APictureDrawnAgainWithNothingChangedIsTold) {
    Screen screen({.frameWidth = kSize.width, .frameHeight = kSize.height});
    MirroredPictures pixels;
    Canvas& canvas = pictureCanvas();
    auto& seal = screen.bench().add<Sprite>(wholeFrame(Texture::of(Bitmap(40, 40, {196, 69, 47, 255}))));
    seal.setPosition({360, 640});
    screen.step();
    captureFrame(canvas, kSize);
    // The first picture has none before it to repeat.
    EXPECT_EQ(pixels.takePicturesDrawnAgain(), 0);

    // The size is that of the second capture only. The first is taken at kSize, so a different
    // size alone must make the second a new picture.
    struct Case {
        const char* what;
        std::function<void()> between;
        PixelSize size;
        int again;
    };
    // Neither the frame for the screen nor the addition to the atlas touches the scene, yet each
    // makes the next picture count as new.
    const Case cases[] = {
        {"drawn again as it was", [] {}, kSize, 1},
        {"at another size", [] {}, {90, 160}, 0},
        {"moved",
         [&] {
             seal.setPosition({300, 600});
         },
         kSize, 0},
        {"after a frame for the screen", [&] { drawFrame(canvas, kSize, /*skipsRepeat=*/true); }, kSize, 0},
        {"with a new picture on the card", [&] { canvas.atlas().add(Bitmap(8, 8)); }, kSize, 0},
        {"a moment later", [&] { pixels.passMoment(); }, kSize, 0},
    };
    for (const Case& each : cases) {
        captureFrame(canvas, kSize);
        // Taking the count also clears it. In the first case the capture above already repeats the
        // one before the loop, and that repeat must not be added to the one expected below.
        pixels.takePicturesDrawnAgain();
        each.between();
        captureFrame(canvas, each.size);
        EXPECT_EQ(pixels.takePicturesDrawnAgain(), each.again) << each.what;
    }
}

}  // namespace
}  // namespace cloudstep
