#include "engine/render/canvas.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>

#include "engine/render/bitmap_ops.h"
#include "engine/render/covers.h"
#include "engine/text/fonts.h"
#include "engine/text/text_block.h"
#include "platform/fault.h"
#include "platform/services.h"
#include "platform/utf8.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Rect kView{0, 0, 100, 100};
const FrameSetup kSetup{.view = kView, .pixels = {100, 100}};

// Red and green above, blue and white below.
Bitmap quarters(int width, int height) {
    Bitmap bitmap(width, height, kWhite);
    drawOver(bitmap, Bitmap(width / 2, height / 2, kRed), 0, 0);
    drawOver(bitmap, Bitmap(width / 2, height / 2, kGreen), width / 2, 0);
    drawOver(bitmap, Bitmap(width / 2, height / 2, kBlue), 0, height / 2);
    return bitmap;
}

// Of the framebuffers in the current context, those that still hold a texture whose name was let go, and so all of
// its memory: a framebuffer that is not bound keeps what is deleted under it.
int framebuffersHoldingDeletedTextures() {
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    int holding = 0;
    for (GLuint framebuffer = 1; framebuffer < 256; ++framebuffer) {
        if (!glIsFramebuffer(framebuffer)) continue;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        GLint type = GL_NONE;
        GLint texture = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
        if (type != GL_TEXTURE) continue;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                              GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &texture);
        if (!glIsTexture(static_cast<GLuint>(texture))) ++holding;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    return holding;
}

class CanvasTest : public testing::Test {
protected:
    void shoot(const std::function<void()>& draw) { _picture = canvas.capture(kSetup, draw); }
    Pixel at(int x, int y) const { return _picture.at(x, 99 - y); }
    void fill(const Rect& box, Color color = Color::white) { canvas.fillRect({}, box, {.color = color}); }

    Services services;
    Canvas canvas{makeOffscreenRenderer()};
    FrameRef frame = wholeFrame(Texture::of(quarters(20, 20)));

private:
    Bitmap _picture;
};

TEST_F(CanvasTest, ImagesStandUprightAndCanBeFlippedCutAndSliced) {
    shoot([&] { canvas.drawImage(*frame, {}, kView); });
    EXPECT_EQ(at(10, 90), kRed);
    EXPECT_EQ(at(90, 10), kWhite);

    shoot([&] { canvas.drawImage(*frame, {}, kView, {.flipX = true}); });
    EXPECT_EQ(at(10, 90), kGreen);

    shoot([&] { canvas.drawImage(*frame, {}, kView, {}, {12, 0, 4, 0}, {0, 0, 0.5, 1}); });
    EXPECT_EQ(at(8, 90), kRed);
    EXPECT_EQ(at(14, 90), kGreen);
    EXPECT_EQ(at(52, 90), kBlack);
}

TEST_F(CanvasTest, ATrimmedRotatedFrameIsPutBackAsItWas) {
    const SpriteFrame packed{.texture = Texture::of(quarters(20, 40)),
                             .size = {100, 100},
                             .region = {0, 0, 40, 20},
                             .rotated = true,
                             .offset = {30, 40}};
    shoot([&] { canvas.drawImage(packed, {}, kView); });
    EXPECT_EQ(at(65, 95), kGreen);
    EXPECT_EQ(at(65, 85), kRed);
    EXPECT_EQ(at(95, 85), kBlue);
    EXPECT_EQ(at(55, 85), kBlack);
}

TEST_F(CanvasTest, ClipsAndStencilsNestAndLeaveNothingBehind) {
    shoot([&] {
        canvas.pushClip({}, {0, 0, 100, 80});
        canvas.pushStencil([&] { fill({0, 0, 20, 100}); }, 0.5, true);
        canvas.pushStencil(
            [&] {
                fill({0, 0, 50, 100});
                fill({50, 0, 50, 100}, Color::white.withAlpha(100));
            },
            0.5);
        fill(kView, Color::red);
        for (int i = 0; i < 3; ++i) canvas.pop();
        canvas.pushStencil([&] { fill({90, 0, 10, 100}); }, 0);
        fill(kView, Color::green);
        canvas.pop();
    });
    EXPECT_EQ(at(30, 50), kRed);
    EXPECT_EQ(at(95, 90), kGreen);
    for (const auto& [x, y] : {std::pair{10, 50}, {30, 90}, {70, 50}}) EXPECT_EQ(at(x, y), kBlack) << x << "," << y;
}

TEST_F(CanvasTest, MaskGreyDyeShineAndAddedLight) {
    const FrameRef half = wholeFrame(Texture::of(Bitmap(4, 4, {0, 0, 0, 128})));
    const auto under = [&](const std::function<void()>& push, Color color) {
        shoot([&] {
            push();
            fill(kView, color);
            canvas.pop();
        });
    };
    under([&] { canvas.pushMask(*half, {}, {0, 0, 50, 100}); }, Color::white);
    EXPECT_NEAR(at(25, 50).r, 128, 1);
    EXPECT_EQ(at(75, 50), kBlack);
    under([&] { canvas.pushGrey(); }, Color::red);
    EXPECT_EQ(at(50, 50), (Pixel{76, 76, 76, 255}));
    under([&] { canvas.pushDye(Color::blue); }, Color(127, 127, 127));
    EXPECT_EQ(at(50, 50), (Pixel{0, 0, 254, 255}));
    under([&] { canvas.pushShine({}, kView, 0.5); }, Color::black);
    EXPECT_GT(at(50, 50).r, 100);
    EXPECT_EQ(at(5, 50), kBlack);
    shoot([&] {
        fill(kView, Color::red);
        canvas.fillRect({}, kView, {.color = Color::green, .additive = true});
    });
    EXPECT_EQ(at(50, 50), (Pixel{255, 255, 0, 255}));
}

