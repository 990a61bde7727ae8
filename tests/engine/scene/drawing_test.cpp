/*
 * Draws small scenes into a picture of 100 by 100 pixels off screen and checks the colour of
 * single points. Every probe renders the whole stage again, so a test can change a node and look
 * at once, without stepping the stage. The probes are chosen well inside or outside a shape, so
 * that smoothed edges do not matter. Covered are stencils, masks, scrolled pictures, dyes, and
 * clipping together with drawing order.
 */
#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/skin/skin.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Size kScreen{100, 100};

class Drawing : public testing::Test {
protected:
    // Takes stage coordinates, with y up. The picture's rows count from the top, so y = 90 is read
    // from row 9.
    Pixel pixelAt(int x, int y) {
        const Bitmap picture =
            canvas.capture({.view = {{}, kScreen}, .pixels = {100, 100}}, [&] { stage().render(canvas); });
        return picture.at(x, 99 - y);
    }

    Services services;
    Canvas canvas{makeOffscreenRenderer()};
};

// The stencil covers the lower left quarter, so (20, 20) lies within it and (80, 80) outside,
// where nothing is drawn and the picture stays black.
TEST_F(Drawing, AStencilShowsOrHidesItsShapeAlsoInAClone) {
    auto& clip = stage().add<StencilNode>();
    clip.makeStencil<ColorLayer>(Color::white, Size{50, 50});
    clip.add<ColorLayer>(Color::red, kScreen);
    EXPECT_EQ(pixelAt(20, 20), kRed);
    EXPECT_EQ(pixelAt(80, 80), kBlack);

    // The settings are changed before cloning and the first node is taken off the stage, so the
    // last two probes see the clone alone. White at full opacity still counts as shape at a
    // threshold of 1.
    clip.setInverted(true);
    clip.setAlphaThreshold(1);
    stage().addChild(clip.clone());
    clip.removeFromParent();
    EXPECT_EQ(pixelAt(20, 20), kBlack);
    EXPECT_EQ(pixelAt(80, 80), kRed);
}

// A frame's band, as a picture, cuts what lies under it: the faint fill inside does not reach the threshold.
TEST_F(Drawing, AnInvertedPictureStencilCutsWhereThePictureIsOpaqueAndKeepsTheRest) {
    skin().addFile("frame.skin", "test/frame.png  80x80 rect flat color=#FFFFFF30 border=#FFFFFF line=10 radius=0\n");
    auto& frame = stage().add<StencilNode>();
    frame.setContentSize(kScreen);
    Node& band = frame.makeStencil<Sprite>("test/frame.png");
    band.setPosition({50, 50});
    // 80 points shrink to 72 about the middle, from 14 to 86, and the band to 9 wide. So 18 and 82
    // fall on it, and 7 lies beyond it.
    band.setScale(0.9F);
    // The fill's opacity is 0x30, or 48 of 255, about 0.19: below one half, so it does not count
    // as part of the shape.
    frame.setAlphaThreshold(0.5F);
    frame.setInverted(true);
    frame.add<ColorLayer>(Color::red, kScreen);
    EXPECT_EQ(pixelAt(50, 18), kBlack) << "on the band";
    EXPECT_EQ(pixelAt(82, 50), kBlack) << "on the band";
    EXPECT_EQ(pixelAt(50, 50), kRed) << "inside, where the picture is faint";
    EXPECT_EQ(pixelAt(5, 5), kRed) << "outside the picture";
    EXPECT_EQ(pixelAt(50, 7), kRed) << "beyond the scaled picture's edge";
}

// The same red is full at the middle of the glow, weak 38 points below it and gone in the corner.
// The wide tolerance keeps the test from depending on the exact fall-off.
TEST_F(Drawing, AMaskFadesItsChildren) {
    stage().add<MaskNode>("rig/fx/glow.png").add<ColorLayer>(Color::red, kScreen);
    EXPECT_GT(pixelAt(64, 64).r, 230);
    EXPECT_NEAR(pixelAt(64, 26).r, 50, 25);
    EXPECT_EQ(pixelAt(2, 2), kBlack);
}

TEST_F(Drawing, ASpriteScrollsItsPictureRoundAndAChildMaskCutsIt) {
    skin().addFile("drawing.skin", "test/fade.png  100x100 rect color=#FF0000 to=#0000FF flat border=none radius=0\n");
    Sprite& sprite = stage().add<Sprite>("test/fade.png");
    sprite.setPosition({50, 50});
    const Pixel top = pixelAt(50, 90);
    EXPECT_GT(top.r, top.b);
    // Half a turn brings the blue bottom to the top, and the red top below it.
    sprite.setUvOffset({0, 0.5F});
    EXPECT_GT(pixelAt(50, 90).b, pixelAt(50, 90).r);
    EXPECT_GT(pixelAt(50, 10).r, pixelAt(50, 10).b);
    // A whole turn both ways must give back the very same pixel.
    sprite.setUvOffset({1, 1});
    EXPECT_EQ(pixelAt(50, 90), top);

    // The mask is a child of the sprite, so its position is in the sprite's own space. It darkens
    // the corner while the middle still shows.
    Sprite& mask = sprite.add<Sprite>("rig/fx/glow.png");
    mask.setPosition({50, 50});
    sprite.setAlphaMask(&mask);
    EXPECT_EQ(pixelAt(2, 2), kBlack);
    EXPECT_GT(pixelAt(50, 50).r + pixelAt(50, 50).b, 100);
    // A mask that has left the node cuts nothing.
    stage().addChild(mask.detach());
    EXPECT_NE(pixelAt(2, 98), kBlack);
}

// The dye is set on the parent, which has no picture of its own, and must reach the child. Only
// the balance of blue over red is checked, not an exact shade.
TEST_F(Drawing, ADyeRecoloursTheSubtree) {
    Node& parent = stage().add();
    parent.add<ColorLayer>(Color::red, kScreen);
    parent.setDye(Color(0, 0, 255, 255));
    const Pixel dyed = pixelAt(50, 50);
    EXPECT_GT(dyed.b, dyed.r);
}

TEST_F(Drawing, ARaisedNodeEscapesTheClipButStaysGrey) {
    Node& parent = stage().add();
    parent.setContentSize({50, 50});
    parent.setClippingEnabled(true);
    Node& child = parent.add<ColorLayer>(Color::red, kScreen);
    EXPECT_EQ(pixelAt(20, 20), kRed);
    EXPECT_EQ(pixelAt(80, 80), kBlack);

    // The grey is set on the parent and the order on the child: raising the child frees it from
    // the parent's clip but not from its grey. Pure red has no green, so equal red and green above
    // zero show that it is both drawn and grey.
    parent.setGrayAmount(1);
    child.setGlobalZOrder(1);
    const Pixel gray = pixelAt(80, 80);
    EXPECT_GT(gray.r, 0);
    EXPECT_EQ(gray.r, gray.g);
}

}  // namespace
}  // namespace cloudstep
