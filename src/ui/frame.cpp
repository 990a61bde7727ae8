#include "ui/frame.h"

#include <chrono>

#include "engine/render/canvas.h"
#include "engine/render/image_cache.h"
#include "engine/scene/stage.h"
#include "engine/text/fonts.h"
#include "platform/audio_device.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/heap.h"
#include "platform/http_client.h"
#include "platform/native_bridge.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform/text_entry.h"
#include "runtime/device.h"
#include "runtime/settings.h"
#include "runtime/timer.h"
#include "ui/components/layout_elements.h"
#include "ui/display.h"
#include "ui/node_picture.h"

namespace cloudstep {
namespace {

// The part of the world that fills the surface. It is more than the stage once the window has changed its shape.
Rect viewOf(PixelSize surface) {
    const Size size = display().size();
    const float scale = std::max(size.width / surface.width, size.height / surface.height);
    const Size view{surface.width * scale, surface.height * scale};
    return {size.center() - view.center(), view};
}

Vec2 stagePoint(float x, float y, PixelSize surface) {
    const Rect view = viewOf(surface);
    return view.origin() + Vec2(x, y) * (view.width / surface.width);
}

// A touch that begins while the screen keeps an older frame than the stage's goes to the stage only where the stage
// offers it just what the frame shown did, in the same places; elsewhere it goes nowhere, as it would land on what
// the player does not see, and ends the one before, as any touch that begins does.
void sendPointer(const PointerInput& pointer, Vec2 point, const Canvas& screen) {
    switch (pointer.phase) {
        case PointerInput::Phase::Down:
            if (screen.pictureWait().holding && !stage().offersAsShown(point)) return stage().cancelTouch();
            if (stage().getLocalBox().contains(point)) stage().beginTouch(point);
            return;
        case PointerInput::Phase::Move: return stage().moveTouch(point);
        case PointerInput::Phase::Up: return stage().endTouch(point);
        case PointerInput::Phase::Cancel: return stage().cancelTouch();
    }
}

// The longest that a frame on the screen waits for the pictures that it would otherwise show a window without, from the
// first frame that left them out: the main thread waits no longer, its input and the game waiting meanwhile.
constexpr double kLongestWaitForPictures = 500;
// The longest that the screen keeps its last whole frame for want of them, on the game's clock, as input, timers and
// the game go on. Past it, it shows the frames with a plain tile for each picture still being painted, and each picture
// as it comes.
constexpr double kLongestHold = 1000;

void renderStage(Canvas& canvas) {
    canvas.pushClip({}, stage().getLocalBox());
    contain("drawing", [&] { stage().render(canvas); });
    canvas.pop();
}

// Whether the frame is to be shown: one that left out pictures that the painter threads have yet to finish waits for
// them, and is drawn again with them; and while they are still missing, it is not shown unless the screen has kept its
// last frame long enough, or keeps none of ours. Pictures that frames have shown as plain tiles already are waited for
// no more, and nor is anything while a finger drags, which what it drags must follow.
bool drawWhole(Canvas& canvas, const FrameSetup& setup) {
    canvas.begin(setup);
    renderStage(canvas);
    if (!canvas.leavesOut()) return true;
    const bool dragging = stage().isDragging();
    Canvas::PictureWait& wait = canvas.pictureWait();
    if (!wait.sinceMs) wait = {.sinceMs = service<Clock>().nowMs()};
    if (canvas.leavesOutAnew() && !dragging && !std::exchange(wait.waited, true)) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(kLongestWaitForPictures);
        const auto left = [&] {
            return std::chrono::duration<double, std::milli>(deadline - std::chrono::steady_clock::now()).count();
        };
        while (canvas.leavesOutAnew() && canvas.awaitLeftOutAnew(left())) {
            canvas.restart();
            renderStage(canvas);
        }
        if (!canvas.leavesOut()) return true;
    }
    const bool holds = canvas.leavesOutAnew() && !dragging && !canvas.screenLost();
    if (holds && service<Clock>().nowMs() - *wait.sinceMs < kLongestHold) return false;
    canvas.tileLeftOut();
    canvas.restart();
    renderStage(canvas);
    return true;
}

template <class... Service>
void provideAll() {
    (service<Service>(), ...);
}

}  // namespace