// The card holds a shared page's rows only down to the lowest written, and more as it fills: what it held before
// stands where it stood, and the texture that held it goes.
TEST_F(CanvasTest, PicturesStayWhereTheyWereAsThePageBelowThemFillsAndWhatHeldThemGoes) {
    std::vector<FrameRef> pictures;
    std::vector<Pixel> colours;
    for (int i = 0; i < 15; ++i) {
        colours.push_back(Pixel{static_cast<uint8_t>(i * 16), static_cast<uint8_t>(255 - i * 16), 128, 255});
        Bitmap bitmap(390, 390, colours.back());
        drawOver(bitmap, Bitmap(195, 195, kRed), 0, 0);
        pictures.push_back(wholeFrame(Texture::of(bitmap)));
    }
    shoot([&] {
        for (const FrameRef& picture : pictures) canvas.drawImage(*picture, {}, kView);
    });
    for (size_t i = 0; i < pictures.size(); ++i) {
        shoot([&] { canvas.drawImage(*pictures[i], {}, kView); });
        EXPECT_EQ(at(10, 90), kRed) << i;
        EXPECT_EQ(at(90, 10), colours[i]) << i;
        EXPECT_EQ(at(60, 60), colours[i]) << i;
    }
    EXPECT_EQ(framebuffersHoldingDeletedTextures(), 0);
}

TEST(Batching, AScreenScatteredOverTwoPagesIsGathered) {
    auto owned = std::make_unique<CountingRenderer>();
    const CountingRenderer& renderer = *owned;
    Canvas canvas(std::move(owned));
    const auto picture = [] { return wholeFrame(Texture::of(Bitmap(390, 390))); };
    const FrameRef early = picture();
    const FrameRef late = picture();
    canvas.capture(kSetup, [&] { canvas.drawImage(*early, {}, kView); });
    canvas.capture(kSetup, [&] {
        for (int i = 0; i < 30; ++i) canvas.drawImage(*picture(), {}, kView);
    });
    for (const int drawCalls : {20, 1, 1}) {
        canvas.capture(kSetup, [&] {
            for (int i = 0; i < 20; ++i) canvas.drawImage(i % 2 == 0 ? *early : *late, {}, kView);
        });
        EXPECT_EQ(renderer.drawCalls, drawCalls);
    }
}

TEST(Batching, ImagesTextAndShapesShareOneCallAndSurviveTheAtlasStartingOver) {
    Services services;
    auto owned = std::make_unique<CountingRenderer>();
    const CountingRenderer& renderer = *owned;
    Canvas canvas(std::move(owned));
    const FrameRef icon = wholeFrame(Texture::of(quarters(20, 20)));
    const TextBlock label("仙路", {.outlineWidth = 2});
    const auto drawScreen = [&] {
        canvas.drawImage(*icon, {}, kView);
        label.draw(canvas, {}, kView);
        canvas.fillRect({}, kView, {});
        canvas.drawImage(*icon, Affine::translation({500, 0}), kView);
    };
    canvas.capture(kSetup, drawScreen);
    canvas.capture(kSetup, drawScreen);
    EXPECT_EQ(renderer.drawCalls, 1);
    EXPECT_EQ(renderer.quads, 6);
    EXPECT_EQ(renderer.uploads, 0);

    canvas.capture(kSetup, [&] {
        for (int i = 0; i < 110; ++i) canvas.drawImage(*wholeFrame(Texture::of(Bitmap(390, 390))), {}, kView);
        canvas.drawImage(*wholeFrame(Texture::of(Bitmap(600, 600))), {}, kView);
    });
    canvas.capture(kSetup, drawScreen);
    EXPECT_EQ(renderer.textures, 1);
    EXPECT_EQ(renderer.drawCalls, 1);
    EXPECT_EQ(renderer.uploads, 6);
}

// Passes everything on to a real renderer and notes the side of each texture made.
class SideNoting : public Renderer {
public:
    explicit SideNoting(std::vector<int>& sides) : _sides(sides) {}

    GpuTextureId createTexture(PixelSize size) override {
        _sides.push_back(size.width);
        return _renderer->createTexture(size);
    }
    void upload(GpuTextureId texture, int x, int y, const Bitmap& bitmap) override {
        _renderer->upload(texture, x, y, bitmap);
    }
    void destroyTexture(GpuTextureId texture) override { _renderer->destroyTexture(texture); }
    void beginFrame(const FrameSetup& setup) override { _renderer->beginFrame(setup); }
    void draw(const DrawState& state, std::span<const Quad> quads) override { _renderer->draw(state, quads); }
    Bitmap readPixels() override { return _renderer->readPixels(); }

private:
    std::vector<int>& _sides;
    std::unique_ptr<Renderer> _renderer = makeOffscreenRenderer();
};

TEST(Sketching, WithoutARendererTheThreadsPaintWhatAFrameShowsAndTheFirstFrameDrawnTakesIt) {
    Services services;
    std::atomic<int> paintings = 0;
    const auto paint = [&paintings](float) {
        ++paintings;
        return quarters(20, 20);
    };
    const FrameRef painted =
        wholeFrame(std::make_shared<Texture>(Size(20, 20), false, paint, Texture::Painting::AnyThread));
    const FrameRef mask = wholeFrame(Texture::of(Bitmap(4, 4, kWhite)));
    const auto draw = [&](Canvas& canvas) {
        canvas.drawImage(*painted, {}, kView);
        canvas.pushMask(*mask, {}, kView);
        canvas.fillRect({}, {50, 0, 50, 50}, {.color = Color::black});
        canvas.pop();
    };
    Canvas canvas;
    canvas.sketch(kSetup, [&] { draw(canvas); });
    canvas.setRenderer(makeOffscreenRenderer());
    const Bitmap picture = canvas.capture(kSetup, [&] { draw(canvas); });
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(picture.at(10, 10), kRed);
    EXPECT_EQ(picture.at(10, 90), kBlue);
    EXPECT_EQ(picture.at(90, 90), kBlack);
}

