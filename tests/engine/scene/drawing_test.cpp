#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/progress_timer.h"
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
    Pixel pixelAt(int x, int y) {
        const Bitmap picture =
            canvas.capture({.view = {{}, kScreen}, .pixels = {100, 100}}, [&] { stage().render(canvas); });
        return picture.at(x, 99 - y);
    }

    Services services;
    Canvas canvas{makeOffscreenRenderer()};
};

TEST_F(Drawing, AStencilShowsOrHidesItsShapeAlsoInAClone) {
    auto& clip = stage().add<StencilNode>();
    clip.makeStencil<PolygonNode>(std::vector<Vec2>{{0, 0}, {100, 0}, {0, 100}});
    clip.add<ColorLayer>(Color::red, kScreen);
    EXPECT_EQ(pixelAt(20, 20), kRed);
    EXPECT_EQ(pixelAt(80, 80), kBlack);

    clip.setInverted(true);
    clip.setAlphaThreshold(1);
    stage().addChild(clip.clone());
    clip.removeFromParent();
    EXPECT_EQ(pixelAt(20, 20), kBlack);
    EXPECT_EQ(pixelAt(80, 80), kRed);
}

TEST_F(Drawing, AMaskFadesItsChildren) {
    stage().add<MaskNode>("rig/fx/glow.png").add<ColorLayer>(Color::red, kScreen);
    EXPECT_GT(pixelAt(64, 64).r, 230);
    EXPECT_NEAR(pixelAt(64, 26).r, 50, 25);
    EXPECT_EQ(pixelAt(2, 2), kBlack);
}

TEST_F(Drawing, ARaisedNodeEscapesTheClipButStaysGrey) {
    Node& parent = stage().add();
    parent.setContentSize({50, 50});
    parent.setClippingEnabled(true);
    Node& child = parent.add<ColorLayer>(Color::red, kScreen);
    EXPECT_EQ(pixelAt(20, 20), kRed);
    EXPECT_EQ(pixelAt(80, 80), kBlack);

    parent.setGrayAmount(1);
    child.setGlobalZOrder(1);
    const Pixel gray = pixelAt(80, 80);
    EXPECT_GT(gray.r, 0);
    EXPECT_EQ(gray.r, gray.g);
}

TEST_F(Drawing, AProgressTimerSweepsClockwiseFromTheTop) {
    skin().addFile("test", "disc.png 100x100 rect flat color=#FF0000 border=none");
    auto& timer = stage().add<ProgressTimer>("disc.png");
    timer.setPosition(50, 50);
    timer.runAction(act::progressTo(1, 100));
    stage().step(0.25F);
    EXPECT_EQ(pixelAt(70, 70), kRed);
    EXPECT_EQ(pixelAt(70, 30), kBlack);
    EXPECT_EQ(pixelAt(30, 70), kBlack);
}

}  // namespace
}  // namespace cloudstep
