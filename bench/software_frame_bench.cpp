// What a frame costs a renderer in software, as a machine without a graphics driver draws the game, at 1080 × 2400:
// the campaign map dragged under the bars, and three popups stacked over the main screen. Each figure is in frames
// that only lay a picture over the whole screen, drawn by the same renderer, which holds on a faster or a slower
// machine as milliseconds would not. With one rasteriser thread (LP_NUM_THREADS=1, as `./dev bench` has it) and the
// program kept to one core, it is what a player on one core waits for each frame; BENCH_DETAIL gives the milliseconds.
#include <GLES2/gl2.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>

#include "budget.h"
#include "engine/render/canvas.h"
#include "game/base/windows/fuben_windows.h"
#include "game/base/windows/profile_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/stores/role/role_windows.h"
#include "platform/app_window.h"
#include "platform/bitmap.h"
#include "support/game/game.h"
#include "ui/frame.h"
#include "ui/node_picture.h"

namespace cloudstep {
namespace {

constexpr PixelSize kScreen{1080, 2400};

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The game on a tall phone's screen, each frame drawn on a window as the shell draws it and timed from its step to the
// last pixel.
class SoftwareScreen : public Game {
public:
    SoftwareScreen() : Game({.device = {.frameWidth = kScreen.width, .frameHeight = kScreen.height}}) {
        service<PictureCanvas>().lend(&_canvas);
    }
    ~SoftwareScreen() override { service<PictureCanvas>().lend(nullptr); }

    // The frames drawn while `play` runs, each in frames that lay `fill` over the whole screen, ten of which are timed
    // just before and ten just after, so that a machine busier in one part of the run than in another weighs on the
    // frames and the fills alike. Each draws the screen whole, even where it repeats the last.
    std::vector<double> timeFrames(const std::function<void()>& play, const SpriteFrame& fill) {
        std::vector<double> fills;
        for (int i = 0; i < 10; ++i) fills.push_back(fillOnce(fill));
        _frames.clear();
        _timing = true;
        play();
        _timing = false;
        for (int i = 0; i < 10; ++i) fills.push_back(fillOnce(fill));
        const double each = percentile(fills, 50);
        _fillMs.insert(_fillMs.end(), fills.begin(), fills.end());
        _frameMs = _frames;
        for (double& frame : _frames) frame /= each;
        return _frames;
    }

    // The milliseconds of the frames last timed, and of every fill timed so far.
    const std::vector<double>& frameMs() const { return _frameMs; }
    const std::vector<double>& fillMs() const { return _fillMs; }

    // A frame that lays a picture over the whole screen and draws nothing else. It lets the screen show through a
    // little, so that it is laid over what was there as most pictures are.
    double fillOnce(const SpriteFrame& picture) {
        const auto start = std::chrono::steady_clock::now();
        _canvas.forgetScreen();
        _canvas.begin({.view = {0, 0, 720, 1600}, .pixels = kScreen, .skipsRepeat = true});
        _canvas.drawImage(picture, {}, {0, 0, 720, 1600}, {.color = {255, 255, 255, 254}});
        _canvas.end();
        _window.present();
        glFinish();
        return since(start);
    }

private:
    void stepClient() override {
        const auto start = std::chrono::steady_clock::now();
        Game::stepClient();
        if (_timing) _canvas.forgetScreen();
        const bool drawn = drawFrame(_canvas, kScreen, /*skipsRepeat=*/true);
        if (drawn) _window.present();
        glFinish();
        if (_timing && drawn) _frames.push_back(since(start));
    }

    AppWindow _window{{.size = kScreen, .fitDesktop = false, .offscreen = true}};
    Canvas _canvas{makeGlRenderer()};
    bool _timing = false;
    std::vector<double> _frames;
    std::vector<double> _frameMs;
    std::vector<double> _fillMs;
};

// A picture of noise, which no renderer draws more cheaply than any other.
FrameRef screenfulPicture() {
    Bitmap noise(512, 512);
    std::uint32_t seed = 1;
    for (Pixel& pixel : noise.pixels) {
        seed = seed * 1664525 + 1013904223;
        pixel = {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
                 static_cast<std::uint8_t>(seed >> 8), 255};
    }
    return wholeFrame(Texture::of(noise));
}

void softwareFrames(benchmark::State& state) {
    std::vector<double> map;
    std::vector<double> popups;
    std::vector<double> mapMs;
    std::vector<double> popupMs;
    std::vector<double> fillMs;
    for (auto _ : state) {
        SoftwareScreen game;
        game.enter("veteran");
        const FrameRef picture = screenfulPicture();

        game.tap("win_top/imgRoleIcon");
        game.waitFor(pop_main_msg);
        game.tap("pop_main_msg/btnOne2");
        game.waitFor(pop_name_change);
        // As the renaming offers when the role lacks the gold for it.
        viewMgr().showUI(pop_noenough_tips, {.shopType = MallType::mall});
        game.waitFor(pop_noenough_tips);
        game.wait(2);
        const auto stacked = game.timeFrames([&] { game.wait(1.5); }, *picture);
        popups.insert(popups.end(), stacked.begin(), stacked.end());
        popupMs = game.frameMs();
        while (viewMgr().findShowPopUI(pop_main_msg)) viewMgr().closePopView();

        game.tap("win_botton/btnJiangHu");
        game.waitFor(sys_fuben);
        game.wait(3);
        const auto dragged = game.timeFrames(
            [&] {
                for (const float way : {-600.F, 600.F, -600.F, 600.F}) game.drag("sys_fuben/scrollView", {0, way}, 0.8);
            },
            *picture);
        map.insert(map.end(), dragged.begin(), dragged.end());
        mapMs = game.frameMs();
        fillMs = game.fillMs();
    }
    if (std::getenv("BENCH_DETAIL") != nullptr) {
        fmt::print(stderr, "a screenful {:.1f} ms, the map dragged {:.1f} ms, three popups {:.1f} ms a frame\n",
                   percentile(fillMs, 50), percentile(mapMs, 50), percentile(popupMs, 50));
    }
    // Each takes a little less than these, and drawing a picture whole under a bar or a panel that hides most of it,
    // or sampling the page's white at every pixel of a popup's mask, would go over.
    reportFigure(state, "software_map_drag_in_fills", percentile(map, 50), "x", 2.2);
    reportFigure(state, "software_three_popups_in_fills", percentile(popups, 50), "x", 5.5);
}
BENCHMARK(softwareFrames)->Iterations(1);

}  // namespace
}  // namespace cloudstep
