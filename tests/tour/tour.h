// The tour opens every window with believable data, takes its picture and looks for what a player would frown at.
// A feature's stops are one file, tests/tour/<name>_tour.cpp:
//
//     TOUR(bag) {
//         tour.enter("veteran");
//         tour.tap("win_botton/btnBag");
//         tour.stop(sys_bag_view);
//         tour.visit(pop_bag_item_use, {.goodsId = potion});
//     }
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/png_writer.h"
#include "support/game/game.h"
#include "support/screen/mirrored_pictures.h"
#include "tour/rest_watch.h"

namespace cloudstep {

class Tour : public Game {
public:
    // `settings` as with --set; a route that starts a desktop tool gives its flag. Given `pictures`, the client draws
    // its pictures there, as on the shell's canvas, and the looks that read what a texture holds are not taken: a
    // measure of the client counts no copy of the tour's own and no second graphics context.
    Tour(const DeviceProfile& device, std::string pictureFolder, double pictureScale,
         const std::vector<std::string>& settings = {}, Canvas* pictures = nullptr);
    ~Tour() override;

    // Each frame, and the first frame that shows each window judged as the screen would show it.
    void step() override;
    // The windows of the start, up to the game with nothing pending, are the same on every walk of a screen: the first
    // walk to judge their first frames names them in `record`, and a walk that finds them named there leaves them.
    void shareTheStart(std::string record);

    // Waits for the window, lets it settle, and inspects it. A `variant` tells the pictures of one window apart. Given
    // `seconds`, the picture is taken that long after the window is shown, as a moment in the middle of a motion.
    void stop(std::string_view window, std::string_view variant = {}, std::optional<double> seconds = {});
    // Lets what moves in sight come to rest, as a window's opening and the clouds of the main screen's do. What
    // repeats for ever, or would take longer than a few seconds, is the screen's own life and is left out.
    void settle();

    // Opens the window, stops at it and closes it again.
    template <class Args>
    void visit(const Window<Args>& window, const ArgsOf<Args>& args = {}, std::string_view variant = {}) {
        viewMgr().showUI(window, args);
        stop(window, variant);
        leave(window);
        openers.emplace_back(window.name, [window, args] { viewMgr().showUI(window, args); });
    }
    void leave(std::string_view window);
    // Plays on until the target is shown, looking at the battle field on every frame on the way, and reports each
    // fault once, as a stop would.
    void watchBattleUntil(std::string_view target, double seconds = kPatience);
    // The same, for a while.
    void watchBattle(double seconds);
    // Watches the battle that has just begun as a player who holds every bubble sees it: a full row raised, a stop
    // at its start and one in its middle, `middle` seconds in. The row goes again after, so that the windows that
    // follow are seen as usual.
    void watchBattleUnderFullRow(std::string_view variant, double middle = 7);

    // The windows and embedded parts that were in sight at a stop, and the names of the pictures in their order.
    std::vector<std::string> seen;
    std::vector<std::string> pictures;
    // Of each stop, how far the screen's frame was from its picture, in steps of a colour.
    std::vector<std::pair<std::string, int>> screenSteps;
    // Hears each picture of a stop as it is written.
    std::function<void(const Bitmap&)> pictureTaken;
    // How each visited window is opened again.
    std::vector<std::pair<std::string, std::function<void()>>> openers;
    // Where the walk's time went: seconds of the wall clock spent on each of the looks, by what it does.
    std::map<std::string, double> times;

protected:
    // What is done at a stop: looks for faults and takes the picture.
    virtual void inspect(const ViewBase& view, const std::string& name);
    // What is done at the first frame that shows the windows: looks for pictures missing from it.
    virtual void inspectFirstFrame(const std::vector<std::string>& windows);

private:
    void note(const Node& node);
    void endTheStart();
    bool drawForScreen();
    void drawScreenAtRest();
    void judgeScreen(const std::string& stop, const Bitmap& whole);
    PixelSize screenSize() const {
        const DeviceProfile& device = service<DeviceProfile>();
        return {device.frameWidth, device.frameHeight};
    }
    void checkBubbleHome(const std::string& window, const std::string& stop);
    // The tour's picture, at its size.
    Bitmap smallPicture();
    // Where the tour's pictures are drawn when they are smaller than the screen, or null where they are drawn with its
    // frames, at its size.
    Canvas* smallerPictures();
    bool watchBattleFor(const std::function<bool()>& until, double seconds);
    bool leaveByDoubleTap(const std::string& window);

    std::string _pictureFolder;
    double _pictureScale;
    // Null when the pictures are drawn on a canvas that was lent.
    std::unique_ptr<MirroredPictures> _pixels;
    int _faultPictures = 0;
    // Writes the pictures of the stops, which are all of a size.
    PngWriter _pictureWriter;
    RestWatch _rest;
    // The windows whose first frame was judged, or left to the walk that judged the start.
    std::set<std::string, std::less<>> _firstFramesJudged;
    bool _starting = true;
    std::string _startRecord;
    std::set<std::string, std::less<>> _startJudgedElsewhere;
    // Where bubbles landed on each full screen, and at which of its stops that was first seen.
    std::map<std::string, std::pair<std::string, Vec2>, std::less<>> _bubbleHomes;
};

struct Route {
    Route(const char* name, void (*walk)(Tour&), std::vector<std::string> settings = {});

    static std::vector<const Route*>& all();

    const char* name;
    void (*walk)(Tour&);
    // A route with settings starts a desktop tool, which is landscape.
    std::vector<std::string> settings;
};

#define TOUR(name)                                        \
    static void walk_##name(Tour& tour);                  \
    static const Route route_##name{#name, &walk_##name}; \
    static void walk_##name(Tour& tour)

// A route that starts the client with these settings, as a desktop tool's flag.
#define TOOL_TOUR(name, ...)                                             \
    static void walk_##name(Tour& tour);                                 \
    static const Route route_##name{#name, &walk_##name, {__VA_ARGS__}}; \
    static void walk_##name(Tour& tour)

}  // namespace cloudstep