TEST(Batching, APagePastTheBudgetIsSmallAndLastsUntilTheAtlasStartsOver) {
    std::vector<int> sides;
    Canvas canvas(std::make_unique<SideNoting>(sides));
    const FrameRef last = wholeFrame(Texture::of(quarters(20, 20)));
    canvas.capture(kSetup, [&] { canvas.drawImage(*wholeFrame(Texture::of(Bitmap(390, 390))), {}, kView); });
    // Fills the first page and the one that the budget allows.
    const Bitmap seen = canvas.capture(kSetup, [&] {
        for (int i = 0; i < 50; ++i) canvas.drawImage(*wholeFrame(Texture::of(Bitmap(390, 390))), {}, kView);
        canvas.drawImage(*last, {}, kView);
    });
    EXPECT_EQ(sides, (std::vector<int>{2048, 2048, 1024}));
    const Bitmap again = canvas.capture(kSetup, [&] { canvas.drawImage(*last, {}, kView); });
    EXPECT_EQ(sides, (std::vector<int>{2048, 2048, 1024, 2048}));
    for (const Bitmap* picture : {&seen, &again}) {
        EXPECT_EQ(picture->at(20, 20), kRed);
        EXPECT_EQ(picture->at(80, 20), kGreen);
        EXPECT_EQ(picture->at(20, 80), kBlue);
        EXPECT_EQ(picture->at(80, 80), kWhite);
    }
}

// Others' lines may in time show any character there is, most of them once: the glyphs on pages that the atlas let go
// are forgotten, and the measures start afresh past a bound, where every character ever drawn kept both for as long as
// the client ran.
TEST(Batching, TheGlyphsAndMeasuresOfCharactersShownOnceAreForgotten) {
    Services services;
    auto owned = std::make_unique<CountingRenderer>();
    const CountingRenderer& renderer = *owned;
    Canvas canvas(std::move(owned));
    Font& font = service<Fonts>().font();
    constexpr int kLines = 600;
    constexpr int kEachLine = 60;
    for (int line = 0; line < kLines; ++line) {
        std::u32string text;
        for (int n = 0; n < kEachLine; ++n) text += static_cast<char32_t>(0x20000 + line * kEachLine + n);
        const TextBlock label(utf8::encode(text), {.size = 24});
        canvas.capture(kSetup, [&] { label.draw(canvas, {}, kView); });
    }
    fmt::print("{} characters drawn, {} glyphs and measures kept\n", kLines * kEachLine, font.recordsKept());
    EXPECT_LT(font.recordsKept(), kLines * kEachLine / 2);
    // What is shown again is painted again.
    const TextBlock again(utf8::encode(U"\U00020000\U00020001云步"), {.size = 24});
    canvas.capture(kSetup, [&] { again.draw(canvas, {}, kView); });
    EXPECT_EQ(renderer.quads, 4);
}

TEST(Repeats, AFrameThatWouldShowWhatTheScreenShowsIsNotDrawnAgain) {
    Services services;
    auto owned = std::make_unique<CountingRenderer>();
    CountingRenderer& renderer = *owned;
    Canvas canvas(std::move(owned));
    const FrameRef frame = wholeFrame(Texture::of(quarters(20, 20)));
    FrameSetup setup = kSetup;
    setup.skipsRepeat = true;
    // The quads that the frame drew, or -1 when it drew nothing.
    const auto draw = [&](const Rect& box) {
        renderer.quads = -1;
        canvas.begin(setup);
        canvas.drawImage(*frame, {}, box);
        canvas.fillRect({}, {0, 0, 10, 10}, {.color = Color::white});
        const bool drawn = canvas.end();
        EXPECT_EQ(drawn, renderer.quads >= 0);
        return renderer.quads;
    };
    EXPECT_EQ(draw(kView), 2);
    EXPECT_EQ(draw(kView), -1);
    EXPECT_EQ(draw({0, 0, 50, 50}), 2);
    EXPECT_EQ(draw({0, 0, 50, 50}), -1);
    setup.pixels = {200, 200};
    EXPECT_EQ(draw({0, 0, 50, 50}), 2);
    // A picture drawn meanwhile leaves the next frame to draw itself whole.
    canvas.capture(kSetup, [&] { canvas.drawImage(*frame, {}, kView); });
    EXPECT_EQ(draw({0, 0, 50, 50}), 2);
    setup.skipsRepeat = false;
    EXPECT_EQ(draw({0, 0, 50, 50}), 2);
    EXPECT_EQ(draw({0, 0, 50, 50}), 2);
}

TEST(Repeats, WhatAnOpaquePictureOverTheWholeScreenHidesIsNotDrawnOnIt) {
    Services services;
    auto owned = std::make_unique<CountingRenderer>();
    CountingRenderer& renderer = *owned;
    Canvas canvas(std::move(owned));
    // Large enough for pages of their own.
    const FrameRef opaque = wholeFrame(Texture::of(Bitmap(500, 500, kBlue)));
    const FrameRef seeThrough = wholeFrame(Texture::of(Bitmap(500, 500, {0, 0, 128, 128})));
    FrameSetup setup = kSetup;
    setup.skipsRepeat = true;
    struct Case {
        const char* what;
        const FrameRef& backdrop;
        Rect box;
        Color color;
        int quadsDrawn;
    };
    const Case cases[] = {
        {"an opaque backdrop hides the mask beneath", opaque, kView, Color::white, 2},
        {"and so does one larger than the screen", opaque, {-10, -20, 130, 140}, Color::white, 2},
        {"a backdrop that lets the mask show through", seeThrough, kView, Color::white, 4},
        // Which hides all of the square beneath it, and all but that strip of the mask.
        {"one that leaves a strip of the screen", opaque, {0, 0, 100, 99}, Color::white, 3},
        {"one drawn half faded", opaque, kView, {255, 255, 255, 128}, 4},
    };
    for (const Case& at : cases) {
        canvas.begin(setup);
        // A picture, as an even colour would be left out for the colours beneath it to take on its look.
        canvas.drawImage(*seeThrough, {}, kView);
        canvas.fillRect({}, {0, 0, 10, 10}, {});
        canvas.drawImage(*at.backdrop, {}, at.box, {.color = at.color});
        canvas.fillRect({}, {0, 0, 10, 10}, {});
        EXPECT_TRUE(canvas.end()) << at.what;
        EXPECT_EQ(renderer.quads, at.quadsDrawn) << at.what;
    }
    // A picture in a frame that has no room for an opaque backdrop to hide anything draws every quad.
    canvas.begin(setup);
    canvas.drawImage(*opaque, {}, kView);
    canvas.drawImage(*opaque, Affine::placement({}, 0.3F, {1, 1}), kView);
    canvas.end();
    EXPECT_EQ(renderer.quads, 2);
}

