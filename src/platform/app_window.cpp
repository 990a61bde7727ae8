/*
 * Opens the SDL window with its OpenGL ES 2 context, turns SDL events into the program's own input
 * values, and shows finished frames. The constructor sets the hints, starts the video subsystem
 * and chooses a size; the window itself opens at once or, with `opensLater`, on a later call of
 * `open()`, while a thread loads the graphics driver meanwhile. Until then `pixelSize()` answers
 * with the planned size and `present()` and `startTyping()` do nothing. SDL counts y downwards in
 * window units, whereas callers get and give pixels counted from the bottom, so positions are
 * converted on the way in and out.
 */
#include "platform/app_window.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include "platform/fault.h"

namespace cloudstep {
namespace {

KeyInput keyInput(const SDL_KeyboardEvent& event) {
    KeyInput input{.pressed = event.state == SDL_PRESSED,
                   .repeat = event.repeat != 0,
                   .control = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0,
                   .shift = (event.keysym.mod & KMOD_SHIFT) != 0};
    constexpr std::pair<SDL_Keycode, Key> named[] = {
        {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_TAB, Key::Tab},        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End}};
    const SDL_Keycode code = event.keysym.sym;
    // SDL gives a printable key the code of its unshifted character, letters in lower case.
    // Escape, Tab, Enter and Backspace lie below the space and Delete just above '~', so they are
    // left to the table.
    if (code >= ' ' && code <= '~') {
        input.key = Key::Character;
        input.code = code;
        // Without text input the system sends no text for the key, which a box that took the focus meanwhile, by a
        // tap handled after the key was pressed, must still get.
        const bool plain = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI | KMOD_ALT)) == 0;
        const bool letter = code >= 'a' && code <= 'z';
        // With Shift, only letters get text here: what Shift makes of a digit or a sign depends on
        // the keyboard layout, which the key code does not tell.
        if (input.pressed && plain && !SDL_IsTextInputActive() && (letter || !input.shift)) {
            // Shift and Caps Lock cancel each other out: either one alone turns 'a' into 'A', both
            // together leave 'a'.
            const bool upper = input.shift != ((event.keysym.mod & KMOD_CAPS) != 0);
            input.text = std::string(1, static_cast<char>(letter && upper ? code - 'a' + 'A' : code));
        }
    } else if (code >= SDLK_F1 && code <= SDLK_F12) {
        input.key = Key::Function;
        input.code = code - SDLK_F1 + 1;
    }
    for (const auto& [sdlCode, key] : named) {
        if (sdlCode == code) input.key = key;
    }
    return input;
}

// Shrinks both sides by one factor, so the proportions stay, and never enlarges. On a usable area
// of 1000 by 1000, a size of 1840 by 800 gets the factor 920 / 1840 = 0.5 and becomes about 920 by
// 400. When the area cannot be found out, the size stays as it is.
PixelSize fittedToDesktop(PixelSize size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    constexpr double roomForFrame = 0.92;
    const double scale = std::min({1.0, roomForFrame * desktop.w / size.width, roomForFrame * desktop.h / size.height});
    return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

// Loads the graphics driver as a GL ES context would, and keeps it, so that the window's own finds it in memory. It
// uses a display of its own that needs no window system, and leaves what the window's context will use untouched.
void loadGraphicsDriver() {
    void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    // Every failure here is passed over in silence: this is only a head start, and `open()` makes
    // its context through SDL whether or not it worked.
    if (!egl) return;
    using GetPlatformDisplay = void* (*)(unsigned platform, void* native, const std::intptr_t* attributes);
    using Initialize = unsigned (*)(void* display, int* major, int* minor);
    const auto getDisplay = reinterpret_cast<GetPlatformDisplay>(dlsym(egl, "eglGetPlatformDisplay"));
    const auto initialize = reinterpret_cast<Initialize>(dlsym(egl, "eglInitialize"));
    constexpr unsigned kPlatformSurfaceless = 0x31DD;
    void* display = getDisplay ? getDisplay(kPlatformSurfaceless, nullptr, nullptr) : nullptr;
    if (display && initialize) initialize(display, nullptr, nullptr);
}

}  // namespace

