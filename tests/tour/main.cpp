// tour FOLDER JOBS [ROUTE...]: walks the named routes, or all, on each screen; every walk is a process of its own.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ranges>

#include "platform/fault.h"
#include "platform/files.h"
#include "platform/png_writer.h"
#include "support/screen/picture_ops.h"
#include "tour/kept_drawings.h"
#include "tour/tour.h"

namespace cloudstep {
namespace {

constexpr PixelSize kScreens[] = {{720, 1280}, {1080, 2400}, {1536, 2048}};
constexpr int kSheetColumns = 4;
constexpr int kSheetRows = 2;
constexpr int kSheetGap = 8;

struct Walk {
    const Route* route;
    PixelSize screen;
    std::string root;
    // The screens are walked one after another, the larger first.
    int pass = 0;

    bool onMainScreen() const {
        return screen == kScreens[0] || screen == PixelSize{kScreens[0].height, kScreens[0].width};
    }
    std::string folder() const { return onMainScreen() ? root : fmt::format("{}/{}", root, screenName()); }
    std::string screenName() const { return fmt::format("{}x{}", screen.width, screen.height); }
    std::string reportPath() const { return fmt::format("{}/{}.txt", folder(), route->name); }
    // Names the windows of the start that a walk of this screen judged.
    std::string startRecord() const { return fmt::format("{}/.start/{}.txt", root, screenName()); }
};

// Eight pictures a sheet, in the order of the walk, each put on its sheet as it is taken, at half its size on the main
// screen: each pixel of a sheet is the mean of the first and the last of those it stands for.
class ContactSheets {
public:
    explicit ContactSheets(const Walk& walk) : _walk(walk), _shrink(walk.onMainScreen() ? 2 : 1) {}

    void add(const Bitmap& picture) {
        const int width = picture.width / _shrink + kSheetGap;
        const int height = picture.height / _shrink + kSheetGap;
        // Cut to the pictures that it holds once it is written. Each sheet is drawn in the memory of the last.
        if (_count == 0) refill(_sheet, kSheetColumns * width, kSheetRows * height, {0, 0, 0, 255});
        pasteShrunk(picture, _shrink, _sheet, _count % kSheetColumns * width, _count / kSheetColumns * height);
        _width = width;
        _height = height;
        if (++_count == kSheetColumns * kSheetRows) write();
    }

    void finish() {
        if (_count > 0) write();
    }

private:
    void write() {
        const int rows = (_count + kSheetColumns - 1) / kSheetColumns;
        Bitmap sheet(std::min(_count, kSheetColumns) * _width, rows * _height);
        for (int y = 0; y < sheet.height; ++y) {
            std::memcpy(&sheet.pixels[static_cast<size_t>(y) * sheet.width],
                        &_sheet.pixels[static_cast<size_t>(y) * _sheet.width], sizeof(Pixel) * sheet.width);
        }
        _writer.write(sheet.width == _sheet.width && sheet.height == _sheet.height ? _sheet : sheet,
                      fmt::format("{}/sheet_{}_{}.png", _walk.folder(), _walk.route->name, ++_written));
        _count = 0;
    }