// A soft disc, its alpha falling from the middle to the edge.
Bitmap softDisc(int side) {
    Bitmap disc(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float off = std::hypot(x + 0.5F - side / 2.F, y + 0.5F - side / 2.F) / (side / 2.F);
            disc.at(x, y) = {0, 0, 0, static_cast<std::uint8_t>(255 * std::clamp(1 - off, 0.F, 1.F))};
        }
    }
    return disc;
}

// The pixels whose colours, the screen's alpha aside, differ by more than a step.
int pixelsApart(const Bitmap& a, const Bitmap& b) {
    const auto apart = [](Pixel x, Pixel y) {
        const auto off = [](int p, int q) { return std::abs(p - q) > 1; };
        return off(x.r, y.r) || off(x.g, y.g) || off(x.b, y.b);
    };
    return std::inner_product(a.pixels.begin(), a.pixels.end(), b.pixels.begin(), 0, std::plus<>(), apart);
}

// Draws the frames meant for the screen into a picture, so that what they show can be read back, and adds up how
// much they fill.
class ScreenAsPicture : public Renderer {
public:
    GpuTextureId createTexture(PixelSize size) override { return _gl->createTexture(size); }
    void upload(GpuTextureId texture, int x, int y, const Bitmap& bitmap) override {
        _gl->upload(texture, x, y, bitmap);
    }
    void destroyTexture(GpuTextureId texture) override { _gl->destroyTexture(texture); }
    void beginFrame(const FrameSetup& setup) override {
        FrameSetup picture = setup;
        picture.offscreen = true;
        _gl->beginFrame(picture);
        filled = 0;
        sharpDraws = 0;
    }
    void draw(const DrawState& state, std::span<const Quad> quads) override {
        for (const Quad& quad : quads) {
            const Vec2 along = quad.corners[1].position - quad.corners[0].position;
            const Vec2 across = quad.corners[3].position - quad.corners[0].position;
            const std::optional<Bounds> box = axisBox(quad);
            if (!box || !state.clip) {
                filled += std::abs(along.x * across.y - along.y * across.x);
                continue;
            }
            // Of an upright quad, what the clip lets through.
            const Rect within =
                state.clip->intersection({box->left, box->bottom, box->right - box->left, box->top - box->bottom});
            filled += within.width * within.height;
        }
        sharpDraws += state.sharp ? 1 : 0;
        _gl->draw(state, quads);
    }
    Bitmap readPixels() override { return _gl->readPixels(); }

    // In square points, since the frame began.
    float filled = 0;
    int sharpDraws = 0;

private:
    std::unique_ptr<Renderer> _gl = makeOffscreenRenderer();
};

// The frame drawn as a picture of it and then as the screen draws it, and how much less the screen filled.
struct BothWays {
    Bitmap picture;
    Bitmap screen;
    float saved = 0;
};

// A canvas whose frames for the screen go into a picture.
class OnTheScreen : public testing::Test {
protected:
    BothWays drawBothWays(FrameSetup setup, const std::function<void()>& draw) {
        setup.skipsRepeat = false;
        BothWays drawn{.picture = canvas.capture(setup, draw)};
        const float filledAll = renderer.filled;
        setup.skipsRepeat = true;
        canvas.begin(setup);
        draw();
        EXPECT_TRUE(canvas.end()) << "the screen took it for a repeat";
        drawn.screen = renderer.readPixels();
        drawn.saved = filledAll - renderer.filled;
        return drawn;
    }

    Services services;

private:
    std::unique_ptr<ScreenAsPicture> _owned = std::make_unique<ScreenAsPicture>();

protected:
    ScreenAsPicture& renderer = *_owned;
    Canvas canvas{std::move(_owned)};
};
using Covers = OnTheScreen;
using Sharpness = OnTheScreen;

