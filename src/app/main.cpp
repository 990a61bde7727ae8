// The desktop shell: options, the window, and the main loop.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/client.h"
#include "app/game_scene.h"
#include "app/my_app.h"
#include "engine/render/canvas.h"
#include "platform/app_window.h"
#include "platform/clock.h"
#include "platform/device_profile.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/heap.h"
#include "platform/http_client.h"
#include "platform/keyring.h"
#include "runtime/settings.h"
#include "runtime/timer.h"
#include "ui/drive/driver.h"
#include "ui/drive/script.h"
#include "ui/frame.h"
#include "ui/node_picture.h"

namespace cloudstep {
namespace {

// After a stall, animations go on from where they were instead of leaping.
constexpr double kLongestStep = 0.1;
constexpr int kDeveloperScriptKey = 9;

struct Options {
    std::optional<PixelSize> size;
    std::string resourceRoot = ".";
    std::string dataDir = Files::defaultDataDir();
    std::string script;
    std::vector<std::string> settings;
};

// Thrown through whatever is driving the game when the player closes the window.
struct WindowClosed {};

class Shell : public Driver {
public:
    // The client starts before the window opens, so that the update screen's wait for the version check runs while
    // the graphics driver loads, instead of after it; and the other threads paint its pictures meanwhile.
    explicit Shell(AppWindow& window) : _window(window) {
        sketchFrame(*_canvas, _window.pixelSize());
        _window.open();
        // Once the graphics driver is in, which it would otherwise hold up; before the first frame asks anything.
        http().openLibrary();
        _canvas->setRenderer(makeGlRenderer());
        service<PictureCanvas>().lend(&*_canvas);
    }
    ~Shell() override { service<PictureCanvas>().lend(nullptr); }

    void step() override {
        for (const InputEvent& event : _window.pollInput()) handle(event);
        const double now = _clock.nowMs();
        const bool starting = service<StartScreens>().coming;
        _client.step(std::min((now - std::exchange(_lastFrame, now)) / 1000, kLongestStep));
        if (!_client.isRunning()) throw WindowClosed();
        // A frame that would show what the screen shows already is not drawn, nor shown, again; nor is one that still
        // lacks pictures being painted, the screen keeping its last until they come, a second at most.
        const bool drawn = drawFrame(*_canvas, _window.pixelSize(), /*skipsRepeat=*/true);
        if (!starting && !_canvas->isPainting()) endStartOnHugePages();
        if (!drawn || !_window.present()) pace();
    }

    void shot(const std::string& path) override { writePng(captureFrame(*_canvas, _window.pixelSize()), path); }

    bool play(const std::string& path) {
        const auto text = files().read(path);
        if (!text) fail("cannot read the script {}", path);
        if (!Script(path, *text).play(*this)) return false;
        // It quits once the pictures that other threads paint for the screen are on it.
        while (_canvas->isPainting()) step();
        return true;
    }

    [[noreturn]] void loop(const std::string& developerScript) {
        for (;;) {
            step();
            if (std::exchange(_developerScriptAsked, false)) contain("script", [&] { play(developerScript); });
        }
    }

private:
    void handle(const InputEvent& event) {
        if (const auto* change = std::get_if<WindowInput>(&event)) {
            if (*change == WindowInput::Quit) throw WindowClosed();
            if (*change == WindowInput::LowMemory) _client.application().onMemoryWarning(0);
            // What the window showed may be gone, and the next frame is drawn even if it repeats the last.
            heedWindow(*_canvas, *change);
        }
        const auto* key = std::get_if<KeyInput>(&event);
        if (key && !key->pressed && key->key == Key::Function && key->code == kDeveloperScriptKey) {
            _developerScriptAsked = true;
        }
        contain("input", [&] { sendInput(event, _window.pixelSize(), *_canvas); });
    }

    // Until the next frame is due, or an answer of the network has come, so that the next frame hands it over and
    // draws what it changes without waiting out this one. A timer that falls due meanwhile runs on time, as what it
    // starts (a request, say) would otherwise wait for the frame.
    void pace() const {
        const double frameDue = _lastFrame + 1000.0 / std::max(buildFlags().FPS, 1);
        for (double now; (now = _clock.nowMs()) < frameDue;) {
            // One due already waits for the frame's own tick.
            const double timerDue = timer().nextDue().value_or(frameDue);
            const bool forTimer = timerDue > now && timerDue < frameDue;
            const double left = (forTimer ? timerDue : frameDue) - now;
            if (http().isIdle()) {
                std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
            } else if (http().waitForAnswer(left)) {
                return;
            }
            if (forTimer) contain("timer", [] { timer().tick(); });
        }
    }

