#include "engine/render/frame_plan.h"

#include <gtest/gtest.h>

#include <cmath>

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
    std::optional<ShownPart> shownPart(GpuTextureId, const Rect&) const override { return std::nullopt; }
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
constexpr Pixel kMask{6, 1, 1, 178};

// A popup over a screen over another: the screen beneath its opaque backdrop is not drawn, what the popup's opaque
// panel hides of what is drawn in one colour is cut away, but not from a stencil's shape, and a picture is drawn whole
// through the rectangles of whole pixels round the panel.
TEST(FramePlan, WhatAnOpaqueBackdropOrPanelHidesIsLeftOutOfTheDrawsButAStencilsShapeIsKept) {
    const Rect panel{20.3F, 20, 60, 60};
    const Rect backdrop{-5, -5, 110, 110};
    Frame frame;
    frame.add({.texture = kIcon}, {quad({10, 10, 20, 20}, {0, 0, 0.1F, 0.1F}, kOpaque)})
        .add({.texture = kBackdrop}, {quad(backdrop, {0, 0, 1, 1}, kOpaque)})
        .add({.texture = kShared, .stencil = DrawState::Stencil::Raise}, {solid({30, 30, 10, 10}, kOpaque)})
        .add({.texture = kShared, .stencilLevel = 1}, {solid({0, 30, 40, 30}, kOpaque)})
        .add({.texture = kShared}, {solid(kView, kMask)})
        .add({.texture = kBackdrop}, {quad(panel, {0, 0, 1, 1}, kOpaque)});
    FramePlan plan;
    planFrame(frame.held, Pages(), plan);
    ASSERT_EQ(plan.draws.size(), 8U);
    float throughPixels = 0;
    for (const PlannedDraw& draw : std::span(plan.draws).first(4)) {
        EXPECT_EQ(draw.state.texture, kBackdrop);
        ASSERT_EQ(plan.quadsOf(draw, frame.held).size(), 1U);
        EXPECT_EQ(axisBox(plan.quadsOf(draw, frame.held)[0])->area(), 110 * 110) << "drawn whole";
        ASSERT_TRUE(draw.state.clip);
        const Rect clip = *draw.state.clip;
        for (const float edge : {clip.x, clip.y, clip.maxX(), clip.maxY()})
            EXPECT_FLOAT_EQ(edge * 2, std::round(edge * 2));
        const Rect shown = clip.intersection(backdrop);
        throughPixels += shown.width * shown.height;
    }
    // Of the pixels that the panel fills whole, 20.5 to 80 across.
    EXPECT_FLOAT_EQ(throughPixels, 110 * 110 - 59.5F * 60);
    const auto area = [&](const PlannedDraw& draw) {
        float sum = 0;
        for (const Quad& piece : plan.quadsOf(draw, frame.held)) sum += axisBox(piece)->area();
        return sum;
    };
    EXPECT_FLOAT_EQ(area(plan.draws[4]), 10 * 10) << "the stencil's shape";
    EXPECT_FLOAT_EQ(area(plan.draws[5]), 20.3F * 30) << "what the stencil lets through, where it shows";
    EXPECT_FLOAT_EQ(area(plan.draws[6]), 100 * 100 - 60 * 60) << "the mask";
    EXPECT_FLOAT_EQ(area(plan.draws[7]), 60 * 60) << "the panel";
    // Not blended with what lies beneath, which they hide.
    for (const size_t opaque : {0, 1, 2, 3, 7}) EXPECT_TRUE(plan.draws[opaque].state.opaque) << opaque;
    for (const size_t blended : {4, 5, 6}) EXPECT_FALSE(plan.draws[blended].state.opaque) << blended;
    EXPECT_TRUE(plan.draws[6].state.plainColour) << "the mask, drawn in its colour alone";
    EXPECT_FALSE(plan.draws[5].state.plainColour) << "within the stencil";
    EXPECT_EQ(plan.setup, *frame.held.setup);
}

// A large shape of one colour among the pictures of its page is drawn apart, in its colours alone, and a small one is
// left in its batch.
TEST(FramePlan, ALargeShapeOfOneColourIsDrawnWithoutSamplingItsPage) {
    const Quad icon = quad({10, 10, 20, 20}, {0.2F, 0.2F, 0.1F, 0.1F}, kOpaque);
    Frame frame;
    frame.add({.texture = kShared}, {icon, solid({5, 5, 10, 10}, kMask), icon, solid(kView, kMask), icon});
    FramePlan plan;
    planFrame(frame.held, Pages(), plan);
    ASSERT_EQ(plan.draws.size(), 3U);
    const size_t quads[] = {3, 1, 1};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(plan.draws[i].to - plan.draws[i].from, quads[i]) << i;
        EXPECT_EQ(plan.draws[i].state.plainColour, i == 1) << i;
    }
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