// A popup on the screen: what its opaque panel hides is not drawn beneath it, its mask's part too, and the screen shows
// what a picture of it shows, to the rounding of a colour.
TEST_F(Covers, APopupsPanelAndMaskAreDrawnOverNoMoreThanTheyLeaveToBeSeen) {
    // A page of its own, and a pattern, so that a piece of it that showed the wrong part would be seen.
    const FrameRef backdrop = wholeFrame(Texture::of(quarters(500, 500)));
    const FrameRef icon = wholeFrame(Texture::of(quarters(20, 20)));
    // On a shared page, its corners see-through.
    Bitmap panelPixels(60, 60, kWhite);
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(52, 0), std::pair(0, 52), std::pair(52, 52)}) {
        for (int row = y; row < y + 8; ++row) std::fill_n(&panelPixels.at(x, row), 8, Pixel{});
    }
    const FrameRef panel = wholeFrame(Texture::of(panelPixels));
    // Soft edges laid one over another, as an icon's ring round it, each rounded to the colours of the screen.
    const FrameRef ring = wholeFrame(Texture::of(softDisc(64)));
    const SliceInsets borders{12, 12, 12, 12};
    const Rect panelBox{20.25F, 15.5F, 65, 65};
    // The panel's middle, stretched from its picture's, hides the mask there, and the backdrop's pixels that lie in it
    // whole, up to a pixel fewer on each side.
    const float middle = (panelBox.width - 24) * (panelBox.height - 24);
    const float backdropsPart = middle - (panelBox.width - 24 + panelBox.height - 24);
    struct Case {
        const char* what;
        Affine placed;
        Color color;
        // Beneath the mask, a light that may go past white and stop there: added light, or a dye and a shine.
        enum { none, added, shone } light;
        // Of the square points that drawing everything would fill.
        float leastSaved;
        float mostSaved;
        // A texel to a pixel, where it hides the background, or a little larger.
        bool backdropSharp = false;
    };
    const Case cases[] = {
        {"an opaque panel", {}, Color::white, Case::none, middle + backdropsPart, 3 * middle},
        {"one half faded", {}, {255, 255, 255, 128}, Case::none, 0, 0},
        {"one turned a little", Affine::placement({0, 0}, 0.02F, {1, 1}), Color::white, Case::none, 0, 0},
        {"an opaque panel over added light", {}, Color::white, Case::added, middle + backdropsPart, 3 * middle},
        {"an opaque panel over a dye and a shine", {}, Color::white, Case::shone, middle + backdropsPart, 3 * middle},
        {"an opaque panel over a backdrop drawn a texel to a pixel",
         {},
         Color::white,
         Case::none,
         middle + backdropsPart,
         3 * middle,
         true},
    };
    const FrameSetup setup{.view = kView, .pixels = {200, 200}, .background = {40, 90, 160}};
    for (const Case& at : cases) {
        const auto draw = [&] {
            // Short of the top, where the background shows.
            canvas.drawImage(*backdrop, {}, at.backdropSharp ? Rect(-10, -10, 250, 250) : Rect(-10, -10, 120, 105));
            // What a stencil lets through beneath the panel, and what it lets through over it.
            canvas.pushStencil([&] { canvas.fillEllipse({}, {30, 30, 30, 30}, {}); }, 0);
            canvas.drawImage(*icon, {}, {25, 25, 40, 40});
            canvas.pop();
            // Greyed beneath the mask, which veils it like any other colour.
            canvas.pushGrey();
            canvas.drawImage(*icon, {}, {2, 80, 15, 15}, {.color = {255, 255, 255, 200}});
            canvas.pop();
            if (at.light == Case::shone) {
                canvas.pushDye({200, 40, 90, 200});
                canvas.pushShine({}, {0, 0, 20, 20}, 0.5F);
            }
            canvas.drawImage(*icon, {}, {2, 2, 20, 20});
            if (at.light == Case::shone) {
                canvas.pop();
                canvas.pop();
            }
            canvas.fillRect({}, {88, 2, 10, 10}, {.color = {250, 200, 0, 160}, .additive = at.light == Case::added});
            for (const auto& [box, color] : {std::pair(Rect(60.3F, 60.7F, 38, 38), Color(248, 230, 172)),
                                             std::pair(Rect(62.6F, 59.1F, 35, 35), Color(40, 90, 200)),
                                             std::pair(Rect(57.6F, 58.1F, 30, 30), Color(140, 90, 20))}) {
                canvas.drawImage(*ring, {}, box, {.color = color});
            }
            // A mask's own colour, as a popup's has.
            canvas.fillRect({}, kView, {.color = {9, 2, 2, 178}});
            canvas.drawImage(*icon, {}, {40, 40, 10, 10});
            canvas.drawImage(*panel, at.placed, panelBox, {.color = at.color}, borders);
            canvas.pushStencil([&] { canvas.fillEllipse({}, {5, 5, 40, 40}, {}); }, 0);
            canvas.fillRect({}, {10, 10, 80, 30}, {.color = {0, 128, 0, 128}});
            canvas.pop();
            canvas.fillRect({}, {60, 50, 35, 12}, {.color = {200, 0, 0, 100}});
        };
        const BothWays drawn = drawBothWays(setup, draw);
        ASSERT_EQ(drawn.screen.pixels.size(), drawn.picture.pixels.size());
        // The screen's alpha is not shown.
        EXPECT_EQ(pixelsApart(drawn.screen, drawn.picture), 0) << at.what;
        EXPECT_EQ(renderer.sharpDraws > 0, at.backdropSharp) << at.what;
        // To the rounding of the sums.
        EXPECT_GE(drawn.saved, at.leastSaved - 0.1F) << at.what;
        EXPECT_LE(drawn.saved, at.mostSaved + 0.1F) << at.what;
    }
}