struct AppWindow::Native {
    std::thread driverLoader;
    bool videoStarted = false;
    std::string title;
    PixelSize plannedSize;
    bool hasDesktop = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool waitsForDisplay = false;
    // Called after each frame when nothing else holds the frames back.
    void (*finishDrawing)() = nullptr;
    bool pointerDown = false;

    // The thread is joined first, since destroying a `std::thread` that is still joinable ends the
    // program. Then things go in the reverse order of their making: context, window, video
    // subsystem. Each is checked, so a window that never opened is torn down the same way.
    ~Native() {
        if (driverLoader.joinable()) driverLoader.join();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    PixelSize pixelSize() const {
        if (!window) return plannedSize;
        PixelSize size;
        SDL_GL_GetDrawableSize(window, &size.width, &size.height);
        return size;
    }

    // Above one on a high-density display, whose events come in larger units than pixels.
    float pixelsPerUnit() const {
        if (!window) return 1;
        int width = 0;
        SDL_GetWindowSize(window, &width, nullptr);
        return width > 0 ? static_cast<float>(pixelSize().width) / width : 1;
    }

    // Scales to pixels and flips y. With a drawable 800 pixels high and two pixels to a unit, an
    // event at y = 100 gives 800 - 200 = 600.
    PointerInput pointer(PointerInput::Phase phase, int x, int y) const {
        const float scale = pixelsPerUnit();
        return {.phase = phase, .x = x * scale, .y = pixelSize().height - y * scale};
    }

    std::optional<InputEvent> button(const SDL_MouseButtonEvent& event) {
        const bool pressed = event.state == SDL_PRESSED;
        // A press while the pointer is down, or a release while it is up, is dropped. That covers
        // the release that follows a Cancel, because losing the focus has already cleared
        // `pointerDown`.
        if (event.button != SDL_BUTTON_LEFT || pressed == pointerDown) return std::nullopt;
        pointerDown = pressed;
        return pointer(pressed ? PointerInput::Phase::Down : PointerInput::Phase::Up, event.x, event.y);
    }

    std::optional<InputEvent> windowChange(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowInput::Resized;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return WindowInput::Hidden;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN: return WindowInput::Shown;
            // Another window passed over it, or the system lost what it showed for another reason.
            case SDL_WINDOWEVENT_EXPOSED: return WindowInput::Exposed;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // A Cancel is given only for a press still under way, and the exchange makes sure
                // that it is given once.
                if (!std::exchange(pointerDown, false)) return std::nullopt;
                return PointerInput{.phase = PointerInput::Phase::Cancel};
            default: return std::nullopt;
        }
    }

    std::optional<InputEvent> translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return WindowInput::Quit;
            case SDL_APP_LOWMEMORY: return WindowInput::LowMemory;
            // A phone coming back to the game may find its graphics context gone: SDL makes a new one, current.
            case SDL_RENDER_DEVICE_RESET: return WindowInput::ContextLost;
            case SDL_WINDOWEVENT: return windowChange(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return button(event.button);
            case SDL_MOUSEMOTION:
                if (!pointerDown) return std::nullopt;
                return pointer(PointerInput::Phase::Move, event.motion.x, event.motion.y);
            case SDL_MOUSEWHEEL: {
                // Used only to convert the position; the phase is discarded.
                const auto at = pointer(PointerInput::Phase::Move, event.wheel.mouseX, event.wheel.mouseY);
                return WheelInput{at.x, at.y, event.wheel.preciseX, event.wheel.preciseY};
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: return keyInput(event.key);
            case SDL_TEXTINPUT: return TextInput{event.text.text};
            // The flag sets text that an input method is still composing apart from finished text.
            case SDL_TEXTEDITING: return TextInput{event.edit.text, true};
            default: return std::nullopt;
        }
    }
};

