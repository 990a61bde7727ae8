// What opening windows costs in time and memory, measured along the routes of the tour.
// With BENCH_DETAIL set, the figures are also given by window and by route.
#include <malloc.h>

#include <chrono>
#include <cstdlib>

#include "app/client.h"
#include "budget.h"
#include "engine/render/canvas.h"
#include "platform/fault.h"
#include "tour/tour.h"
#include "ui/frame.h"

namespace cloudstep {
namespace {

constexpr PixelSize kScreen{720, 1280};
constexpr double kMegabyte = 1e6;

bool wantsDetail() {
    return std::getenv("BENCH_DETAIL") != nullptr;
}

// BENCH_ROUTES, a list of names such as "main,lineup", keeps to those routes when a profile looks at a few windows.
// The desktop tools' routes are not the game's, whose budgets these are.
std::vector<const Route*> routes() {
    const char* wanted = std::getenv("BENCH_ROUTES");
    const std::string list = fmt::format(",{},", wanted != nullptr ? wanted : "");
    std::vector<const Route*> chosen;
    for (const Route* route : Route::all()) {
        const bool named = list == ",," || list.find(fmt::format(",{},", route->name)) != std::string::npos;
        if (named && route->settings.empty()) chosen.push_back(route);
    }
    return chosen;
}

// A tour that takes no pictures.
class QuietTour : public Tour {
public:
    QuietTour() : Tour({.frameWidth = kScreen.width, .frameHeight = kScreen.height}, "", 1) {}

    void walk(const Route& route) {
        contain(route.name, [&] { route.walk(*this); });
    }

protected:
    void inspect(const ViewBase&, const std::string&) override {}
    void inspectFirstFrame(const std::vector<std::string>&) override {}
};

// Draws every frame up to the point of rasterising, which includes painting what is shown for the first time.
class DrawnTour : public QuietTour {
public:
    DrawnTour() : DrawnTour(std::make_unique<CountingRenderer>()) {}

    // Until no picture is half painted on another thread, and then a frame that shows them.
    void finishPainting() {
        while (_canvas.isPainting()) step();
        step();
    }

protected:
    void stepClient() override {
        QuietTour::stepClient();
        drawFrame(_canvas, kScreen);
    }
    bool hasPainted() const { return _counts.uploads > 0; }
    // Whether the last frame showed every picture that it draws.
    bool wasWhole() const { return !_canvas.leavesOut(); }

private:
    explicit DrawnTour(std::unique_ptr<CountingRenderer> renderer) : _counts(*renderer), _canvas(std::move(renderer)) {
        // The login screen is there already; it belongs to the start.
        drawFrame(_canvas, kScreen);
    }

    const CountingRenderer& _counts;
    Canvas _canvas;
};

// An opening costs every frame from the tap that led to it to the first that shows the window whole, with every picture
// that it draws, and then every frame of the next half second that paints something: windows grow, fade in and fill
// themselves from replies. A frame in which the client restarted, taking down one game and starting another, is the
// start's figure (start_to_login), not an opening's; the windows that the start showed count from the next frame on.
// The figure is the processor time of the client's thread, which a busy machine changes little; with BENCH_DETAIL, the
// time that passed until the first whole frame is given too, the wait for the painter threads in it.
class TimedTour : public DrawnTour {
public:
    TimedTour() {
        newlyShown();
        startFrame();
    }

    void step() override {
        DrawnTour::step();
        startFrame();
    }

    std::map<std::string, double> firstOpenings;
    // The milliseconds that passed from the tap to the first whole frame.
    std::map<std::string, double> untilWholeFrame;

private:
    static constexpr int kSettlingFrames = 0.5 / kFrameSeconds;

    void stepClient() override {
        DrawnTour::stepClient();
        // Roles that the stand-in makes between frames are its work, not the client's.
        const double server = serverMilliseconds() - _serverAtStart;
        const double cost = threadMilliseconds() - _frameStart - server;
        const double passed = wallMilliseconds() - _wallAtStart - server;
        const bool untilWhole = std::exchange(_untilWhole, _untilWhole && !wasWhole());
        if (const auto windows = newlyShown(); !windows.empty()) {
            _opening = windows;
            _framesLeft = kSettlingFrames;
            _untilWhole = !wasWhole();
            _passed = passed;
        } else if (untilWhole) {
            _passed += passed;
        } else if (--_framesLeft < 0 || !hasPainted()) {
            return;
        }
        if (client().bootCount() != _bootsAtStart) return;
        for (const std::string& name : _opening) {
            firstOpenings[name] += cost;
            untilWholeFrame[name] = _passed;
        }
    }

