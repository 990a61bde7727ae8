// The frames on the window: drawn again whenever the system may have lost what it shows, and never without the
// pictures that they show.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/render/canvas.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/sprite.h"
#include "engine/scene/touch.h"
#include "platform/app_window.h"
#include "support/screen/screen.h"
#include "support/unit/faults.h"
#include "ui/frame.h"
#include "ui/node_picture.h"

namespace cloudstep {
namespace {

constexpr PixelSize kSize{180, 320};
constexpr Pixel kJade{63, 163, 138, 255};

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

// A plain panel that counts the taps and the moves it takes.
class TapPanel : public ColorLayer {
public:
    TapPanel(Color color, Size size) : ColorLayer(color, size) {
        setTouchEnabled(true);
        setSwallowTouches(true);
    }
    int taps = 0;
    int moves = 0;

private:
    void touchMoved(const Touch&) override { ++moves; }
    void touchEnded(const Touch&) override { ++taps; }
};

constexpr Pixel kPurple{88, 52, 120, 255};
constexpr Pixel kPlainTile{96, 104, 112, 255};

// A window that opens with a picture painted on another thread, for as long as the test pleases, and a button under
// it.
struct LatePicture {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool fails = false;
    TapPanel* button = nullptr;

    ~LatePicture() { letGo(); }
    void letGo() {
        if (released.wait_for(std::chrono::seconds(0)) != std::future_status::ready) release.set_value();
    }
    void open(Node& bench, Vec2 at = {160, 440}) {
        auto& window = bench.add<TapPanel>(Color{88, 52, 120, 255}, Size{400, 400});
        window.setPosition(at);
        button = &window;
        const auto painter = [released = released, fails = fails](float) {
            released.wait();
            if (fails) throw std::runtime_error("the picture's file is broken");
            return Bitmap(20, 20, kJade);
        };
        auto& tile = window.add<Sprite>(
            wholeFrame(std::make_shared<Texture>(Size(20, 20), false, painter, Texture::Painting::AnyThread)));
        tile.setPosition({200, 200});
        tile.setScale(10);
    }
};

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

    // A tap at the middle of the window, or at a point of the stage, as the shell hands it over.
    void tap(Vec2 at = {360, 640}) {
        for (const auto phase : {PointerInput::Phase::Down, PointerInput::Phase::Up}) touch(phase, at);
    }
    void touch(PointerInput::Phase phase, Vec2 at) {
        sendInput(PointerInput{.phase = phase, .x = at.x / 4, .y = at.y / 4}, window.pixelSize(), canvas);
    }
    // Opens a window with a picture that is being painted, and draws the frames that keep the screen's last meanwhile,
    // the first of which waits its while.
    void openDuringAHold(LatePicture& late) {
        screen.step();
        ASSERT_TRUE(drawn());
        late.open(screen.bench());
        screen.step();
        ASSERT_FALSE(drawn());
        ASSERT_TRUE(canvas.leavesOut());
    }