    const Walk& _walk;
    const int _shrink;
    Bitmap _sheet;
    PngWriter _writer;
    // On the sheet begun, and the room that each takes there.
    int _count = 0;
    int _width = 0;
    int _height = 0;
    int _written = 0;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Leaves a report of "row", "seen", "fault", "screen" and "time" lines.
void takeWalk(const Walk& walk, const KeptDrawings& drawings) {
    const auto start = std::chrono::steady_clock::now();
    std::filesystem::create_directories(walk.folder());
    std::ofstream report(walk.reportPath());
    const FaultListener listener([&](std::string_view text) {
        std::string line(text);
        std::replace(line.begin(), line.end(), '\n', ' ');
        report << "fault " << line << std::endl;
    });
    Tour tour({.frameWidth = walk.screen.width, .frameHeight = walk.screen.height}, walk.folder(),
              walk.onMainScreen() ? 1 : 640.0 / walk.screen.height, walk.route->settings);
    tour.shareTheStart(walk.startRecord());
    ContactSheets sheets(walk);
    tour.pictureTaken = [&](const Bitmap& picture) {
        const auto pasting = std::chrono::steady_clock::now();
        sheets.add(picture);
        tour.times["the contact sheets"] += secondsSince(pasting);
    };
    tour.times["the client started"] = secondsSince(start);
    contain("the walk broke off", [&] { walk.route->walk(tour); });
    if (drawings.unlike() > 0) {
        reportFault(fmt::format("a drawing that another walk made came out otherwise made anew here [{} of {}]",
                                drawings.unlike(), drawings.checked()));
    }
    for (const auto& [name, row] : viewConf().rows()) report << "row " << name << '\n';
    for (const std::string& name : tour.seen) report << "seen " << name << '\n';
    for (const auto& [stop, steps] : tour.screenSteps) report << "screen " << steps << ' ' << stop << '\n';
    const auto writing = std::chrono::steady_clock::now();
    contain("the contact sheets", [&] { sheets.finish(); });
    tour.times["the contact sheets"] += secondsSince(writing);
    for (const auto& [part, seconds] : tour.times) report << "time " << seconds << ' ' << part << '\n';
    report << "time " << secondsSince(start) << " walk\n";
    // A report cut short, as on a full disk, would read as a walk that saw less and found nothing.
    if (!report.flush()) {
        fmt::print(stderr, "cannot write {}\n", walk.reportPath());
        std::exit(EXIT_FAILURE);
    }
}

// How a walk that did not end well ended, from its status.
std::string howItEnded(int status) {
    if (WIFSIGNALED(status)) return strsignal(WTERMSIG(status));
    return fmt::format("exit {}", WEXITSTATUS(status));
}

struct Findings {
    std::set<std::string> rows;
    std::set<std::string> seen;
    std::map<std::string, std::string> faults;  // Each with the screens on which it showed.
    // The stops at which the screen's frame was held against the picture, and the one farthest from it.
    int screensJudged = 0;
    int mostSteps = -1;
    std::string farthest;
    // Seconds summed over the walks, in all and by the parts that the walks tell apart.
    double walkSeconds = 0;
    std::map<std::string, double> seconds;
    // The longest walk of each route so far.
    std::map<std::string, double, std::less<>> routeSeconds;

    void judged(const Walk& walk, const std::string& text) {
        ++screensJudged;
        const int steps = std::atoi(text.c_str());
        if (steps <= mostSteps) return;
        mostSteps = steps;
        farthest = fmt::format("{}: {} {}", walk.route->name, text.substr(text.find(' ') + 1), walk.screenName());
    }

    void take(const Walk& walk, int status) {
        const auto addFault = [&](const std::string& text) {
            std::string& screens = faults[fmt::format("{}: {}", walk.route->name, text)];
            if (!screens.ends_with(walk.screenName())) screens += " " + walk.screenName();
        };
        if (status != 0) addFault(fmt::format("crashed [{}]", howItEnded(status)));
        std::ifstream report(walk.reportPath());
        for (std::string kind, text; report >> kind && std::getline(report >> std::ws, text);) {
            if (kind == "row") rows.insert(text);
            if (kind == "seen") seen.insert(text);
            if (kind == "fault") addFault(text);
            if (kind == "screen") judged(walk, text);
            if (kind == "time") timed(walk, text);
        }
    }

    void timed(const Walk& walk, const std::string& text) {
        const size_t space = text.find(' ');
        const double spent = std::atof(text.c_str());
        const std::string part = text.substr(space + 1);
        (part == "walk" ? walkSeconds : seconds[part]) += spent;
        if (part == "walk") {
            double& longest = routeSeconds[walk.route->name];
            longest = std::max(longest, spent);
        }
    }

