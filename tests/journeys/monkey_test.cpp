// Each test prints the command that replays it. These settings make another or a longer run:
//     MONKEY_SEED, MONKEY_ACTIONS   the seed (which also picks the device) and the length of each play, which
//                                   ctest gives the time in proportion
//     MONKEY_VERBOSE=1              prints every action, and at the end what was reached and what was not
//     MONKEY_REACH=FILE             writes there, after each test, each window with how often it was the topmost in
//                                   all the tests run so far
// A run that is stuck leaves a picture in build/.
#include "support/game/monkey.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <set>
#include <thread>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/widgets/widget.h"
#include "game/base/windows/chat_windows.h"
#include "game/stores/open/open_config.h"
#include "game/stores/role/role_config.h"
#include "net/message_map.h"
#include "net/session.h"
#include "pb/game.h"
#include "standin/features/guild.h"
#include "standin/features/role.h"
#include "support/game/package.h"
#include "support/unit/faults.h"
#include "ui/display.h"
#include "ui/frame.h"
#include "ui/node_picture.h"
#include "ui/view_conf.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kActionsBetweenHomecomings = 400;

int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

// Each window, with how often it was the topmost.
using Reach = std::map<std::string, int, std::less<>>;

// The windows that a player can reach, as the rows of the view table name them.
std::vector<std::string> windowNames() {
    std::vector<std::string> names;
    for (const auto& [name, row] : viewConf().rows()) {
        if (row.wtype != VC::UNIT) names.emplace_back(name);
    }
    return names;
}

// A line for each window: how often it was the topmost, or that it was missed.
std::string reachText(const Reach& reach, const std::vector<std::string>& windows) {
    std::string text;
    for (const std::string& name : windows) {
        const auto seen = reach.find(name);
        text += fmt::format("window {} {}\n", name, seen == reach.end() ? "missed" : std::to_string(seen->second));
    }
    return text;
}

// Adds a play's reach to the run's and writes the run's to the file, so that it holds what every play of the run
// reached, not only the last.
void keepReach(Reach& run, const Reach& play, const std::vector<std::string>& windows, const std::string& file) {
    for (const auto& [name, count] : play) run[name] += count;
    std::ofstream(file) << reachText(run, windows);
}

void printReach(Game& game, const Monkey& monkey, int actions, bool inDetail) {
    const std::vector<std::string> windows = windowNames();
    if (inDetail) fmt::print(stderr, "{}", reachText(monkey.windowsSeen(), windows));
    if (const char* file = std::getenv("MONKEY_REACH")) {
        static Reach run;
        keepReach(run, monkey.windowsSeen(), windows, file);
    }
    int kinds = 0;
    int kindsSent = 0;
    size_t requests = 0;
    for (const MessageRecord& record : messageRecords()) {
        if (record.type != PROTO_TYPE::C2S) continue;
        const size_t count = game.server().count({record.id, record.fullname});
        ++kinds;
        kindsSent += count > 0;
        requests += count;
        if (inDetail) fmt::print(stderr, "request {} {}\n", record.fullname, count);
    }
    fmt::print(
        stderr,
        "after {} actions reached {} of {} windows; sent {} requests of {} of {} kinds; compared the counts {} times; "
        "digest {}\n",
        actions, monkey.windowsSeen().size(), windows.size(), requests, kindsSent, kinds, monkey.countsCompared(),
        monkey.digest());
}

// A phone cannot skip the prologue, and with little memory the client destroys windows that it would else hide.
DeviceProfile deviceFor(int seed) {
    if (seed % 3 == 2) return {.platform = Platform::Android, .frameWidth = 1080, .frameHeight = 2340};
    return {.memoryKiB = seed % 3 == 0 ? 512 << 10 : 8 << 20};
}

constexpr int kNoLevelAnnounced = 100;

// The veteran's usual level leaves a few systems shut, which the random player must reach too.
void openEverySystem(Game& game, const std::string& account) {
    int level = 0;
    for (const SystemOpenRow& row : config<SystemOpenRow>()) {
        if (row.openLv < kNoLevelAnnounced) level = std::max(level, row.openLv.value_or(0));
    }
    // Each row but the top one says what passing its level takes.
    int top = 0;
    for (const ExpRow& row : config<ExpRow>()) top = std::max(top, row.id);
    standin::Player& role = game.server().player(account);
    game.server().run([&] { standin::raiseLevelTo(role, std::min(level, top)); });
}