    // As the shell draws it: false when it was skipped as a repeat.
    bool drawn() { return drawFrame(canvas, window.pixelSize(), /*skipsRepeat=*/true); }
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
    // However slow the painters, the frame that the window shows has them all.
    while (!drawn()) ASSERT_TRUE(canvas.leavesOut() && canvas.awaitLeftOut(10'000));
    const Bitmap shown = renderer->onWindow();
    for (const int x : {40, 90, 140}) EXPECT_EQ(shown.at(x, 160), kJade) << "the tile at " << x;
    EXPECT_FALSE(canvas.isPainting());
}

TEST_F(WindowFrames, AFrameWithoutThePicturesStillBeingPaintedIsNotShownTheWindowKeepingItsLastUntilTheyCome) {
    screen.step();
    ASSERT_TRUE(drawn());
    const Bitmap before = renderer->onWindow();
    LatePicture late;
    late.open(screen.bench());
    // However long the painting takes, the window shows the last whole frame; and once the screen has waited its while,
    // the frames that the game goes on with wait no more.
    screen.step();
    EXPECT_FALSE(drawn());
    EXPECT_TRUE(canvas.leavesOut());
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 3; ++frame) {
        screen.step();
        EXPECT_FALSE(drawn()) << "frame " << frame;
        EXPECT_EQ(pixelsApart(renderer->onWindow(), before), 0) << "frame " << frame;
    }
    // Each waiting out the half second again would take one and a half.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // The first frame after the painting came shows it.
    late.letGo();
    ASSERT_TRUE(canvas.awaitLeftOut(10'000));
    screen.step();
    EXPECT_TRUE(drawn());
    EXPECT_EQ(renderer->onWindow().at(90, 160), kJade);
}

TEST_F(WindowFrames, APictureThatCannotBePaintedIsDrawnAsAPlainTileAndLoggedHoldingNoFrame) {
    screen.step();
    ASSERT_TRUE(drawn());
    const ExpectedFaults faults;
    LatePicture broken{.fails = true};
    broken.open(screen.bench());
    broken.letGo();
    screen.step();
    EXPECT_TRUE(drawn());
    EXPECT_EQ(renderer->onWindow().at(90, 160), (Pixel{96, 104, 112, 255}));
    EXPECT_TRUE(faults.mention("image: the picture's file is broken"));
}

TEST_F(WindowFrames, ATouchThatBeginsWhileTheScreenKeepsAnOlderFrameGoesNowhere) {
    auto& under = screen.bench().add<TapPanel>(Color{27, 39, 51, 255}, Size{720, 1280});
    LatePicture late;
    openDuringAHold(late);
    // The screen shows the bench, the stage the window over it: neither takes the tap.
    for (int frame = 0; frame < 3; ++frame) {
        tap();
        screen.step();
        EXPECT_FALSE(drawn());
    }
    EXPECT_EQ(late.button->taps, 0);
    EXPECT_EQ(under.taps, 0);
    // Once the window is on the screen, it takes the tap.
    late.letGo();
    ASSERT_TRUE(canvas.awaitLeftOut(10'000));
    screen.step();
    ASSERT_TRUE(drawn());
    tap();
    EXPECT_EQ(late.button->taps, 1);
    EXPECT_EQ(under.taps, 0);
}

TEST_F(WindowFrames, ATouchThatBeginsWhileTheScreenKeepsAnOlderFrameGoesWhereTheStageOffersJustWhatThatFrameDid) {
    auto& under = screen.bench().add<TapPanel>(Color{27, 39, 51, 255}, Size{720, 1280});
    auto& field = screen.bench().add<TapPanel>(Color{243, 234, 211, 255}, Size{240, 80});
    field.setPosition({80, 40});
    const Vec2 onField{200, 80};
    Node* cover = nullptr;
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
        int taps;
    };
    const Case cases[] = {
        {"a window opens elsewhere", [] {}, [] {}, 1},
        {"what lies under the field changes",
         [&] {
             under.setContentSize({720, 1200});
         },
         [&] {
             under.setContentSize({720, 1280});
         },
         1},
        {"the field moves a point", [&] { field.setPositionX(81); }, [&] { field.setPositionX(80); }, 0},
        {"the field takes touches no more", [&] { field.setTouchEnabled(false); }, [&] { field.setTouchEnabled(true); },
         0},
        {"a clear panel that takes touches comes over it",
         [&] {
             cover = &screen.bench().add<TapPanel>(Color{0, 0, 0, 0}, Size{60, 60});
             cover->setPosition({180, 60});
         },
         [&] { cover->removeFromParent(); }, 0},
    };
    screen.step();
    ASSERT_TRUE(drawn());
    for (const Case& each : cases) {
        LatePicture late;
        late.open(screen.bench());
        each.change();
        screen.step();
        ASSERT_FALSE(drawn()) << each.what;
        const int before = field.taps;
        tap(onField);
        EXPECT_EQ(field.taps - before, each.taps) << each.what;
        // The window that the screen does not show yet takes nothing, nor what the screen shows in its place.
        tap();
        EXPECT_EQ(late.button->taps, 0) << each.what;
        EXPECT_EQ(under.taps, 0) << each.what;
        late.button->removeFromParent();
        each.undo();
        late.letGo();
        ASSERT_TRUE(canvas.awaitLeftOut(10'000));
        screen.step();
        drawn();
        ASSERT_FALSE(canvas.pictureWait().holding) << each.what;
    }
}

TEST_F(WindowFrames, WhileAFingerDragsTheFramesFollowItAtOnceWithPlainTilesForPicturesStillBeingPainted) {
    auto& list = screen.bench().add<TapPanel>(Color{27, 39, 51, 255}, Size{720, 1280});
    screen.step();
    ASSERT_TRUE(drawn());
    touch(PointerInput::Phase::Down, {360, 200});
    touch(PointerInput::Phase::Move, {360, 220});
    // A row comes into the list under the finger, its picture being painted.
    LatePicture row;
    row.open(list);
    const auto start = std::chrono::steady_clock::now();
    screen.step();
    EXPECT_TRUE(drawn());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    EXPECT_EQ(renderer->onWindow().at(90, 160), kPlainTile);
    EXPECT_EQ(renderer->onWindow().at(60, 160), kPurple);
    touch(PointerInput::Phase::Move, {360, 260});
    touch(PointerInput::Phase::Up, {360, 260});
    EXPECT_EQ(list.moves, 2);
    EXPECT_EQ(list.taps, 1);
    // Once the finger has let go, the picture shown as a tile holds no frame, and goes in when it comes.
    row.button->setColor({200, 160, 40, 255});
    screen.step();
    EXPECT_TRUE(drawn());
    row.letGo();
    ASSERT_TRUE(canvas.awaitLeftOut(10'000));
    screen.step();
    EXPECT_TRUE(drawn());
    EXPECT_EQ(renderer->onWindow().at(90, 160), kJade);
}

TEST_F(WindowFrames, AWindowThatOpensAfterAPictureWasLeftOutPastTheBoundWaitsForItsOwnPictures) {
    LatePicture never;
    openDuringAHold(never);
    for (int held = 1; !drawn(); ++held) {
        ASSERT_LT(held, 100);
        screen.step();
    }
    ASSERT_EQ(renderer->onWindow().at(90, 160), kPlainTile);
    // The next window is not shown without its own picture, however long the first takes.
    LatePicture later;
    later.open(screen.bench(), {160, 0});
    for (int frame = 0; frame < 3; ++frame) {
        screen.step();
        EXPECT_FALSE(drawn()) << "frame " << frame;
    }
    later.letGo();
    ASSERT_TRUE(canvas.awaitLeftOutAnew(10'000));
    screen.step();
    EXPECT_TRUE(drawn());
    const Bitmap shown = renderer->onWindow();
    EXPECT_EQ(shown.at(90, 270), kJade);
    EXPECT_EQ(shown.at(90, 160), kPlainTile);
}

TEST_F(WindowFrames, AWindowExposedResizedOrWithItsContextLostWhileTheScreenKeepsAFrameIsDrawnAtOnce) {
    LatePicture late;
    openDuringAHold(late);
    for (const auto& [what, change] : {std::pair("exposed", WindowInput::Exposed),
                                       {"shown", WindowInput::Shown},
                                       {"resized", WindowInput::Resized},
                                       {"with its context lost", WindowInput::ContextLost}}) {
        renderer->scribble();
        heedWindow(canvas, change, [&] { return windowRenderer(); });
        // What the system left there is not kept: the window is drawn, a plain tile where its picture is to come.
        EXPECT_TRUE(drawn()) << what;
        const Bitmap shown = renderer->onWindow();
        EXPECT_EQ(shown.at(60, 160), kPurple) << what;
        EXPECT_EQ(shown.at(90, 160), kPlainTile) << what;
        // And then kept until the picture comes.
        EXPECT_FALSE(drawn()) << what;
        EXPECT_EQ(pixelsApart(renderer->onWindow(), shown), 0) << what;
    }
    late.letGo();
    ASSERT_TRUE(canvas.awaitLeftOut(10'000));
    EXPECT_TRUE(drawn());
    EXPECT_EQ(renderer->onWindow().at(90, 160), kJade);
}

TEST_F(WindowFrames, APictureThatIsNeverPaintedHoldsTheScreenForASecondOfTheGamesClockAtMost) {
    LatePicture never;
    openDuringAHold(never);
    // The frames that the game goes on with never wait for it, and take what the player does.
    int held = 1;
    for (;; ++held) {
        ASSERT_LT(held, 100);
        screen.step();
        const auto start = std::chrono::steady_clock::now();
        const bool shown = drawn();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250)) << "frame " << held;
        if (shown) break;
    }
    EXPECT_NEAR(held, 1 / TestDriver::kFrameSeconds, 1);
    // Past it the window is shown, a plain tile where the picture is still being painted, and takes a tap.
    Bitmap shown = renderer->onWindow();
    EXPECT_EQ(shown.at(60, 160), kPurple);
    EXPECT_EQ(shown.at(90, 160), kPlainTile);
    tap();
    EXPECT_EQ(never.button->taps, 1);
    // Whatever else changes is shown as it comes, and so is the picture once it is painted.
    never.button->setColor({200, 160, 40, 255});
    screen.step();
    EXPECT_TRUE(drawn());
    EXPECT_EQ(renderer->onWindow().at(60, 160), (Pixel{200, 160, 40, 255}));
    never.letGo();
    ASSERT_TRUE(canvas.awaitLeftOut(10'000));
    screen.step();
    EXPECT_TRUE(drawn());
    EXPECT_EQ(renderer->onWindow().at(90, 160), kJade);
}

}  // namespace
}  // namespace cloudstep