    AppWindow& _window;
    // Given its renderer once the window has opened, and gone after the client.
    std::optional<Canvas> _canvas{std::in_place};
    Client _client;
    Clock& _clock = service<Clock>();
    double _lastFrame = _clock.nowMs();
    bool _developerScriptAsked = false;
};

PixelSize parseSize(const std::string& text) {
    PixelSize size;
    const auto sensible = [](int side) { return side >= 160 && side <= 8192; };
    if (std::sscanf(text.c_str(), "%5dx%5d", &size.width, &size.height) != 2 || !sensible(size.width) ||
        !sensible(size.height)) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 720x1280");
    }
    return size;
}

void declareOptions(CLI::App& parser, Options& options) {
    parser.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = parseSize(text); }, "The window in pixels, as WxH");
    parser.add_option("--resources", options.resourceRoot, "The folder that holds res/")->check(CLI::ExistingDirectory);
    parser.add_option("--data-dir", options.dataDir, "Where settings and updates are kept")->capture_default_str();
    parser.add_option("--script", options.script, "Plays the steps in this file; fails if one does")
        ->check(CLI::ExistingFile);
    for (const auto& [flag, name, help] : {std::tuple("--auth-url", "AUTH_URL", "The account service"),
                                           std::tuple("--game-url", "GAME_URL", "The log service"),
                                           std::tuple("--notice-url", "NOTICE_URL", "The notice service"),
                                           std::tuple("--version-url", "VERSION_URL", "The version service")}) {
        const auto set = [&options, name = name](const std::string& url) {
            options.settings.push_back(fmt::format("{}={}", name, url));
        };
        parser.add_option_function<std::string>(flag, set, help);
    }
    // The desktop tools start in place of the login, on a landscape window.
    const auto tool = [&options](const char* flag) {
        return [&options, flag](bool on) {
            if (on) options.settings.push_back(fmt::format("{}=true", flag));
            if (on && !options.size) options.size = PixelSize{1280, 720};
        };
    };
    parser.add_flag_function("--editor", tool("BATTLE_EDIT"), "Starts the skill-show editor instead of the game");
    parser.add_flag_function("--skill-player", tool("BATTLE_EDIT_PLAYER"),
                             "Starts the skill-show player instead of the game");
    parser.add_option("--set", options.settings, "Overrides a setting of res/config/global.json or a flag: NAME=VALUE");
}

[[noreturn]] void run(const Options& options) {
    const auto absolute = [](const std::string& path) { return std::filesystem::absolute(path).string(); };
    AppWindow window(
        {.size = options.size.value_or(PixelSize{720, 1280}), .fitDesktop = !options.size, .opensLater = true});
    Services machine;
    machine.provide<Files>(absolute(options.resourceRoot), absolute(options.dataDir));
    if (!files().isFolder("res/layout")) fail("{} holds no res/ folder; see --resources", options.resourceRoot);
    for (const std::string& setting : options.settings) service<SettingOverrides>().assign(setting);
    machine.lend<TextEntry>(window);
    // A script's passwords are not the player's.
    if (options.script.empty()) machine.provide<Keyring, DesktopKeyring>();
    machine.provide<DeviceProfile>(
        DeviceProfile{.frameWidth = window.pixelSize().width, .frameHeight = window.pixelSize().height});

    int faults = 0;
    Shell shell(window);
    const FaultListener counter([&faults](std::string_view) { ++faults; });
    try {
        // Not looked up on the search paths, where a patch could put one.
        const std::string developerScript = absolute(options.resourceRoot) + "/debug.script";
        if (options.script.empty() || !shell.play(absolute(options.script))) shell.loop(developerScript);
    } catch (const WindowClosed&) {
    }
    // Nothing is left to keep, as the settings and the log are written when they change: the system takes back the
    // window, the threads and the memory far sooner than taking each down in turn would.
    std::fflush(nullptr);
    std::_Exit(options.script.empty() || faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace
}  // namespace cloudstep

int main(int argc, char** argv) {
    cloudstep::holdStartOnHugePages();
    cloudstep::Options options;
    CLI::App parser("Cloudstep, an online cultivation role-playing game.", "cloudstep");
    cloudstep::declareOptions(parser, options);
    CLI11_PARSE(parser, argc, argv);
    try {
        cloudstep::run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cloudstep: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