// The most that a colour of a pixel differs between the two, the screen's alpha aside.
int stepsApart(const Bitmap& a, const Bitmap& b) {
    int most = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Pixel x = a.pixels[i];
        const Pixel y = b.pixels[i];
        most = std::max({most, std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
    }
    return most;
}

// Each channel of each texel full or empty, which a texel sampled off its place shows at once.
Bitmap noise(std::mt19937& random) {
    Bitmap pixels(512, 512);
    const auto full = [&random] { return static_cast<std::uint8_t>(random() % 2 * 255); };
    for (Pixel& pixel : pixels.pixels) pixel = {full(), full(), full(), 255};
    return pixels;
}

// A picture whose texels change sharply at every one, hidden in part by popups' panels, at 1.5 pixels a point: drawn
// through the rectangles of whole pixels round them, each pixel that shows it is just what a picture of the frame shows
// there, where pieces of it cut at the panels' edges, or at whole texels, came out two steps apart, and no more of it
// is drawn than the panels leave but a pixel round them.
TEST_F(Covers, APictureHiddenInPartShowsOnTheScreenJustWhatAPictureOfTheFrameShows) {
    std::mt19937 random(7);
    const FrameRef backdrop = wholeFrame(Texture::of(noise(random)));
    const FrameRef panel = wholeFrame(Texture::of(Bitmap(60, 60, kWhite)));
    struct Case {
        const char* what;
        Rect backdrop;
        std::vector<Rect> panels;
        // Between them, as beneath a popup.
        bool mask = false;
    };
    const Case cases[] = {
        {"a map stretched past the screen under a bar", {-200.25F, -10.5F, 1100.75F, 1711.25F}, {{20, 300, 680, 900}}},
        {"a backdrop under a popup's mask and two panels over one another",
         {10.3F, 20.7F, 700.1F, 1500.45F},
         {{60.5F, 200.25F, 599.5F, 1199.75F}, {100.33F, 150.1F, 300, 300}},
         true},
    };
    const FrameSetup setup{.view = {0, 0, 720, 1600}, .pixels = {1080, 2400}, .background = {40, 90, 160}};
    for (const Case& at : cases) {
        const auto draw = [&] {
            canvas.drawImage(*backdrop, {}, at.backdrop);
            if (at.mask) canvas.fillRect({}, setup.view, {.color = {9, 2, 2, 178}});
            for (const Rect& box : at.panels) canvas.drawImage(*panel, {}, box);
        };
        const BothWays drawn = drawBothWays(setup, draw);
        EXPECT_EQ(stepsApart(drawn.screen, drawn.picture), 0) << at.what;
        // The backdrop's part and the mask's, of the first panel at least.
        const Rect& hiding = at.panels.front();
        const float rim = (hiding.width + hiding.height) * 2 / 1.5F;
        const float hidden = hiding.width * hiding.height;
        EXPECT_GE(drawn.saved, (at.mask ? 2 : 1) * hidden - rim) << at.what;
    }
}

// Large pictures that are see-through round what they show, such as a glow or a ring, at 1.5 pixels a point: drawn only
// through rectangles of whole pixels round the parts that show, each pixel is just what a picture of the frame shows
// there, upright, flipped, turned a quarter on their page, on a page of their own or a shared one, and over no more.
TEST_F(Covers, APictureSeeThroughRoundWhatItShowsIsDrawnOnlyRoundThatAndShowsWhatAPictureShows) {
    std::mt19937 random(11);
    const FrameRef backdrop = wholeFrame(Texture::of(noise(random)));
    const auto full = [&random] { return static_cast<std::uint8_t>(random() % 2 * 255); };
    // A ring of colours that change at every texel, clear within and round it.
    const auto ring = [&](int side) {
        Bitmap pixels(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const float off = std::hypot(x + 0.5F - side / 2.F, y + 0.5F - side / 2.F) / (side / 2.F);
                if (off > 0.55F && off < 0.95F) pixels.at(x, y) = {full(), 0, full(), 200};
            }
        }
        return pixels;
    };
    const FrameRef alone = wholeFrame(Texture::of(ring(480)));
    const FrameRef shared = wholeFrame(Texture::of(ring(200)));
    const SpriteFrame turned{
        .texture = Texture::of(ring(200)), .size = {200, 200}, .region = {0, 0, 200, 200}, .rotated = true};
    struct Case {
        const char* what;
        const SpriteFrame* picture;
        Rect box;
        Paint paint;
    };
    const Case cases[] = {
        {"on a page of its own, stretched", alone.get(), {33.3F, 410.7F, 601.1F, 533.4F}, {}},
        {"on a shared page", shared.get(), {100.5F, 100.25F, 300, 300}, {}},
        {"flipped both ways", shared.get(), {-50.2F, 900.6F, 420.3F, 380.1F}, {.flipX = true, .flipY = true}},
        {"turned on its page", &turned, {300.4F, 1000.2F, 350, 420}, {.color = {255, 255, 255, 190}}},
    };
    const FrameSetup setup{.view = {0, 0, 720, 1600}, .pixels = {1080, 2400}, .background = {40, 90, 160}};
    for (const Case& at : cases) {
        const BothWays drawn = drawBothWays(setup, [&] {
            canvas.drawImage(*backdrop, {}, {-10.5F, -20.25F, 740.5F, 1650.75F});
            canvas.drawImage(*at.picture, {}, at.box, at.paint);
        });
        EXPECT_EQ(stepsApart(drawn.screen, drawn.picture), 0) << at.what;
        // Its middle, clear, and its corners.
        EXPECT_GE(drawn.saved, at.box.width * at.box.height * 0.1F) << at.what;
    }
}

// A large opaque picture that stays where it is from frame to frame, stretched between two bars as the land under a
// map that a finger drags, with a glow and a sharp icon over it: each frame on the screen shows just what a picture of
// the frame shows, the first, the next ones, and those after it moves by half a pixel, after another picture takes its
// place, and after the first comes back.
TEST_F(Covers, AnOpaquePictureThatStaysWhereItIsShowsFrameAfterFrameWhatAPictureShows) {
    std::mt19937 random(5);
    const FrameRef land = wholeFrame(Texture::of(noise(random)));
    const FrameRef other = wholeFrame(Texture::of(noise(random)));
    const FrameRef glow = wholeFrame(Texture::of(softDisc(200)));
    const FrameRef icon = wholeFrame(Texture::of(quarters(30, 30)));
    const FrameRef bar = wholeFrame(Texture::of(Bitmap(60, 10, kBlue)));
    const FrameSetup setup{.view = {0, 0, 720, 1600}, .pixels = {1080, 2400}, .background = {40, 90, 160}};
    const auto frameOf = [&](const SpriteFrame& picture, Rect box) {
        return [this, &picture, box, &glow, &icon, &bar] {
            canvas.pushClip({}, {0, 130, 720, 1362});
            canvas.drawImage(picture, {}, box);
            canvas.drawImage(*glow, {}, {100.3F, 700.6F, 300, 300});
            canvas.drawImage(*icon, {}, {300, 500, 20, 20});
            canvas.pop();
            canvas.drawImage(*bar, {}, {0, 8, 720, 122});
            canvas.drawImage(*bar, {}, {0, 1492, 720, 100});
        };
    };
    const Rect box{0.25F, 8.5F, 720, 1584.33F};
    const std::function<void()> first = frameOf(*land, box);
    const std::function<void()> moved = frameOf(*land, {box.x, box.y + 1 / 3.F, box.width, box.height});
    const std::function<void()> another = frameOf(*other, box);
    struct Shown {
        const char* what;
        const std::function<void()>* draw;
        Bitmap picture;
    };
    const Shown frames[] = {{"where it stays", &first, canvas.capture(setup, first)},
                            {"moved by half a pixel", &moved, canvas.capture(setup, moved)},
                            {"another in its place", &another, canvas.capture(setup, another)}};
    FrameSetup screen = setup;
    screen.skipsRepeat = true;
    for (const size_t shown : {0, 0, 0, 0, 1, 1, 1, 2, 2, 0, 0}) {
        const Shown& at = frames[shown];
        canvas.forgetScreen();
        canvas.begin(screen);
        (*at.draw)();
        EXPECT_TRUE(canvas.end()) << at.what;
        EXPECT_EQ(stepsApart(renderer.readPixels(), at.picture), 0) << at.what;
    }
}

