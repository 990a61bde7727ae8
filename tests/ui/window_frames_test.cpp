// The frames on the window: drawn again whenever the system may have lost what it shows, and never without the
// pictures that they show.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/canvas.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/sprite.h"
#include "platform/app_window.h"
#include "support/screen/screen.h"
#include "ui/frame.h"
#include "ui/node_picture.h"

namespace cloudstep {
namespace {

constexpr PixelSize kSize{180, 320};

// Draws on the window, and can scribble over it as another window passing over it or the system taking it back would.
class WindowRenderer : public Renderer {
public:
    explicit WindowRenderer(std::unique_ptr<Renderer> inner) : _inner(std::move(inner)) {}

    GpuTextureId createTexture(PixelSize size) override { return _inner->createTexture(size); }
    void upload(GpuTextureId texture, int x, int y, const Bitmap& bitmap) override {
        ++uploads;
        _inner->upload(texture, x, y, bitmap);
    }
    void destroyTexture(GpuTextureId texture) override { _inner->destroyTexture(texture); }
    void beginFrame(const FrameSetup& setup) override { _inner->beginFrame(setup); }
    void draw(const DrawState& state, std::span<const Quad> quads) override { _inner->draw(state, quads); }
    Bitmap readPixels() override { return _inner->readPixels(); }

    void scribble() { _inner->beginFrame({.view = {0, 0, 1, 1}, .pixels = kSize, .background = {255, 0, 255}}); }
    // What the window holds now.
    Bitmap onWindow() { return _inner->readPixels(); }

    int uploads = 0;

private:
    std::unique_ptr<Renderer> _inner;
};

int pixelsApart(const Bitmap& one, const Bitmap& other) {
    if (one.width != other.width || one.height != other.height) return static_cast<int>(one.pixels.size());
    int apart = 0;
    for (size_t index = 0; index < one.pixels.size(); ++index) apart += one.pixels[index] != other.pixels[index];
    return apart;
}

class WindowFrames : public testing::Test {
protected:
    WindowFrames() {
        service<PictureCanvas>().lend(&canvas);
        auto& panel = screen.bench().add<ColorLayer>(Color{27, 39, 51, 255}, Size{600, 900});
        panel.setPosition({60, 190});
        auto& seal = panel.add<Sprite>(wholeFrame(Texture::of(Bitmap(40, 40, {196, 69, 47, 255}))));
        seal.setPosition({300, 450});
        seal.setScale(4);
    }
    ~WindowFrames() override { service<PictureCanvas>().lend(nullptr); }

    // As the shell draws it: false when it was skipped as a repeat.
    bool drawn() { return drawFrame(canvas, window.pixelSize(), false, /*skipsRepeat=*/true); }
    std::unique_ptr<Renderer> windowRenderer() {
        auto made = std::make_unique<WindowRenderer>(makeGlRenderer());
        renderer = made.get();
        return made;
    }

    Screen screen{{.frameWidth = kSize.width, .frameHeight = kSize.height}};
    AppWindow window{{.size = kSize, .fitDesktop = false, .offscreen = true}};
    WindowRenderer* renderer = nullptr;
    Canvas canvas{windowRenderer()};
};

TEST_F(WindowFrames, AWindowExposedHiddenAndShownResizedOrWithItsContextLostShowsItsFrameAgain) {
    screen.step();
    const Bitmap frame = captureFrame(canvas, kSize);
    ASSERT_EQ(frame.at(90, 160), (Pixel{196, 69, 47, 255}));
    ASSERT_TRUE(drawn());
    ASSERT_FALSE(drawn());
    ASSERT_EQ(pixelsApart(renderer->onWindow(), frame), 0);

    struct Case {
        const char* what;
        std::vector<WindowInput> changes;
    };
    const Case cases[] = {{"exposed", {WindowInput::Exposed}},
                          {"hidden and shown", {WindowInput::Hidden, WindowInput::Shown}},
                          {"resized", {WindowInput::Resized}},
                          {"with its context lost", {WindowInput::ContextLost}}};
    for (const Case& each : cases) {
        renderer->scribble();
        const int uploadsBefore = renderer->uploads;
        for (const WindowInput change : each.changes) heedWindow(canvas, change, [&] { return windowRenderer(); });
        EXPECT_TRUE(drawn()) << each.what;
        EXPECT_EQ(pixelsApart(renderer->onWindow(), frame), 0) << each.what;
        // A new context has none of the old one's pictures, which go on it again; the window's own keeps them.
        if (each.changes.back() == WindowInput::ContextLost) {
            EXPECT_GT(renderer->uploads, 0) << each.what;
        } else {
            EXPECT_EQ(renderer->uploads, uploadsBefore) << each.what;
        }
        EXPECT_FALSE(drawn()) << each.what << ", again";
    }
    // Hidden, the window shows nothing, and nothing is drawn for it.
    heedWindow(canvas, WindowInput::Hidden);
    EXPECT_FALSE(drawn());
}

TEST_F(WindowFrames, AWindowsFirstFrameShowsThePicturesThatOtherThreadsPaintForIt) {
    ASSERT_TRUE(drawn());
    // More than the painter threads, each slow to paint.
    constexpr Pixel kJade{63, 163, 138, 255};
    const auto slowly = [](float) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return Bitmap(20, 20, kJade);
    };
    for (int column = 0; column < 3; ++column) {
        const auto texture = std::make_shared<Texture>(Size(20, 20), false, slowly, Texture::Painting::AnyThread);
        auto& tile = screen.bench().add<Sprite>(wholeFrame(texture));
        tile.setPosition({160 + 200.F * column, 640});
        tile.setScale(8);
    }
    screen.step();
    EXPECT_TRUE(drawn());
    const Bitmap shown = renderer->onWindow();
    for (const int x : {40, 90, 140}) EXPECT_EQ(shown.at(x, 160), kJade) << "the tile at " << x;
    EXPECT_FALSE(canvas.isPainting());
}

}  // namespace
}  // namespace cloudstep