    // Where the time went, the largest part first, and what the walks spent outside the parts: stepping the game.
    void printTimes(size_t walks, size_t jobs, double runSeconds) const {
        std::vector<std::pair<double, std::string>> parts;
        double inParts = 0;
        for (const auto& [part, spent] : seconds) {
            parts.emplace_back(spent, part);
            inParts += spent;
        }
        std::ranges::sort(parts, std::greater<>());
        std::string split;
        for (const auto& [spent, part] : parts) split += fmt::format("{} {:.0f} s, ", part, spent);
        fmt::print("{} walks in {:.0f} s, {} at once, took {:.0f} s: {}the game played between them {:.0f} s\n", walks,
                   runSeconds, jobs, walkSeconds, split, walkSeconds - inParts);
    }
};

// Of the walks of the pass under way, the one whose route took longest on the screens already walked, or one that has
// yet to end there, so that the last to end is a short one and no job idles while it does.
std::vector<Walk>::const_iterator nextWalk(const std::vector<Walk>& waiting, const Findings& findings) {
    const auto took = [&](const Walk& walk) {
        const auto found = findings.routeSeconds.find(walk.route->name);
        return found == findings.routeSeconds.end() ? std::numeric_limits<double>::infinity() : found->second;
    };
    auto next = waiting.begin();
    for (auto walk = waiting.begin(); walk != waiting.end() && walk->pass == waiting.front().pass; ++walk) {
        if (took(*walk) > took(*next)) next = walk;
    }
    return next;
}

Findings takeWalks(std::vector<Walk> waiting, size_t jobs, const KeptDrawings& drawings) {
    Findings findings;
    std::map<pid_t, Walk> running;
    const auto awaitOne = [&] {
        int status = 0;
        const auto ended = running.extract(::wait(&status));
        if (ended) findings.take(ended.mapped(), status);
    };
    while (!waiting.empty()) {
        if (running.size() >= jobs) awaitOne();
        const auto next = nextWalk(waiting, findings);
        const Walk walk = *next;
        waiting.erase(next);
        const pid_t child = fork();
        if (child == 0) {
            takeWalk(walk, drawings);
            std::exit(EXIT_SUCCESS);
        }
        running.emplace(child, walk);
    }
    while (!running.empty()) awaitOne();
    return findings;
}

// Faults found on the layouts of the day that a check was added, still to mend: a line each as the tour prints it,
// without the screens and the bracketed detail. They fail no walk, so that the check stands for every other screen
// at once. One that no longer shows on a route walked fails the tour until it is struck off, so that the list never
// holds a line that would hide the fault coming back.
constexpr const char* kKnownFaults = "tests/tour/known_faults.txt";

std::string knownForm(const std::string& fault) {
    return fault.substr(0, fault.find(" ["));
}

std::set<std::string> knownFaults() {
    std::set<std::string> known;
    std::ifstream file(kKnownFaults);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && !line.starts_with('#')) known.insert(line);
    }
    return known;
}

int run(const std::string& folder, size_t jobs, const std::set<std::string>& routes) {
    // What an earlier run judged says nothing of this one's.
    std::filesystem::remove_all(folder + "/.start");
    // Nor what it drew, as an earlier build may have drawn otherwise.
    const std::string drawn = folder + "/.drawings";
    std::filesystem::remove_all(drawn);
    std::filesystem::create_directories(drawn);
    KeptDrawings drawings(drawn);
    keepSvgDrawingsIn(&drawings);
    const auto start = std::chrono::steady_clock::now();
    std::vector<Walk> walks;
    // The larger screens' walks take longer, and go first, so that the last to end is a short one.
    int pass = 0;
    for (const PixelSize screen : kScreens | std::views::reverse) {
        for (const Route* route : Route::all()) {
            // The desktop tools are landscape: they see each screen turned.
            const PixelSize shape = route->settings.empty() ? screen : PixelSize{screen.height, screen.width};
            if (routes.empty() || routes.contains(route->name)) walks.push_back({route, shape, folder, pass});
        }
        ++pass;
    }
    Findings findings = takeWalks(walks, jobs, drawings);
    keepSvgDrawingsIn(nullptr);
    std::filesystem::remove_all(drawn);
    for (const std::string& row : findings.rows) {
        if (routes.empty() && !findings.seen.contains(row)) findings.faults[row + " is on no route"];
    }
    const std::set<std::string> known = knownFaults();
    std::set<std::string> stillThere;
    size_t fresh = 0;
    for (const auto& [fault, screens] : findings.faults) {
        if (known.contains(knownForm(fault))) {
            stillThere.insert(knownForm(fault));
            continue;
        }
        fmt::print("{} {}\n", fault, screens);
        ++fresh;
    }
    for (const std::string& fault : known) {
        const std::string route = fault.substr(0, fault.find(": "));
        const bool walked = routes.empty() || routes.contains(route);
        if (walked && !stillThere.contains(fault)) {
            fmt::print("no longer shows, strike it off {}: {}\n", kKnownFaults, fault);
            ++fresh;
        }
    }
    if (findings.screensJudged > 0) {
        fmt::print("{} stops drawn as the screen draws them, at most {} steps of a colour from their pictures ({})\n",
                   findings.screensJudged, findings.mostSteps, findings.farthest);
    }
    findings.printTimes(walks.size(), jobs, secondsSince(start));
    fmt::print("{} windows, {} faults, and {} known ones still to mend\n", findings.seen.size(), fresh,
               stillThere.size());
    return fresh == 0 && !walks.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace cloudstep

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: tour FOLDER JOBS [ROUTE...]\n");
        return EXIT_FAILURE;
    }
    return cloudstep::run(std::filesystem::absolute(argv[1]), std::max(std::atoi(argv[2]), 1), {argv + 3, argv + argc});
}