struct Played {
    size_t windows = 0;
    std::string digest;
};

// `standing` changes the role on the server before its first login; `beforeHttpCall` runs as the stand-in takes in
// each HTTP call.
Played play(const std::string& account, int usualActions, const std::vector<std::string>& settings = {},
            const std::function<void(standin::Player&)>& standing = {},
            const std::function<void()>& beforeHttpCall = {}) {
    const int seed = setting("MONKEY_SEED", 1);
    const int actions = setting("MONKEY_ACTIONS", usualActions);
    const bool verbose = setting("MONKEY_VERBOSE", 0);
    const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string replay = fmt::format("MONKEY_SEED={} MONKEY_ACTIONS={} ./dev test {}", seed, actions, test);
    // Printed first, so that a crash has it too.
    fmt::print(stderr, "{}\n", replay);
    SCOPED_TRACE(replay);

    ExpectedFaults faults;
    Game game({.device = deviceFor(seed),
               .settings = settings,
               .prepare = provideWritablePackage,
               .keepsRequests = false,
               .beforeHttpCall = beforeHttpCall});
    if (account.starts_with("veteran")) openEverySystem(game, account);
    if (standing) {
        standin::Player& role = game.server().player(account);
        game.server().run([&] { standing(role); });
    }
    Monkey monkey(game, account, seed);
    monkey.setVerbose(verbose);
    std::set<std::string> reported;
    int played = 0;
    for (int action = 1; action <= actions; ++action) {
        played = action;
        monkey.act();
        const bool homecoming = action % kActionsBetweenHomecomings == 0 || action == actions || monkey.seemsStuck();
        if (homecoming && !monkey.goHome()) {
            game.shot(fmt::format("build/stuck_{}_{}.png", account, seed));
            ADD_FAILURE() << "stuck after action " << action << ":" << game.describeScreen() << monkey.trail();
            break;
        }
        if (const std::vector<std::string> differences = monkey.countsThatDiffer(); !differences.empty()) {
            ADD_FAILURE() << "after action " << action << " the counts differ:\n  "
                          << fmt::format("{}", fmt::join(differences, "\n  ")) << monkey.trail();
            break;
        }
        for (const std::string& fault : std::exchange(faults.texts, {})) {
            if (reported.insert(fault).second) ADD_FAILURE() << "action " << action << ": " << fault << monkey.trail();
        }
    }
    printReach(game, monkey, played, verbose);
    return {monkey.windowsSeen().size(), monkey.digest()};
}

// The file that MONKEY_REACH names keeps what the earlier plays of the run reached, as `./dev test monkey` runs
// several.
TEST(Monkey, TheReachFileHoldsEveryPlayOfTheRun) {
    const std::string file = testing::TempDir() + "monkey_reach.txt";
    const std::vector<std::string> windows{"pop_bag_item_use", "sys_bag_view", "sys_chengxian_main", "sys_main"};
    Reach run;
    keepReach(run, {{"sys_bag_view", 2}, {"pop_bag_item_use", 1}}, windows, file);
    keepReach(run, {{"sys_bag_view", 1}, {"sys_main", 5}}, windows, file);
    std::ifstream written(file);
    std::set<std::string> lines;
    for (std::string line; std::getline(written, line);) lines.insert(line);
    for (const char* line : {"window sys_bag_view 3", "window pop_bag_item_use 1", "window sys_main 5",
                             "window sys_chengxian_main missed"}) {
        EXPECT_TRUE(lines.contains(line)) << line;
    }
    std::remove(file.c_str());
}

// Draws each frame as the shell does once it is asked to, and tells the harness which of them the screen showed.
class DrawnGame : public Game {
public:
    using Game::Game;
    bool draws = false;

protected:
    bool showsFrame() override {
        if (!draws) return true;
        Canvas& canvas = pictureCanvas();
        const DeviceProfile& device = service<DeviceProfile>();
        drawFrame(canvas, {device.frameWidth, device.frameHeight}, /*skipsRepeat=*/true);
        return !canvas.pictureWait().holding;
    }
};

