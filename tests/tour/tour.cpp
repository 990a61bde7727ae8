#include "tour/tour.h"

#include "platform/files.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <set>

#include <fmt/format.h>

#include "engine/render/canvas.h"
#include "engine/scene/stage.h"
#include "engine/scene/touch.h"
#include "game/common/bubbles/bubble_windows.h"
#include "net/session.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/lifetime.h"
#include "platform/services.h"
#include "support/game/bubble_row.h"
#include "support/game/campaign_steps.h"
#include "support/game/gallery.h"
#include "support/game/layer_taps.h"
#include "support/game/package.h"
#include "support/screen/covering.h"
#include "support/screen/picture_ops.h"
#include "tour/battle_faults.h"
#include "ui/drive/screen_text.h"
#include "ui/frame.h"
#include "ui/node_picture.h"

namespace cloudstep {

namespace {

// A desktop tool writes beside its tables: it gets copies of them in the data folder, which is searched first.
void copyToolTables(Services&) {
    const std::string main = "res/db/battleConfig.json";
    files().write(files().dataDir() + main, files().read(main).value_or("{}"));
    files().addSearchPath(files().dataDir());
}

// Replies and loads have arrived by then.
constexpr double kFirstLook = 1;
// The longest that what moves in sight may still take to come to rest. What takes longer is the screen's own life, as
// the main screen's drifting boats are, and is not waited for.
constexpr double kLongestSettling = 3;
// What the end of an opening starts, such as the preview after the homeland's clouds, is waited for too, but a screen
// that keeps starting little motions of its own is not waited out.
constexpr int kSettlingRounds = 3;
constexpr double kFrame = 1.0 / 60;
// A pixel of a window's first frame this far from its picture, in steps of a colour, shows something else: a picture
// missing, or one drawn at another size, or moving, along its edges.
constexpr int kMissingSteps = 48;
// The share of the screen's pixels so far off that shows more than edges: a backdrop or a panel missing. A picture
// that the frame left out is told by the frame itself, whatever its size. The edges of the main screen's figure and its
// stage under a window opened over them come to 1.3 % of the pixels at 1080 x 2400.
constexpr double kMostOff = 0.05;
// Seconds of the wall clock past which a painting that a window's first frame waits for is taken for one that never
// ends, which would hold the screen for good.
constexpr double kLongestPainting = 60;

// Adds the wall clock's seconds from its making to its end to a total.
class PartTimer {
public:
    explicit PartTimer(double& total) : _total(total), _start(std::chrono::steady_clock::now()) {}
    ~PartTimer() { _total += std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }
    PartTimer(const PartTimer&) = delete;
    PartTimer& operator=(const PartTimer&) = delete;

private:
    double& _total;
    std::chrono::steady_clock::time_point _start;
};

// While it lives, pictures are drawn on another canvas than before.
class PicturesOn {
public:
    explicit PicturesOn(Canvas& canvas) : _before(pictureCanvas()) { service<PictureCanvas>().lend(&canvas); }
    ~PicturesOn() { service<PictureCanvas>().lend(&_before); }
    PicturesOn(const PicturesOn&) = delete;
    PicturesOn& operator=(const PicturesOn&) = delete;

private:
    Canvas& _before;
};

double timeLeftMovingIn(const Node& node) {
    if (!node.isVisible()) return 0;
    const double own = node.timeLeftMoving();
    double left = own <= kLongestSettling ? own : 0;
    for (const auto& child : node.ownedNodes()) left = std::max(left, timeLeftMovingIn(*child));
    return left;
}

}  // namespace

Tour::Tour(const DeviceProfile& device, std::string pictureFolder, double pictureScale,
           const std::vector<std::string>& settings, Canvas* pictures)
    : Game({.device = device,
            .settings = settings,
            .prepare =
                [tool = !settings.empty()](Services& machine) {
                    provideWritablePackage(machine);
                    if (tool) copyToolTables(machine);
                },
            .keepsRequests = false}),
      _pictureFolder(std::move(pictureFolder)),
      _pictureScale(pictureScale) {
    if (pictures) {
        service<PictureCanvas>().lend(pictures);
    } else {
        _pixels = std::make_unique<MirroredPictures>();
    }
}

Tour::~Tour() {
    if (!_pixels) service<PictureCanvas>().lend(nullptr);
}

void Tour::step() {
    Game::step();
    if (_pixels) _pixels->passMoment();
    _rest.look(service<Clock>().nowMs() / 1000.0);
    std::vector<std::string> fresh;
    for (const ViewBase* view : viewMgr().shownWindows()) {
        std::string name(view->getConfName());
        if (!_firstFramesJudged.insert(name).second) continue;
        if (_starting && _startJudgedElsewhere.contains(name)) continue;
        fresh.push_back(std::move(name));
    }
    if (!fresh.empty()) {
        const PartTimer timed(times["each window's first frame judged"]);
        inspectFirstFrame(fresh);
    }
    if (_starting && viewMgr().getEnterGameTag() && session().pendingCount() == 0) endTheStart();
}

void Tour::shareTheStart(std::string record) {
    _startRecord = std::move(record);
    const std::optional<std::string> judged = files().read(_startRecord);
    if (!judged) return;
    for (auto [at, end] = std::pair(size_t{0}, judged->find('\n')); end != std::string::npos;
         at = end + 1, end = judged->find('\n', at)) {
        _startJudgedElsewhere.insert(judged->substr(at, end - at));
    }
}

// The first walk to come into the game on a screen leaves the windows of its start for the others, unless another did.
void Tour::endTheStart() {
    _starting = false;
    if (_startRecord.empty() || !_startJudgedElsewhere.empty()) return;
    std::string judged;
    for (const std::string& name : _firstFramesJudged) judged += name + '\n';
    // Whole or not at all, and only the first.
    const std::string written = fmt::format("{}.{}", _startRecord, ::getpid());
    if (files().write(written, judged)) files().link(written, _startRecord);
    files().remove(written);
}

// As the shell draws a frame, but for the wall clock: one that is not shown for want of pictures still being painted is
// drawn again once the painter threads bring them, however long they take, the game's clock standing meanwhile as it
// would on a quicker machine: the second for which the screen keeps its last frame, counted on that clock, never runs
// out here, however loaded the machine. False when they did not come at all.
bool Tour::drawForScreen() {
    Canvas& canvas = pictureCanvas();
    while (!drawFrame(canvas, screenSize(), /*skipsRepeat=*/true) && canvas.leavesOut()) {
        if (!canvas.awaitLeftOut(kLongestPainting * 1000)) return false;
    }
    return true;
}

// The screen shows no frame that leaves out a picture still being painted: it keeps its last until the painter threads
// bring it. The first frame that it shows of a window shows what the picture of the same moment shows: no blank tile,
// no missing text and no black where the picture has the backdrop. Drawn from the pictures that it wants and from no
// other size, the frame is the picture, and the picture is drawn only when it stood one in.
void Tour::inspectFirstFrame(const std::vector<std::string>& windows) {
    if (!_pixels) return;
    const PixelSize screen = screenSize();
    Canvas& canvas = pictureCanvas();
    if (!drawForScreen()) {
        for (const std::string& window : windows) {
            reportFault(fmt::format("{}: a picture of its first frame is still being painted after {:.0f} s", window,
                                    kLongestPainting));
        }
        return;
    }
    // A picture that an earlier frame showed as a plain tile, the screen having given up waiting for it, is shown so
    // until it comes: such a frame is judged by what it shows.
    const bool leftOut = canvas.leavesOutAnew();
    if (!canvas.leavesOut() && !canvas.standsIn()) return;
    const Bitmap& first = _pixels->screen();
    Bitmap whole = captureFrame(canvas, screen);
    const Difference missing = differenceOf(first, whole, kMissingSteps);
    if (!leftOut && missing.pixels <= kMostOff * screen.width * screen.height)
        return _pixels->recycle(std::move(whole));
    const std::string name = fmt::format("{}.first_frame", windows.front());
    writePng(first, fmt::format("{}/{}.png", _pictureFolder, name));
    writePng(whole, fmt::format("{}/{}.whole.png", _pictureFolder, name));
    const Rect& at = missing.within;
    for (const std::string& window : windows) {
        reportFault(fmt::format(
            "{}: {} [{} px unlike its picture, within {:.0f}, {:.0f} .. {:.0f}, {:.0f} of {}x{}; {}.png]", window,
            leftOut ? "the screen showed its first frame without pictures still being painted"
                    : "its first frame shows it without some of what it draws",
            missing.pixels, at.minX(), at.minY(), at.maxX(), at.maxY(), screen.width, screen.height, name));
    }
}

void Tour::stop(std::string_view window, std::string_view variant, std::optional<double> seconds) {
    waitFor(window);
    if (seconds) {
        wait(*seconds);
    } else {
        wait(kFirstLook);
        settle();
    }
    const std::string name = variant.empty() ? std::string(window) : fmt::format("{}.{}", window, variant);
    inspect(dynamic_cast<const ViewBase&>(waitFor(window, 0)), name);
}

void Tour::settle() {
    const auto now = [] { return service<Clock>().nowMs() / 1000.0; };
    const double end = now() + kLongestSettling;
    for (int round = 0; round < kSettlingRounds; ++round) {
        const double left = std::min(timeLeftMovingIn(stage()), end - now());
        if (left < kFrame) break;
        wait(left);
    }
}

void Tour::inspect(const ViewBase& view, const std::string& name) {
    std::optional<PartTimer> timed(times["the layout's looks"]);
    std::vector<const Node*> together{&view};
    for (const ViewBase* other : viewMgr().shownWindows()) {
        note(*other);
        if (view.row()->wtype == VC::SYSTEM && other->row()->wtype == VC::NEED) together.push_back(other);
    }
    for (const std::string& fault : layoutFaults(together, isUnitOffStage)) {
        reportFault(fmt::format("{}: {}", name, fault));
    }
    for (const std::string& fault : battleFaults()) reportFault(fmt::format("{}: {}", name, fault));
    // The layers over the full screen on top: bubbles come only in the game, and rest above whichever it is. The
    // gallery is the tour's own stage for the shared widgets, which no player sees: no bubble ever comes over it, so
    // its home says nothing of a player's screen and a row there is not looked for. The widgets it shows are looked
    // at on the windows of the game that hold them.
    if (view.row()->wtype == VC::SYSTEM && viewMgr().topSystemName() == view.getUiName()) {
        for (const std::string& fault : layerTapFaults(together)) reportFault(fmt::format("{}: {}", name, fault));
        for (const std::string& fault : chatButtonFaults(together)) reportFault(fmt::format("{}: {}", name, fault));
        if (viewMgr().getEnterGameTag() && view.getUiName() != sys_gallery.name) {
            for (const std::string& fault : bubbleRowFaults()) reportFault(fmt::format("{}: {}", name, fault));
            checkBubbleHome(view.getUiName(), name);
        }
    }

    // Before the picture, and at the size of the screen from the same cards, which a smaller picture may make anew.
    std::optional<Bitmap> whole;
    if (_pixels) {
        timed.emplace(times["the frame drawn at rest"]);
        drawScreenAtRest();
        timed.emplace(times["the picture drawn at the screen's size"]);
        if (_pictureScale != 1) whole = picture(1);
    }
    timed.emplace(times["the picture taken and looked at"]);
    Bitmap shot;
    std::optional<PicturesOn> smaller;
    if (Canvas* canvas = smallerPictures()) smaller.emplace(*canvas);
    const PictureFaults look = lookAtPicture(
        together, [&] { shot = picture(_pictureScale); }, _pixels.get());
    smaller.reset();
    if (look.covering) reportFault(fmt::format("{}: {}", name, *look.covering));
    for (const std::string& fault : look.hiddenTexts) reportFault(fmt::format("{}: {}", name, fault));
    for (const std::string& fault : look.hiddenItems) reportFault(fmt::format("{}: {}", name, fault));
    timed.emplace(times["the picture written"]);
    _pictureWriter.write(shot, fmt::format("{}/{}.png", _pictureFolder, name));
    pictures.push_back(name);
    timed.reset();
    if (pictureTaken) pictureTaken(shot);
    timed.emplace(times["the screen's frame compared"]);
    if (!_pixels) return;
    judgeScreen(name, whole ? *whole : shot);
    // A picture drawn again as it was at the same moment gives what the first gave: no check reads anything new.
    if (const int again = _pixels->takePicturesDrawnAgain()) {
        reportFault(fmt::format("{}: a picture was drawn again just as the one before it at the same moment [{} times]",
                                name, again));
    }
    if (whole) _pixels->recycle(std::move(*whole));
    _pixels->recycle(std::move(shot));
}

// As the shell draws at rest: a frame once the painter threads have brought what it shows, and the next, which repeats
// it and is not drawn, the screen keeping what the first showed.
void Tour::drawScreenAtRest() {
    const PixelSize window = screenSize();
    Canvas& canvas = pictureCanvas();
    sketchFrame(canvas, window, /*patient=*/true);
    drawForScreen();
    drawForScreen();
    // Read back now, which is when the frame is rasterized too, rather than at the next frame drawn.
    _pixels->screen();
}

// The picture is drawn whole, while the frame that the screen shows goes through the covers, the nearest texel and
// the skipping of repeats: at the size of the screen, the two show the same to a step of a colour.
void Tour::judgeScreen(const std::string& stop, const Bitmap& whole) {
    const PixelSize window = screenSize();
    const Bitmap& screen = _pixels->screen();
    const Difference apart = differenceOf(screen, whole, 1);
    screenSteps.emplace_back(stop, apart.mostSteps);
    if (apart.pixels == 0) return;
    writePng(screen, fmt::format("{}/{}.screen.png", _pictureFolder, stop));
    if (_pictureScale != 1) writePng(whole, fmt::format("{}/{}.whole.png", _pictureFolder, stop));
    const Rect& at = apart.within;
    reportFault(
        fmt::format("{}: the screen shows otherwise than the picture [{} px by up to {} steps of a colour, "
                    "within {:.0f}, {:.0f} .. {:.0f}, {:.0f} of {}x{}; {}.screen.png]",
                    stop, apart.pixels, apart.mostSteps, at.minX(), at.minY(), at.maxX(), at.maxY(), window.width,
                    window.height, stop));
}

// A screen gives bubbles one home, whichever of its tabs or states it shows: a row that moved as the player turned a
// tab would leave his taps and his reading to chance.
void Tour::checkBubbleHome(const std::string& window, const std::string& stop) {
    constexpr float kTolerance = 1;
    const std::optional<Vec2> home = bubbleHome();
    if (!home) return;
    const auto [first, isNew] = _bubbleHomes.try_emplace(window, stop, *home);
    if (isNew) return;
    const Vec2 by = *home - first->second.second;
    if (std::abs(by.x) <= kTolerance && std::abs(by.y) <= kTolerance) return;
    reportFault(
        fmt::format("{}: the bubbles' home is not where it is at another state of the screen [{:+.0f}, {:+.0f} "
                    "from where it is at {}]",
                    stop, by.x, by.y, first->second.first));
}

void Tour::leave(std::string_view window) {
    const ViewBase* view = viewMgr().findShowPopUI(window);
    if (!view) return step();
    const std::string name = view->getUiName();
    expect(name);
    if (!leaveByDoubleTap(name)) viewMgr().closeUI(name);
    step();
}

void Tour::watchBattleUntil(std::string_view target, double seconds) {
    watchBattleFor([&] { return isShown(target); }, seconds);
    waitFor(target, 0);
}

void Tour::watchBattle(double seconds) {
    watchBattleFor([] { return false; }, seconds);
}

void Tour::watchBattleUnderFullRow(std::string_view variant, double middle) {
    raiseFullBubbleRow();
    waitPastStories(*this, "sys_battle");
    constexpr double kStart = 2;
    watchBattle(kStart);
    stop("sys_battle", fmt::format("{} start", variant), 0);
    watchBattle(middle - kStart);
    stop("sys_battle", variant, 0);
    viewMgr().closePermanentView(pop_guild_red_pao.name);
}

bool Tour::watchBattleFor(const std::function<bool()>& until, double seconds) {
    std::set<std::string> reported;
    const auto clockSeconds = [] { return service<Clock>().nowMs() / 1000.0; };
    const double start = clockSeconds();
    return waitUntil(
        [&] {
            std::string shot;
            std::vector<std::string> faults = battleFaults();
            for (std::string& fault : bubbleRowOverUnits()) faults.push_back(std::move(fault));
            for (const std::string& fault : faults) {
                if (!reported.insert(fault).second) continue;
                if (shot.empty()) {
                    shot = fmt::format("battle_fault.{}", ++_faultPictures);
                    writePng(smallPicture(), fmt::format("{}/{}.png", _pictureFolder, shot));
                }
                reportFault(fmt::format("battle at {:.1f} s: {} ({}.png)", clockSeconds() - start, fault, shot));
            }
            return until();
        },
        seconds);
}

// As a hurried player leaves: the second tap ends with the window that the first one closed. Whatever it would reach
// is told in the fault; the screen beneath may well change by itself meanwhile, as the main screen's power rise does.
bool Tour::leaveByDoubleTap(const std::string& window) {
    // Rows of a list may each have a btnClose of their own, and the window's close button another name.
    const std::vector<Node*> buttons = findAll(window + "/btnClose");
    if (buttons.size() != 1) return false;
    const Node* button = buttons.front();
    const Vec2 point = button->getWorldBox().center();
    const std::vector<Node*> targets = stage().touchTargetsAt(point);
    if (targets.empty() || !targets.front()->isWithin(*button)) return false;
    const size_t shownBefore = viewMgr().shownWindows().size();
    stage().beginTouch(point);
    step();
    stage().endTouch(point);
    step();
    if (viewMgr().findShowPopUI(window)) {
        // A close button that a player taps closes its window, perhaps after its closing animation or through a
        // window of its own that asks first; one that does neither is dead.
        if (waitUntil([&] { return !viewMgr().findShowPopUI(window); }, 1)) return true;
        if (viewMgr().shownWindows().size() <= shownBefore) {
            reportFault(fmt::format("a tap on {}/btnClose left the window open:{}", window, describeScreen()));
        }
        return false;
    }
    wait(0.1);
    Owner watching;
    std::vector<std::string> reached;
    stage().addTouchObserver(watching.guard([&reached](const Touch& touch) {
        if (touch.phase != TouchPhase::Began) return;
        for (const Node* node : stage().touchTargetsAt(touch.position)) {
            reached.push_back(fmt::format("{}/{}", viewMgr().getViewNameByChild(*node), node->getName()));
        }
    }));
    stage().beginTouch(point);
    step();
    stage().endTouch(point);
    wait(0.5);
    if (!reached.empty()) {
        reportFault(fmt::format("the second tap on {}/btnClose reached what lay beneath ({}):{}", window,
                                fmt::join(reached, ", "), describeScreen()));
    }
    return true;
}

Bitmap Tour::smallPicture() {
    std::optional<PicturesOn> smaller;
    if (Canvas* canvas = smallerPictures()) smaller.emplace(*canvas);
    return picture(_pictureScale);
}

// Drawn where the screen's frames are, they would paint their pictures again and again at their own density, each
// time taking the room of the screen's at the other, and stand in for those on the screen's first frames.
Canvas* Tour::smallerPictures() {
    return _pixels && _pictureScale != 1 ? &_pixels->otherSizes() : nullptr;
}

void Tour::note(const Node& node) {
    if (!node.isVisible()) return;
    if (const auto* view = dynamic_cast<const ViewBase*>(&node)) seen.emplace_back(view->getConfName());
    for (const auto& child : node.ownedNodes()) note(*child);
}

Route::Route(const char* name, void (*walk)(Tour&), std::vector<std::string> settings)
    : name(name), walk(walk), settings(std::move(settings)) {
    all().push_back(this);
}

std::vector<const Route*>& Route::all() {
    static std::vector<const Route*> routes;
    return routes;
}

}  // namespace cloudstep