    static double wallMilliseconds() {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    void startFrame() {
        _frameStart = threadMilliseconds();
        _wallAtStart = wallMilliseconds();
        _serverAtStart = serverMilliseconds();
        _bootsAtStart = client().bootCount();
    }

    std::vector<std::string> newlyShown() {
        std::vector<std::string> names;
        for (const ViewBase* view : viewMgr().shownWindows()) {
            if (_known.emplace(view->getConfName()).second) names.emplace_back(view->getConfName());
        }
        return names;
    }

    std::set<std::string> _known;
    std::vector<std::string> _opening;
    int _framesLeft = 0;
    // The window has yet to be shown whole.
    bool _untilWhole = false;
    double _passed = 0;
    double _frameStart = 0;
    double _wallAtStart = 0;
    double _serverAtStart = 0;
    int _bootsAtStart = 0;
};

// Each route starts a new client. A window that lies on several counts with its worst.
void firstOpenings(benchmark::State& state) {
    struct Worst {
        double cost = 0;
        const char* route = "";
        double untilWhole = 0;
    };
    std::map<std::string, Worst> worst;
    for (auto _ : state) {
        for (const Route* route : routes()) {
            TimedTour tour;
            tour.walk(*route);
            for (const auto& [name, cost] : tour.firstOpenings) {
                if (cost >= worst[name].cost) worst[name] = {cost, route->name, tour.untilWholeFrame[name]};
            }
        }
    }
    std::vector<double> samples;
    for (const auto& [name, opening] : worst) {
        samples.push_back(opening.cost);
        if (wantsDetail()) {
            fmt::print(stderr, "{:8.1f} ms {} ({}), whole after {:.1f} ms\n", opening.cost, name, opening.route,
                       opening.untilWhole);
        }
    }
    reportFigure(state, "first_opening_p95", percentile(samples, 95), "ms", 16);
    reportFigure(state, "first_opening_max", percentile(samples, 100), "ms", 50);
}

class MainScreenTour : public DrawnTour {
public:
    std::vector<double> frames;

private:
    void stepClient() override {
        frames.push_back(cpuMilliseconds([this] { DrawnTour::stepClient(); }));
    }
};

void mainScreenFrame(benchmark::State& state) {
    MainScreenTour tour;
    tour.enter("veteran");
    tour.stop("sys_main");
    tour.frames.clear();
    for (auto _ : state) tour.wait(60);
    reportFigure(state, "main_screen_frame_p99", percentile(tour.frames, 99), "ms", 1);
}

double heapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Afterwards it can open again what the route visited, and the full screens that take no arguments.
class RepeatingTour : public DrawnTour {
public:
    void openAllAgain() {
        for (const auto& [name, open] : openers) {
            contain(name, open);
            wait(0.2);
            // Some windows bring a popup with them.
            viewMgr().closePopView();
            leave(name);
        }
    }

private:
    void inspect(const ViewBase& view, const std::string&) override {
        const WindowRow& row = *view.row();
        if (row.wtype != VC::SYSTEM || *row.argsType != typeid(NoArgs)) return;
        openers.emplace_back(row.name, [name = row.name] { viewMgr().showUI(name); });
    }
};

// The heap, which the stand-in shares, is compared with what it was once the caches had seen every window.
void growth(benchmark::State& state) {
    constexpr int kRounds = 10;
    double grown = 0;
    size_t openings = 0;
    for (auto _ : state) {
        for (const Route* route : routes()) {
            RepeatingTour tour;
            tour.walk(*route);
            // A route may end in the middle of something, such as entering the game.
            tour.wait(30);
            tour.openAllAgain();
            tour.openAllAgain();
            // What the painter threads hold while they work is not kept.
            tour.finishPainting();
            const double before = heapBytes();
            for (int round = 0; round < kRounds; ++round) tour.openAllAgain();
            tour.finishPainting();
            const double change = heapBytes() - before;
            grown += std::max(change, 0.0);
            openings += kRounds * tour.openers.size();
            if (wantsDetail()) {
                fmt::print(stderr, "{:8.0f} bytes in {} openings of {}\n", change, kRounds * tour.openers.size(),
                           route->name);
            }
        }
    }
    reportFigure(state, "growth_per_1000_openings", grown / kMegabyte * 1000 / openings, "MB", 1);
}

BENCHMARK(firstOpenings)->Iterations(1);
BENCHMARK(mainScreenFrame)->Iterations(1);
BENCHMARK(growth)->Iterations(1);

}  // namespace
}  // namespace cloudstep