// A picture that another thread paints once the test lets it: the screen keeps its last frame meanwhile.
struct LatePicture {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();

    ~LatePicture() { letGo(); }
    void letGo() {
        if (released.wait_for(std::chrono::seconds(0)) != std::future_status::ready) release.set_value();
    }
    void putOn(Node& node) {
        const auto painter = [released = released](float) {
            released.wait();
            return Bitmap(20, 20, {63, 163, 138, 255});
        };
        auto& picture = node.add<Sprite>(
            wholeFrame(std::make_shared<Texture>(Size(20, 20), false, painter, Texture::Painting::AnyThread)));
        picture.setPosition(display().center());
        picture.setScale(5);
    }
};

// Random play aims each touch at what the screen shows as the touch begins. A popup that a frame shown held before a
// touch closed it is the touch's to close, whatever opened it and however long ago; one that no frame shown held
// before the touch began is reported, whatever touch, request or flourish came before it.
TEST(Monkey, APopupThatATouchClosesBeforeTheScreenShowedItIsReported) {
    constexpr PixelSize kScreen{360, 640};
    enum class Opens { ByItself, AsATouchBegins };
    enum class Before { Nothing, AnUnrelatedTap, ARequest, AFlourish };
    enum class Screen { Shows, Holds, HoldsThenShows };
    struct Case {
        const char* play;
        Opens opens;
        // What comes a moment before the popup opens: a tap beside it, maybe sending a request or beginning a flourish
        // that takes touches, which go on past the tap that closes it.
        Before before;
        // What the screen shows from the popup's opening to the tap beside it that closes it, half a second later.
        Screen screen;
        bool reported;
    };
    const Case cases[] = {
        {"a push's, shown a while", Opens::ByItself, Before::Nothing, Screen::Shows, false},
        {"a touch's, opened as it began", Opens::AsATouchBegins, Before::Nothing, Screen::Shows, false},
        {"a push's, shown at last", Opens::ByItself, Before::Nothing, Screen::HoldsThenShows, false},
        {"a push's, never shown", Opens::ByItself, Before::Nothing, Screen::Holds, true},
        {"a push's, never shown, just after a tap", Opens::ByItself, Before::AnUnrelatedTap, Screen::Holds, true},
        {"a push's, never shown, while a request waits", Opens::ByItself, Before::ARequest, Screen::Holds, true},
        {"a push's, never shown, during a flourish", Opens::ByItself, Before::AFlourish, Screen::Holds, true},
    };
    for (const Case& play : cases) {
        SCOPED_TRACE(play.play);
        DrawnGame game({.device = {.frameWidth = kScreen.width, .frameHeight = kScreen.height},
                        .prepare = provideWritablePackage});
        game.enter("veteran");
        Monkey monkey(game, "veteran", 1);
        // As the monkey taps: down for a frame, then a few frames' pause.
        const auto tap = [&](Vec2 point) {
            stage().beginTouch(point);
            game.step();
            stage().endTouch(point);
            for (int frame = 0; frame < 4; ++frame) game.step();
        };
        const Vec2 beside(display().cx, 60);
        LatePicture late;
        if (play.screen != Screen::Shows) {
            // The screen shows the main screen whole before the popup opens.
            game.draws = true;
            sketchFrame(pictureCanvas(), kScreen, /*patient=*/true);
        }
        game.wait(1);
        ASSERT_FALSE(pictureCanvas().pictureWait().holding);
        const ExpectedFaults faults;
        const auto open = [&] {
            ViewBase* popup = viewMgr().showUI(pop_chat_set);
            if (play.screen != Screen::Shows) late.putOn(*popup);
        };
        if (play.opens == Opens::AsATouchBegins) {
            // As a cell of goods that has none opens where to find them.
            auto& cell = viewMgr().getEffectLayer().add<Widget>();
            cell.setContentSize({200, 200});
            cell.setPosition(display().center());
            cell.setTouchEnabled(true);
            cell.onTouch(cell.guard([&](const TouchEvent& touch) {
                if (touch.began()) open();
            }));
            tap(display().center());
        } else {
            if (play.before != Before::Nothing) tap(display().center());
            if (play.before == Before::ARequest) {
                game.server().delay(M_Game::viewShow, 3);
                session().request(M_Game::viewShow, {.name = "sys_main"}, {}, {}, Spinner::Hidden);
            }
            if (play.before == Before::AFlourish) {
                auto& flourish = viewMgr().getEffectLayer().add<Widget>();
                flourish.setContentSize({200, 200});
                flourish.setPosition(display().center());
                flourish.setTouchEnabled(true);
            }
            // Within the frames that the tap's answer would take, or a second on.
            viewMgr().getViewLayer().callAfter(play.before == Before::AnUnrelatedTap ? 0.1 : 1, open);
        }
        // Not waited for by a step: the monkey has no steps.
        ASSERT_TRUE(game.waitUntil([] { return viewMgr().findShowPopUI("pop_chat_set") != nullptr; }, 3));
        // Past the moment in which its mask takes no tap.
        game.wait(play.screen == Screen::Shows ? 1 : 0.5);
        if (play.screen == Screen::HoldsThenShows) {
            ASSERT_TRUE(pictureCanvas().pictureWait().holding);
            late.letGo();
            ASSERT_TRUE(pictureCanvas().awaitLeftOut(10'000));
            game.step();
        }
        EXPECT_EQ(pictureCanvas().pictureWait().holding, play.screen == Screen::Holds);
        tap(beside);
        EXPECT_FALSE(game.isShown("pop_chat_set")) << game.describeScreen();
        EXPECT_EQ(faults.mention("pop_chat_set was closed by a touch that began before the screen showed it"),
                  play.reported)
            << fmt::format("{}", fmt::join(faults.texts, "\n"));
    }
}

// The least numbers of windows only show that the monkey has got in and about.
TEST(Monkey, MonkeyAsVeteran) {
    EXPECT_GT(play("veteran", 1200).windows, 30u);
}

// The alliance's chief reaches what only those who hold a post may do, and the applications that wait.
TEST(Monkey, MonkeyAsChief) {
    EXPECT_GT(play("veteran", 1200, {}, standin::takeOverAlliance).windows, 30u);
}

TEST(Monkey, MonkeyAsNewcomer) {
    EXPECT_GT(play("newcomer", 400).windows, 12u);
}

TEST(Monkey, MonkeyInTheTutorial) {
    EXPECT_GT(play("pupil", 400, {"ISOPEN_GUIDE=true"}).windows, 12u);
}

// A loopback of this thread's own, and of the threads that it starts meanwhile, which carries 4 Mbit/s in packets of
// 1500 bytes: as on a busy machine, the system carries what one side sent when it finds the time, which may be after
// the other side has looked. Not every machine lets a test make one.
class SlowLoopback {
public:
    SlowLoopback() : _home(open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC)) {
        _made = _home >= 0 && unshare(CLONE_NEWNET) == 0 &&
                std::system(
                    "ip link set lo mtu 1500 up && tc qdisc add dev lo root tbf rate 4mbit burst 4kb "
                    "latency 1s >/dev/null 2>&1") == 0;
    }
    ~SlowLoopback() {
        if (_home < 0) return;
        setns(_home, CLONE_NEWNET);
        close(_home);
    }
    SlowLoopback(const SlowLoopback&) = delete;
    SlowLoopback& operator=(const SlowLoopback&) = delete;

    bool made() const { return _made; }

    // Holds a thread up for up to 5 ms, a different while each time.
    static void holdUp() {
        thread_local std::minstd_rand draws(std::hash<std::thread::id>{}(std::this_thread::get_id()));
        std::this_thread::sleep_for(std::chrono::microseconds(draws() % 5000));
    }

private:
    int _home;
    bool _made = false;
};

// A seed replays its run however busy the machine is: played again over a slow loopback, with the stand-in held up a
// while as it takes in each HTTP call, it does the same.
TEST(Monkey, MonkeyReplaysItsRun) {
    const Played calm = play("veteran", 300, {}, standin::takeOverAlliance);
    const SlowLoopback loopback;
    if (!loopback.made()) GTEST_SKIP() << "this machine lets no test make a network of its own";
    const Played busy = play("veteran", 300, {}, standin::takeOverAlliance, [] { SlowLoopback::holdUp(); });
    EXPECT_EQ(busy.digest, calm.digest);
    EXPECT_EQ(busy.windows, calm.windows);
}

}  // namespace
}  // namespace cloudstep