// A frame on the screen samples the nearest texel of a picture whose texels each lie on a pixel, but a soft mask
// sampled in the same frame, from the same page or in the same draw, stays soft, as in a picture of the frame.
TEST_F(Sharpness, ASoftMaskStaysSoftBesideAndUnderAPictureDrawnATexelToAPixel) {
    // The icon, the disc and the small portrait share a page; the large one has a page of its own.
    const FrameRef icon = wholeFrame(Texture::of(quarters(20, 20)));
    const FrameRef disc = wholeFrame(Texture::of(softDisc(16)));
    const FrameRef small = wholeFrame(Texture::of(quarters(40, 40)));
    const FrameRef large = wholeFrame(Texture::of(quarters(500, 500)));
    struct Case {
        const char* what;
        const FrameRef& portrait;
        Rect box;
    };
    const Case cases[] = {
        {"a portrait under the mask beside an icon drawn a texel to a pixel", large, {30, 30, 60, 60}},
        {"a portrait drawn a texel to a pixel under the mask", small, {60, 10, 20, 20}},
    };
    const FrameSetup setup{.view = kView, .pixels = {200, 200}, .background = {40, 90, 160}};
    for (const Case& at : cases) {
        const auto draw = [&] {
            canvas.drawImage(*icon, {}, {5, 5, 10, 10});
            canvas.pushMask(*disc, {}, at.box);
            canvas.drawImage(*at.portrait, {}, at.box);
            canvas.pop();
        };
        const BothWays drawn = drawBothWays(setup, draw);
        EXPECT_GT(renderer.sharpDraws, 0) << at.what;
        EXPECT_EQ(pixelsApart(drawn.screen, drawn.picture), 0) << at.what;
    }
}

// A frame on the screen does not wait for a picture that another thread paints; one that becomes a picture does.
class PaintingElsewhere : public testing::Test {
protected:
    PaintingElsewhere() {
        auto owned = std::make_unique<CountingRenderer>();
        renderer = owned.get();
        canvas = std::make_unique<Canvas>(std::move(owned));
    }

    // A texture whose painter waits until `release` is set, and then paints `pixels` or throws.
    FrameRef held(std::shared_future<void> release, bool fails = false) {
        const auto painter = [release, fails](float) {
            release.wait();
            if (fails) fail("the ink has run");
            return Bitmap(8, 8, kRed);
        };
        return wholeFrame(std::make_shared<Texture>(Size(8, 8), false, painter, Texture::Painting::AnyThread));
    }

    // The quads of one frame on the screen that shows the frame.
    int drawOnScreen(const SpriteFrame& frame) {
        canvas->begin(kSetup);
        canvas->drawImage(frame, {}, kView);
        canvas->end();
        return renderer->quads;
    }

