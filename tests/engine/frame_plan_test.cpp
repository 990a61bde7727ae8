#include "engine/render/frame_plan.h"

#include <gtest/gtest.h>

#include "engine/render/atlas.h"

namespace cloudstep {
namespace {

constexpr GpuTextureId kShared = 1;
constexpr GpuTextureId kBackdrop = 2;
constexpr GpuTextureId kIcon = 3;
constexpr Rect kView{0, 0, 100, 100};

class Pages : public PageFacts {
public:
    bool isOpaque(GpuTextureId texture) const override { return texture == kBackdrop; }
    bool isOpaque(GpuTextureId texture, const Rect&) const override { return texture == kBackdrop; }
    bool isWhitePage(GpuTextureId texture) const override { return texture == kShared; }
    PixelSize pageSize(GpuTextureId texture) const override {
        return texture == kShared ? PixelSize{1024, 1024} : PixelSize{200, 200};
    }
};

// Over `box`, showing `uv` of its texture upright, as the canvas lays out a picture.
Quad quad(const Rect& box, const Rect& uv, Pixel color) {
    return {{{box.origin(), {uv.x, uv.maxY()}, color},
             {{box.maxX(), box.y}, {uv.maxX(), uv.maxY()}, color},
             {{box.maxX(), box.maxY()}, {uv.maxX(), uv.y}, color},
             {{box.x, box.maxY()}, uv.origin(), color}}};
}

Quad solid(const Rect& box, Pixel color) {
    return quad(box, {Atlas::kWhiteUv, {0, 0}}, color);
}

// A frame at two pixels a point, built a batch at a time.
struct Frame {
    Frame() { held.setup = FrameSetup{.view = kView, .pixels = {200, 200}, .background = {40, 90, 160}}; }
    Frame& add(DrawState state, std::initializer_list<Quad> quads) {
        held.batches.push_back({state, quads.size()});
        held.quads.insert(held.quads.end(), quads);
        return *this;
    }
    HeldFrame held;
};

constexpr Pixel kOpaque{255, 255, 255, 255};
// A popup's mask, premultiplied.
constexpr Pixel kVeil{6, 1, 1, 178};

TEST(FramePlan, AVeilOverTheScreenIsLeftOutOnlyWhereWhatLiesBeneathCanTakeOnItsLook) {
    const Pages pages;
    struct Case {
        const char* what;
        DrawState beneath;
        Pixel light;
        Rect veilBox;
        bool veiled;
    };
    const DrawState plain{.texture = kIcon};
    const Case cases[] = {
        {"a mask over the screen", plain, kOpaque, kView, true},
        {"one larger than the screen", plain, kOpaque, {-5, -5, 110, 110}, true},
        {"one short of an edge", plain, kOpaque, {0, 0, 100, 99}, false},
        // Which stops at white and would then be veiled.
        {"over added light", plain, {200, 100, 0, 0}, kView, false},
        {"over a dye", {.texture = kIcon, .dye = {200, 40, 90, 200}}, kOpaque, kView, false},
        {"over a shine", {.texture = kIcon, .shine = Affine{}}, kOpaque, kView, false},
    };
    for (const Case& at : cases) {
        Frame frame;
        frame.add(at.beneath, {quad({10, 10, 20, 20}, {0, 0, 0.1F, 0.1F}, at.light)})
            .add({.texture = kShared}, {solid(at.veilBox, kVeil), solid({40, 40, 10, 10}, kOpaque)});
        FramePlan plan;
        planFrame(frame.held, pages, plan);
        ASSERT_EQ(plan.draws.size(), 2U) << at.what;
        const PlannedDraw& icon = plan.draws[0];
        const PlannedDraw& above = plan.draws[1];
        // The veil's quad is drawn or left out, and what comes after it is drawn as it stands.
        EXPECT_EQ(above.to - above.from, at.veiled ? 1U : 2U) << at.what;
        EXPECT_EQ(above.state.keptLight, 1) << at.what;
        EXPECT_EQ(icon.state.keptLight != 1, at.veiled) << at.what;
        EXPECT_EQ(plan.setup.background != frame.held.setup->background, at.veiled) << at.what;
    }
    // Each channel of the background keeps what the veil lets through and takes on its colour.
    EXPECT_EQ(seenThrough({40, 90, 160}, kVeil), Color(18, 28, 49));
    EXPECT_EQ(seenThrough({255, 255, 255}, {0, 0, 0, 0}), Color(255, 255, 255));
}

TEST(FramePlan, TheNearestTexelIsSampledOnlyWhereEachTexelLiesOnAPixelOfItsOwn) {
    const PixelSize page{200, 200};
    // At two pixels a point, 20 texels over 10 points.
    const Rect texels{0.1F, 0.2F, 0.1F, 0.1F};
    struct Case {
        const char* what;
        Quad quad;
        bool sharp;
    };
    const Case cases[] = {
        {"upright on whole pixels", quad({10, 20, 10, 10}, texels, kOpaque), true},
        {"on half a point", quad({10.5F, 20, 10, 10}, texels, kOpaque), true},
        {"on a quarter of a point, half a pixel", quad({10.25F, 20, 10, 10}, texels, kOpaque), false},
        {"stretched", quad({10, 20, 12, 10}, texels, kOpaque), false},
        {"upside down", quad({10, 20, 10, 10}, {0.1F, 0.3F, 0.1F, -0.1F}, kOpaque), false},
    };
    for (const Case& at : cases) {
        EXPECT_EQ(texelsOnPixels({&at.quad, 1}, page, kView, 2), at.sharp) << at.what;
    }
    // The picture turned a quarter within its box.
    Quad turned = cases[0].quad;
    const Vec2 first = turned.corners[0].uv;
    for (int i = 0; i < 3; ++i) turned.corners[i].uv = turned.corners[i + 1].uv;
    turned.corners[3].uv = first;
    EXPECT_FALSE(texelsOnPixels({&turned, 1}, page, kView, 2)) << "turned a quarter";
    EXPECT_FALSE(texelsOnPixels({&cases[0].quad, 1}, {}, kView, 2)) << "on no page";
    // The draw's filter is the mask's too, which is soft.
    Frame frame;
    frame.add({.texture = kIcon}, {cases[0].quad}).add({.texture = kIcon, .mask = kShared}, {cases[0].quad});
    FramePlan plan;
    planFrame(frame.held, Pages(), plan);
    ASSERT_EQ(plan.draws.size(), 2U);
    EXPECT_TRUE(plan.draws[0].state.sharp);
    EXPECT_FALSE(plan.draws[1].state.sharp) << "through a mask";
}

}  // namespace
}  // namespace cloudstep