AppWindow::AppWindow(const AppWindowOptions& options) : _native(std::make_unique<Native>()) {
    // Hints must be set before the video subsystem starts, which is when SDL picks its driver. The
    // override priority beats a driver named in the environment.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without a window nobody polls for the quit event that SDL would turn a signal into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    _native->videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!_native->videoStarted) fail("cannot reach a display: {}", SDL_GetError());

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before `open()`.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _native->title = options.title;
    // Asks the driver in use rather than the option, as the environment can choose the offscreen
    // one too.
    _native->hasDesktop = std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
    _native->plannedSize = options.fitDesktop && _native->hasDesktop ? fittedToDesktop(options.size) : options.size;
    if (options.opensLater) {
        _native->driverLoader = std::thread(loadGraphicsDriver);
    } else {
        open();
    }
}

void AppWindow::open() {
    if (_native->window) return;
    // Waits for the loader, so that SDL does not start on the driver while the thread is still
    // initializing it.
    if (_native->driverLoader.joinable()) _native->driverLoader.join();
    const PixelSize size = _native->plannedSize;
    _native->window = SDL_CreateWindow(_native->title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.width, size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_native->window) fail("cannot open a window: {}", SDL_GetError());
    _native->context = SDL_GL_CreateContext(_native->window);
    if (!_native->context) fail("cannot start OpenGL ES 2: {}", SDL_GetError());
    // Needs the context that was just made, which SDL leaves current. A result of 0 means that the
    // swap interval was accepted; without a desktop it is not even asked for.
    _native->waitsForDisplay = _native->hasDesktop && SDL_GL_SetSwapInterval(1) == 0;
    // Without a display to wait for, a driver that draws on the processor falls behind by frames, and the next picture
    // that it is given for a texture it still reads from waits for all of them.
    if (!_native->waitsForDisplay) {
        _native->finishDrawing = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
    // SDL may turn text input on by itself when video starts. It is to be on only between
    // `startTyping()` and `stopTyping()`, and `keyInput()` looks at that state.
    SDL_StopTextInput();
}

// Defined here, where `Native` is a complete type and can be deleted.
AppWindow::~AppWindow() = default;

PixelSize AppWindow::pixelSize() const {
    return _native->pixelSize();
}

std::vector<InputEvent> AppWindow::pollInput() {
    std::vector<InputEvent> inputs;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto input = _native->translate(event)) inputs.push_back(std::move(*input));
    }
    return inputs;
}

// True only when the swap is paced by the display. It is false for a minimized window, whose swaps
// may return at once, so a caller must not count on having been held back.
bool AppWindow::present() {
    if (!_native->window) return false;
    SDL_GL_SwapWindow(_native->window);
    if (_native->finishDrawing) _native->finishDrawing();
    return _native->waitsForDisplay && (SDL_GetWindowFlags(_native->window) & SDL_WINDOW_MINIMIZED) == 0;
}

std::string AppWindow::clipboardText() const {
    // SDL hands over memory that must go back through `SDL_free`; the returned string is copied
    // from it before that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void AppWindow::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void AppWindow::startTyping(float x, float y, float width, float height) {
    if (!_native->window) return;
    const auto units = [scale = _native->pixelsPerUnit()](float pixels) { return static_cast<int>(pixels / scale); };
    // The reverse of `pointer()`: `y` is the lower edge counted from the bottom, while SDL wants
    // the upper edge from the top. With 800 pixels of height, y = 100, a box 40 high and two
    // pixels to a unit, that is (800 - 100 - 40) / 2 = 330.
    SDL_Rect box{units(x), units(pixelSize().height - y - height), units(width), units(height)};
    SDL_SetTextInputRect(&box);
    SDL_StartTextInput();
}

void AppWindow::stopTyping() {
    SDL_StopTextInput();
}

}  // namespace cloudstep