    // Until it shows: a painter thread is not bound to be quick.
    int framesUntilShown(const SpriteFrame& frame) {
        for (int frames = 1; frames < 2000; ++frames) {
            if (drawOnScreen(frame) > 0) return frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return -1;
    }

    Services services;
    CountingRenderer* renderer = nullptr;
    std::unique_ptr<Canvas> canvas;
    std::promise<void> release;
};

TEST_F(PaintingElsewhere, AFrameGoesOnWithoutThePictureUntilItIsPaintedAndThenUploadsItOnce) {
    const FrameRef frame = held(release.get_future().share());
    EXPECT_EQ(drawOnScreen(*frame), 0);
    EXPECT_EQ(drawOnScreen(*frame), 0);
    EXPECT_EQ(renderer->uploads, 0);
    EXPECT_TRUE(canvas->isPainting());
    release.set_value();
    EXPECT_GT(framesUntilShown(*frame), 0);
    EXPECT_FALSE(canvas->isPainting());
    EXPECT_EQ(drawOnScreen(*frame), 1);
    EXPECT_EQ(renderer->uploads, 0);
}

TEST_F(PaintingElsewhere, WhatNoFrameAsksForOnceItIsDoneIsLetGoAndPaintedAgainWhenAsked) {
    release.set_value();
    const FrameRef frame = held(release.get_future().share());
    EXPECT_EQ(drawOnScreen(*frame), 0);
    const FrameRef other = wholeFrame(Texture::of(Bitmap(1, 1)));
    for (int frames = 0; canvas->isPainting() && frames < 2000; ++frames) {
        drawOnScreen(*other);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(canvas->isPainting());
    EXPECT_EQ(drawOnScreen(*frame), 0);
    EXPECT_GT(framesUntilShown(*frame), 0);
}

TEST_F(PaintingElsewhere, WhatGoesBeforeItsTurnIsNotPaintedAndWhatGoesWhilePaintedIsStillWaitedFor) {
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> begun = 0;
    const auto texture = [&](bool holds) {
        const auto painter = [&, holds](float) {
            ++begun;
            if (holds) released.wait();
            return Bitmap(8, 8, kRed);
        };
        return wholeFrame(std::make_shared<Texture>(Size(8, 8), false, painter, Texture::Painting::AnyThread));
    };
    // One for each thread, and one after them.
    std::vector<FrameRef> frames = {texture(true), texture(true), texture(false)};
    canvas->begin(kSetup);
    for (const FrameRef& frame : frames) canvas->drawImage(*frame, {}, kView);
    canvas->end();
    while (begun < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    frames.clear();
    EXPECT_TRUE(canvas->isPainting());

    release.set_value();
    for (int waited = 0; canvas->isPainting() && waited < 2000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(canvas->isPainting());
    EXPECT_EQ(begun, 2);
}

TEST_F(PaintingElsewhere, APictureWaitsForWhatIsBeingPainted) {
    Canvas pictures(makeOffscreenRenderer());
    std::shared_future<void> released = release.get_future().share();
    const FrameRef early = held(released);
    EXPECT_EQ(drawOnScreen(*early), 0);
    std::thread releaser([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release.set_value();
    });
    // The same texture, already on its way, and one that no frame has asked for.
    const FrameRef late = held(released);
    const Bitmap picture = pictures.capture(kSetup, [&] {
        pictures.drawImage(*early, {}, {0, 0, 50, 100});
        pictures.drawImage(*late, {}, {50, 0, 50, 100});
    });
    releaser.join();
    EXPECT_EQ(picture.at(25, 50), kRed);
    EXPECT_EQ(picture.at(75, 50), kRed);
}

TEST_F(PaintingElsewhere, APatientFrameOnTheScreenWaitsAsAPictureDoes) {
    const FrameRef frame = held(release.get_future().share());
    EXPECT_EQ(drawOnScreen(*frame), 0);
    std::thread releaser([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release.set_value();
    });
    FrameSetup patient = kSetup;
    patient.patient = true;
    canvas->begin(patient);
    canvas->drawImage(*frame, {}, kView);
    canvas->end();
    releaser.join();
    EXPECT_EQ(renderer->quads, 1);
    EXPECT_FALSE(canvas->isPainting());
}

TEST_F(PaintingElsewhere, SketchesHandAFrameItsPicturesAtOnceAndThePatientOnePutsThemOnTheCardDrawingNothing) {
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> begun = 0;
    const auto painter = [&](float) {
        ++begun;
        released.wait();
        return Bitmap(8, 8, kRed);
    };
    const auto picture = [&] {
        return wholeFrame(std::make_shared<Texture>(Size(8, 8), false, painter, Texture::Painting::AnyThread));
    };
    const std::vector<FrameRef> both = {picture(), picture()};
    const auto drawBoth = [&] {
        for (const FrameRef& frame : both) canvas->drawImage(*frame, {}, kView);
    };
    FrameSetup patient = kSetup;
    patient.patient = true;

    canvas->sketch(kSetup, drawBoth);
    for (int waited = 0; begun < 2 && waited < 2000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(begun, 2);
    release.set_value();
    canvas->sketch(patient, drawBoth);
    EXPECT_EQ(renderer->drawCalls, 0);
    EXPECT_GT(renderer->uploads, 0);

    canvas->begin(patient);
    drawBoth();
    canvas->end();
    EXPECT_EQ(renderer->uploads, 0);
    EXPECT_EQ(renderer->quads, 2);
    EXPECT_EQ(begun, 2);
}

TEST_F(PaintingElsewhere, AMaskBeingPaintedIsWaitedForAWhileOnceAndThenLeftOut) {
    const FrameRef mask = held(release.get_future().share());
    const auto masked = [&] {
        canvas->begin({.view = kView, .pixels = {100, 100}, .awaitsPictures = true});
        canvas->pushMask(*mask, {}, kView);
        canvas->fillRect({}, kView, {.color = Color::black});
        canvas->pop();
        const bool leftOut = canvas->leavesOut();
        canvas->end();
        return leftOut;
    };
    // On a thread of its own, so that a frame that waited for good would fail the test rather than hold it.
    const auto within = [&](std::chrono::milliseconds limit) {
        auto frame = std::async(std::launch::async, masked);
        if (frame.wait_for(limit) == std::future_status::ready) return frame.get();
        ADD_FAILURE() << "the frame still waits for its mask after " << limit.count() << " ms";
        std::_Exit(EXIT_FAILURE);
    };
    EXPECT_TRUE(within(std::chrono::milliseconds(2000)));
    // The frames after it wait no more, and the first after it is painted has it.
    EXPECT_TRUE(within(std::chrono::milliseconds(100)));
    release.set_value();
    int frames = 1;
    for (; frames < 2000 && masked(); ++frames) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_LT(frames, 2000);
    EXPECT_EQ(renderer->uploads, 1);
}

TEST_F(PaintingElsewhere, AFailureOnTheOtherThreadIsReportedHereAndShowsAPlainTile) {
    const ExpectedFaults faults;
    release.set_value();
    const FrameRef frame = held(release.get_future().share(), true);
    EXPECT_GT(framesUntilShown(*frame), 0);
    EXPECT_TRUE(faults.mention("the ink has run"));
}

TEST_F(PaintingElsewhere, NewTextComesWholeWhenItsGlyphsArePaintedAndShownTextNeverGoes) {
    TextBlock label("天地玄黄", {.size = 20});
    const auto quadsOnScreen = [&] {
        canvas->begin(kSetup);
        label.draw(*canvas, {}, kView);
        canvas->end();
        return renderer->quads;
    };
    EXPECT_EQ(quadsOnScreen(), 0);
    int quads = 0;
    for (int frames = 0; quads == 0 && frames < 2000; ++frames) {
        quads = quadsOnScreen();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(quads, 4);
    // Characters that no glyph has been rendered for yet.
    label.setText("宇宙洪荒天地");
    EXPECT_EQ(quadsOnScreen(), 6);
    EXPECT_FALSE(canvas->isPainting());
    // A screen of many pictures makes the atlas start over, and the glyphs of what is still shown come back at once.
    canvas->begin(kSetup);
    for (int i = 0; i < 110; ++i) canvas->drawImage(*wholeFrame(Texture::of(Bitmap(390, 390))), {}, kView);
    canvas->end();
    EXPECT_EQ(quadsOnScreen(), 6);

    const TextBlock fresh("日月盈昃", {.size = 20});
    canvas->capture(kSetup, [&] { fresh.draw(*canvas, {}, kView); });
    EXPECT_EQ(renderer->quads, 4);
}

// As a picture at another size drawn on a canvas of its own, between frames of the screen on another.
TEST(TwoCanvases, EachKeepsWhatItPaintedOfAPictureThatBothShow) {
    const Services services;
    Canvas screen(std::make_unique<CountingRenderer>());
    Canvas pictures(std::make_unique<CountingRenderer>());
    std::atomic<int> paints = 0;
    const FrameRef frame = wholeFrame(std::make_shared<Texture>(Size(8, 8), true, [&](float density) {
        ++paints;
        return Bitmap(static_cast<int>(8 * density), static_cast<int>(8 * density), kRed);
    }));
    const FrameSetup small{.view = kView, .pixels = {40, 40}};
    for (int round = 0; round < 3; ++round) {
        screen.capture(kSetup, [&] { screen.drawImage(*frame, {}, kView); });
        pictures.capture(small, [&] { pictures.drawImage(*frame, {}, kView); });
    }
    EXPECT_EQ(paints, 2);
}

TEST_F(PaintingElsewhere, WhatTheThreadsOfAClosedCanvasLeftUndoneIsPaintedByTheNext) {
    std::shared_future<void> released = release.get_future().share();
    const FrameRef frame = held(released);
    EXPECT_EQ(drawOnScreen(*frame), 0);
    std::thread releaser([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release.set_value();
    });
    canvas.reset();
    releaser.join();
    Canvas next(makeOffscreenRenderer());
    const Bitmap picture = next.capture(kSetup, [&] { next.drawImage(*frame, {}, kView); });
    EXPECT_EQ(picture.at(50, 50), kRed);
}

}  // namespace
}  // namespace cloudstep