void provideMachineServices() {
    keepHeapForPictures();
    provideAll<Clock, Files, SettingsStore, SettingOverrides, DeviceProfile, NativeBridge, AudioDevice, TextEntry,
               Fonts, ImageCache, PictureCanvas>();
}

void provideStage() {
    const DeviceProfile& profile = service<DeviceProfile>();
    const bool editor = buildFlags().BATTLE_EDIT || buildFlags().BATTLE_EDIT_PLAYER;
    Services::current().provide<Display>(ScreenShape{.pixels = {profile.frameWidth, profile.frameHeight},
                                                     .design = editor ? Size{1280, 720} : Size{720, 1280},
                                                     .notched = device().isIphoneX,
                                                     .desktop = device().isPC()});
    stage().setContentSize(display().size());
    registerComponentElements();
}

void sendInput(const InputEvent& event, PixelSize window, const Canvas& screen) {
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        sendPointer(*pointer, stagePoint(pointer->x, pointer->y, window), screen);
    } else if (const auto* wheel = std::get_if<WheelInput>(&event)) {
        stage().scrollWheel(stagePoint(wheel->x, wheel->y, window), {wheel->stepsX, wheel->stepsY});
    } else if (const auto* key = std::get_if<KeyInput>(&event)) {
        stage().sendKey(*key);
    } else if (const auto* text = std::get_if<TextInput>(&event)) {
        text->composing ? stage().sendComposition(text->text) : stage().sendText(text->text);
    }
}

void stepFrame(double seconds) {
    contain("frame", [] { timer().tick(); });
    contain("frame", [] { http().poll(); });
    contain("frame", [] { images().update(); });
    contain("frame", [] { service<AudioDevice>().poll(); });
    contain("frame", [seconds] { stage().step(static_cast<float>(seconds)); });
    contain("frame", [] { stage().endFrame(); });
}

bool drawFrame(Canvas& canvas, PixelSize window, bool skipsRepeat) {
    const FrameSetup setup{
        .view = viewOf(window), .pixels = window, .awaitsPictures = true, .skipsRepeat = skipsRepeat};
    Canvas::PictureWait& wait = canvas.pictureWait();
    wait.holding = !drawWhole(canvas, setup);
    if (wait.holding) {
        canvas.dropFrame();
        return false;
    }
    if (!canvas.leavesOutAnew()) wait = {};
    stage().markShown();
    return canvas.end();
}

void heedWindow(Canvas& screen, WindowInput change, const std::function<std::unique_ptr<Renderer>()>& makeRenderer) {
    switch (change) {
        case WindowInput::ContextLost:
            screen.loseContext();
            screen.setRenderer(makeRenderer ? makeRenderer() : makeGlRenderer());
            return;
        case WindowInput::Resized:
        case WindowInput::Shown:
        case WindowInput::Exposed: return screen.forgetScreen();
        default: return;
    }
}

void sketchFrame(Canvas& canvas, PixelSize window, bool patient) {
    canvas.sketch({.view = viewOf(window), .pixels = window}, [&] { renderStage(canvas); });
    // The painter threads are handed all the new pictures at once, and each is on the card before a frame draws a
    // quad: one put on a page that quads of the frame already read from waits for the drawing of those.
    if (patient)
        canvas.sketch({.view = viewOf(window), .pixels = window, .patient = true}, [&] { renderStage(canvas); });
}

Bitmap captureFrame(Canvas& canvas, PixelSize picture) {
    return canvas.capture({.view = viewOf(picture), .pixels = picture}, [&] { renderStage(canvas); });
}

}  // namespace cloudstep
