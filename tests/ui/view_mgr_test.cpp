/*
 * Opens, stacks, closes and looks up windows through viewMgr and checks what the player would see.
 * The probe windows write their life into one shared Diary, which the tests read back in order, so
 * a late callback shows up as an extra line. ProbeScreen defines the layouts and registers the
 * windows' rows, so it has to exist before a window is opened. The tests then tap, wait or send
 * data, and some lend a badge source before the first window opens.
 */
#include <gmock/gmock.h>

#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "runtime/logger.h"
#include "support/screen/screen.h"
#include "support/unit/faults.h"
#include "ui/badges.h"
#include "ui/components/request_view.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

using testing::ElementsAre;

// What the windows of a test have been through.
struct Diary {
    std::vector<std::string> lines;
    Event<> changed;
};

struct ProbeArgs {
    std::string label;
    // The window that its work button opens, in place of starting its work.
    std::string opens;
    // Closes from within initWidget, before showUI has returned.
    bool closesItself = false;
    // Looks up a widget that the layout lacks, which throws out of showUI.
    bool broken = false;
};
struct Rename {
    std::string label;
};

constexpr Window<ProbeArgs> sys_first{"sys_first"};
constexpr Window<ProbeArgs> sys_second{"sys_second"};
constexpr Window<ProbeArgs> sys_kept{"sys_kept"};
constexpr Window<ProbeArgs> pop_note{"pop_note"};
constexpr Window<ProbeArgs> unit_part{"unit_part"};
// Looks up the widget that its label names.
constexpr Window<ProbeArgs> sys_find{"sys_find"};
// Their rows are written beside their classes.
constexpr Window<ProbeArgs> pop_declared{"pop_declared"};
constexpr Window<> unit_drawn{"unit_drawn"};
// Keeps its widgets as members.
constexpr Window<ProbeArgs> sys_keeper{"sys_keeper"};
constexpr Window<ProbeArgs> sys_lacking{"sys_lacking"};

// A window whose behaviour is set by its args. onUpdate takes the Rename sent through updateData,
// and the work button either opens another window or calls startWork. Closing itself and the
// failing lookup come last in the set-up, so they hit a window that already has its handlers.
class Probe : public View<ProbeArgs> {
    void initWidget() override {
        text("txtLabel").setString(args().label);
        onUpdate<Rename>([this](const Rename& rename) { text("txtLabel").setString(rename.label); });
        onClick("btnWork", [this] { args().opens.empty() ? startWork() : void(viewMgr().showUI(args().opens)); });
        if (args().closesItself) close();
        if (args().broken) text("txtAbsent");
    }
    void onEnter() override { note("enter"); }
    void destroy() override { note("destroy"); }

    // Starts three things that could outlast the window: a timer of one second, an effect with an
    // end callback, and a listener on a shared event. Each would leave a line in the diary if it
    // still answered after the close.
    void startWork() {
        timerAfter(1, [this] { note("timer"); });
        playWinTopEffect(1001, false, guard([this] { note("effect"); }));
        addModelEvent(service<Diary>().changed, [this] { note("event"); });
    }
    void note(std::string_view what) { service<Diary>().lines.push_back(fmt::format("{} {}", getUiName(), what)); }
};

// getUIChild gives null for a name or path that leads nowhere, so the result can be noted instead
// of thrown.
class Finder : public View<ProbeArgs> {
    void initWidget() override { service<Diary>().lines.push_back(getUIChild(args().label) ? "found" : "none"); }
};

class Keeper : public View<ProbeArgs> {
    void initWidget() override {
        Diary& diary = service<Diary>();
        for (const Weak<Widget>& found : {_colMain, _pnlCentre}) diary.lines.push_back(found->getName());
        diary.lines.push_back(_btnWork->getParent()->getName());
    }
    // Members are built in the order written, and each names the one before it as the place to
    // search, so the order must stay: colMain, then pnlCentre in it, then btnWork in that.
    Found<Widget> _colMain{this, "colMain"};
    Found<Widget> _pnlCentre{this, _colMain, "pnlCentre"};
    Found<Button> _btnWork{this, _pnlCentre, "btnWork"};
};

class Lacking : public View<ProbeArgs> {
    void initWidget() override { service<Diary>().lines.push_back("set up"); }
    Found<Text> _txtAbsent{this, "txtAbsent"};
};

// The base depends on Args, so inherited members are reached through this. The message carries the
// name of the window being opened, which the bar shows.
template <class Args>
class Bar : public View<Args> {
    void initWidget() override {
        this->template onUpdate<HandelOpenUI>(
            [this](const HandelOpenUI& opened) { this->text("txtFor").setString(opened.confName); });
    }
};

}  // namespace

// Classes listed without a row get theirs from ProbeScreen; the two that bring one are registered
// by addDeclaredWindows.
VIEW_CLASS(sys_first, Probe)
VIEW_CLASS(sys_second, Probe)
VIEW_CLASS(sys_kept, Probe)
VIEW_CLASS(pop_note, Probe)
VIEW_CLASS(unit_part, Probe)
VIEW_CLASS(sys_find, Finder)
VIEW_CLASS(sys_keeper, Keeper)
VIEW_CLASS(sys_lacking, Lacking)
VIEW_CLASS(win_top, Bar<NoArgs>)
VIEW_CLASS(win_botton, Bar<HandelOpenUI>)
VIEW_CLASS(pop_declared, Probe, {.desc = "声明", .file = "probe", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(unit_drawn, View<>, {.file = VC::NO_FILE})

namespace {

class ProbeScreen : public Screen {
public:
    explicit ProbeScreen(const DeviceProfile& device = {}) : Screen(device) {
        layouts().define("probe", R"(<Panel><Column at="center"><Text name="txtLabel"/>
            <Button name="btnWork">做</Button><Button name="btnClose">关</Button></Column></Panel>)");
        layouts().define("bar", R"(<Panel name="pnlBar" size="720 100"><Text name="txtFor"/></Panel>)");
        // With nothing said, a system window gets both bars. TOP asks for the upper one alone, and
        // NO for none.
        addWindow<sys_first>({.file = "probe", .wtype = VC::SYSTEM});
        addWindow<sys_second>({.file = "probe", .wtype = VC::SYSTEM, .wneed = VC::TOP});
        // HIDE keeps the window when it is closed, so the next showUI brings back the same one.
        addWindow<sys_kept>({.file = "probe", .wtype = VC::SYSTEM, .ctype = VC::HIDE, .wneed = VC::NO});
        addWindow<pop_note>({.file = "probe", .wtype = VC::POPUP, .close = true});
        addWindow<unit_part>({.file = "probe"});
        layouts().define("find", R"(<Panel><Column name="colMain" at="center"><Panel name="pnlCentre" size="200 100">
            <Button name="btnWork" size="100 40">做</Button></Panel></Column></Panel>)");
        addWindow<sys_find>({.file = "find", .wtype = VC::SYSTEM, .wneed = VC::NO});
        addWindow<sys_keeper>({.file = "find", .wtype = VC::SYSTEM, .wneed = VC::NO});
        addWindow<sys_lacking>({.file = "find", .wtype = VC::SYSTEM, .wneed = VC::NO});
        addWindow<win_top>({.file = "bar", .wtype = VC::NEED, .ctype = VC::HIDE, .mask = false});
        addWindow<win_botton>({.file = "bar", .wtype = VC::NEED, .ctype = VC::HIDE, .mask = false});
    }

    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (const ViewBase* view : viewMgr().shownWindows()) names.push_back(view->getUiName());
        return names;
    }
};

TEST(ViewMgr, ScreensStackAndReturnWithTheirBars) {
    ProbeScreen screen;
    viewMgr().showUI(sys_first);
    EXPECT_THAT(screen.shown(), ElementsAre("sys_first", "win_top", "win_botton"));
    // The screen beneath is hidden until this one closes, and the bottom bar leaves because
    // sys_second does not ask for it.
    viewMgr().showUI(sys_second);
    EXPECT_THAT(screen.shown(), ElementsAre("sys_second", "win_top"));
    EXPECT_EQ(screen.textOf("win_top/txtFor"), "sys_second");

    screen.tap("sys_second/btnClose");
    EXPECT_THAT(screen.shown(), ElementsAre("sys_first", "win_top", "win_botton"));
    EXPECT_EQ(screen.textOf("win_botton/txtFor"), "sys_first");
    screen.tap("sys_first/btnClose");
    EXPECT_THAT(screen.shown(), ElementsAre());
}

// The two screens' close buttons lie on one spot. The second tap of a hurried double tap on the upper one goes
// nowhere, and so does a third; a deliberate tap after them closes the screen beneath.
TEST(ViewMgr, TheSecondTapOfADoubleTapThatClosedAScreenDoesNotReachTheOneBeneath) {
    ProbeScreen screen;
    viewMgr().showUI(sys_first);
    const Vec2 below = screen.find("sys_first/btnClose")->getWorldBox().center();
    viewMgr().showUI(sys_second);
    const Vec2 spot = screen.find("sys_second/btnClose")->getWorldBox().center();
    ASSERT_EQ(below, spot);

    screen.tapAt(spot, 2);
    EXPECT_THAT(screen.shown(), ElementsAre("sys_first", "win_top", "win_botton"));
    viewMgr().showUI(sys_second);
    screen.wait(0.3);
    screen.tapAt(spot, 3);
    EXPECT_THAT(screen.shown(), ElementsAre("sys_first", "win_top", "win_botton")) << "nor does a third";

    screen.wait(0.3);
    screen.tapAt(spot);
    EXPECT_THAT(screen.shown(), ElementsAre());
}

// The lower screen's button opens a popup whose own button lies on the same spot. The second tap of a hurried double
// tap goes nowhere, as the player has yet to see the popup; a deliberate tap after it works the popup's button.
TEST(ViewMgr, TheSecondTapOfADoubleTapThatOpenedAWindowDoesNotReachIt) {
    ProbeScreen screen;
    viewMgr().showUI(sys_kept, {.opens = "pop_note"});
    const Vec2 spot = screen.find("sys_kept/btnWork")->getWorldBox().center();
    screen.tapAt(spot, 2);
    ASSERT_THAT(screen.shown(), ElementsAre("sys_kept", "pop_note1"));
    ASSERT_EQ(screen.find("pop_note1/btnWork")->getWorldBox().center(), spot);
    // Longer than the one-second timer: had the second tap reached the popup's work button, a
    // timer line would stand in the diary.
    screen.wait(1.5);
    EXPECT_THAT(service<Diary>().lines, ElementsAre("sys_kept enter", "pop_note1 enter"));

    screen.tapAt(spot);
    screen.wait(1.5);
    EXPECT_THAT(service<Diary>().lines, testing::Contains("pop_note1 timer"));
}

// Whoever drives the game by touches can tell that moment from a touch that a widget ignored.
TEST(ViewMgr, TheStageSaysHowLongAfterAClosingTapItTakesNoTouch) {
    ProbeScreen screen;
    viewMgr().showUI(sys_second);
    const Vec2 spot = screen.find("sys_second/btnClose")->getWorldBox().center();
    EXPECT_FALSE(stage().isQuiet());
    // The touch is made in two halves so that the stage can be looked at the moment it ends. The
    // quiet time is still on after 0.15 s and over by 0.25 s, so the waits of 0.3 s in the double
    // tap test outlast it.
    stage().beginTouch(spot);
    screen.step();
    stage().endTouch(spot);
    EXPECT_TRUE(stage().isQuiet());
    screen.wait(0.15);
    EXPECT_TRUE(stage().isQuiet());
    screen.wait(0.1);
    EXPECT_FALSE(stage().isQuiet());
}

TEST(ViewMgr, AWindowDeclaredBesideItsClassOpensByItsRow) {
    ProbeScreen screen;
    addDeclaredWindows();
    const WindowRow& row = *viewConf().find(pop_declared);
    EXPECT_EQ(row.file, "probe");
    EXPECT_EQ(row.wtype, VC::POPUP);
    EXPECT_TRUE(viewConf().find(unit_drawn)->file.empty());
    viewMgr().showUI(pop_declared, {.label = "声明"});
    EXPECT_EQ(screen.textOf("pop_declared1/txtLabel"), "声明");
    EXPECT_THAT(screen.shown(), ElementsAre("pop_declared1"));
    // A second pass would give each window a second row.
    ExpectedFaults faults;
    EXPECT_ANY_THROW(addDeclaredWindows());
}

TEST(ViewMgr, ADeclaredWindowsLayoutIsNamedByItsFeaturesFolder) {
    // The layout's folder is the one directly above views, joined with the window's name; the
    // source file's own name plays no part. A file that is not directly in views, or views with
    // nothing above it, gives an empty layout.
    const struct {
        std::string_view source;
        std::string_view layout;
    } cases[] = {
        {"/src/game/inventory/bag/views/pop_bag_item_use.cpp", "bag/pop_key"},
        {"bag/views/pop_bag_item_use.cpp", "bag/pop_key"},
        {"/src/game/inventory/bag/bag_feature.cpp", ""},
        {"/src/game/bag/views/parts/pop_bag_item_use.cpp", ""},
        {"views/pop_bag_item_use.cpp", ""},
    };
    for (const auto& each : cases) EXPECT_EQ(layoutOfDeclared(each.source, "pop_key"), each.layout) << each.source;
}

TEST(ViewMgr, AKeptScreenComesBackAsItWas) {
    ProbeScreen screen;
    viewMgr().showUI(sys_kept, {.label = "old"});
    viewMgr().closeUI(sys_kept);
    viewMgr().showUI(sys_kept, {.label = "new"});
    // The kept window is not set up again, so the new label is not read, and one enter is noted
    // for both openings.
    EXPECT_EQ(screen.textOf("sys_kept/txtLabel"), "old");
    viewMgr().closeUI(sys_kept, true);
    EXPECT_THAT(service<Diary>().lines, ElementsAre("sys_kept enter", "sys_kept destroy"));
}

TEST(ViewMgr, PopupsAreNumberedAndCoverWhatIsBelow) {
    ProbeScreen screen;
    viewMgr().showUI(pop_note);
    viewMgr().showUI(pop_note);
    EXPECT_FALSE(screen.canTap("pop_note1/btnWork"));
    // A numbered name reaches that popup, and the plain one the popup on top.
    viewMgr().updateData("pop_note1", Rename{"lower"});
    viewMgr().updateData(pop_note, Rename{"upper"});
    EXPECT_EQ(screen.textOf("pop_note1/txtLabel"), "lower");
    EXPECT_EQ(screen.textOf("pop_note2/txtLabel"), "upper");

    viewMgr().closeUI("pop_note1");
    viewMgr().showUI(pop_note);
    // The new popup takes the freed number 1 but lies on top, so the order follows opening, not
    // numbers.
    EXPECT_THAT(screen.shown(), ElementsAre("pop_note2", "pop_note1"));
    screen.tapAt({4, 4});
    EXPECT_TRUE(screen.isShown("pop_note1")) << "the mask ignores taps at first";
    screen.tapOutside();
    EXPECT_THAT(screen.shown(), ElementsAre("pop_note2"));
}

TEST(ViewMgr, AClosedWindowAndItsPartsHearNothingMore) {
    ProbeScreen screen;
    ViewBase& note = *viewMgr().showUI(pop_note);
    screen.tap("pop_note/btnWork");
    note.createUnitView(unit_part, note.getUiNode());
    screen.tap("pop_note/unit_part/btnWork");
    // The hook opens the same window while the old one is closing. The new one takes the name
    // pop_note1 again and starts no work, so its enter is the one line it may add.
    note.addCloseHook([] { viewMgr().showUI(pop_note, {.label = "again"}); });
    service<Diary>().lines.clear();

    // The window and its part each have a timer, an effect and a listener running. The event and
    // five seconds of waiting give all of them the chance to answer after the close.
    note.close();
    service<Diary>().changed.fire();
    screen.wait(5);
    EXPECT_THAT(service<Diary>().lines, ElementsAre("pop_note1 destroy", "unit_part destroy", "pop_note1 enter"));
}

TEST(ViewMgr, AWindowThatDoesNotOpenLeavesNothingBehind) {
    ProbeScreen screen;
    viewMgr().showUI(sys_first);
    // An unknown name and a window that closes itself give null, while a failing set-up throws.
    // After each of them the earlier screen and its bars must stand as they were.
    EXPECT_EQ(viewMgr().showUI("pop_unknown"), nullptr);
    viewMgr().updateData("pop_unknown", Rename{});
    EXPECT_EQ(viewMgr().showUI(sys_second, {.closesItself = true}), nullptr);
    EXPECT_THAT([] { viewMgr().showUI(pop_note, {.broken = true}); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("txtAbsent")));
    EXPECT_THAT(screen.shown(), ElementsAre("sys_first", "win_top", "win_botton"));
}

TEST(ViewMgr, WindowsAndEdgesFitEveryScreen) {
    struct Case {
        DeviceProfile device;
        Rect window;
    };
    for (const auto& [device, window] : {
             // The shorter fit decides the scale. 1080 by 2400 shrinks by 1.5 to 720 by 1600, and
             // the window leaves 8 at top and bottom. 1536 by 2048 shrinks by 1.6 to 960 by 1280,
             // and 57 stays free on either side of 846. 371 by 804 becomes about 720 by 1560, with
             // 56 left at the top alone.
             Case{{.frameWidth = 720, .frameHeight = 1280}, {0, 0, 720, 1280}},
             Case{{.frameWidth = 1080, .frameHeight = 2400}, {0, 8, 720, 1584}},
             Case{{.frameWidth = 1536, .frameHeight = 2048}, {57, 0, 846, 1280}},
             Case{{.platform = Platform::Windows, .frameWidth = 371, .frameHeight = 804}, {0, 0, 720, 1504}},
         }) {
        SCOPED_TRACE(device.frameWidth);
        ProbeScreen screen(device);
        const Rect layout = viewMgr().showUI(sys_first)->getUiNode().getWorldBox();
        EXPECT_NEAR(layout.origin().distance(window.origin()), 0, 0.5);
        EXPECT_NEAR(layout.width, window.width, 0.5);
        EXPECT_NEAR(layout.height, window.height, 0.5);
        EXPECT_NEAR(screen.find("win_top/pnlBar")->getWorldBox().maxY(), window.maxY(), 0.5);
        EXPECT_NEAR(screen.find("win_botton/pnlBar")->getWorldBox().minY(), window.minY(), 0.5);
        // The point lies in the top left corner, as y counts upwards. At 720 by 1280 the window
        // fills the screen, so no edge is there; the other frames leave a strip that takes the
        // touch.
        const Node* corner = stage().touchTargetAt({2, display().height - 2});
        EXPECT_EQ(corner->getName() == "edge", device.frameWidth != 720);
    }
}

TEST(ViewMgr, TheSpinnerBlocksAtOnceAndTurnsAfterASecond) {
    ProbeScreen screen;
    viewMgr().showUI(sys_first);
    viewMgr().showRequest();
    const auto& spinner = dynamic_cast<RequestView&>(screen.waitFor("*/requestView"));
    // Taps are stopped from the first moment, but the turning starts between 0.9 s and 1.1 s.
    EXPECT_FALSE(screen.canTap("sys_first/btnWork"));
    screen.wait(0.9);
    EXPECT_FALSE(spinner.isSpinning());
    screen.wait(0.2);
    EXPECT_TRUE(spinner.isSpinning());
    viewMgr().hideRequest();
    EXPECT_TRUE(screen.canTap("sys_first/btnWork"));
}

TEST(ViewMgr, ANameIsRefusedWithItsReason) {
    // Each name is paired with the toast it must raise; an empty toast marks the one that is
    // accepted.
    for (const auto& [name, toast] : std::map<std::string, std::string>{{"", "输入道号不能为空"},
                                                                        {"abc", "道号请输入中文汉字"},
                                                                        {"云", "输入的道号要在2-5个汉字之间"},
                                                                        {"云!步", "输入的道号含有非法字符，请重新输入"},
                                                                        {"云步", ""}}) {
        Screen screen;
        EXPECT_EQ(viewMgr().checkStrValid(name, "道号"), toast.empty());
        EXPECT_EQ(screen.toasts(), toast);
        screen.wait(3.8);
        EXPECT_EQ(screen.toasts(), "");
    }
}

// Gives btnWork and pnlCentre a red dot and says yes to three windows. A test changes lit and then
// fires the event; the two numbers in the state place the dot as fractions of the widget's size.
struct OneDot : BadgeSource {
    bool isAutoUpWin(std::string_view name) const override {
        return name == sys_first.name || name == sys_find.name || name == sys_keeper.name;
    }
    std::optional<RedDotId> getRedDotIdByKey(std::string_view, std::string_view widget) const override {
        return widget == "btnWork" || widget == "pnlCentre" ? std::optional<RedDotId>(7) : std::nullopt;
    }
    std::optional<State> badgeState(const RedDotId&) const override { return State{lit, Vec2(0.5, 0.25)}; }

    bool lit = true;
};

TEST(ViewMgr, ABadgeFollowsItsRedDot) {
    // Declared before the screen, which borrows it, so that it is destroyed after it.
    OneDot source;
    ProbeScreen screen;
    Services::current().lend<BadgeSource>(source);
    viewMgr().showUI(sys_first);
    const Node& badge = screen.waitFor("sys_first/btnWork/redDot");
    EXPECT_EQ(badge.getPosition(), badge.getParent()->getContentSize().at({0.5, 0.25}));
    source.lit = false;
    source.EVENT_UPDATE_REDDOT.fire();
    EXPECT_FALSE(screen.isShown("sys_first/redDot"));
}

// Only a search by name readies the widget and offers it a badge; a step of a path that goes astray is searched by
// name.
TEST(ViewMgr, AWidgetFoundByAPathIsLeftAsItIs) {
    OneDot source;
    ProbeScreen screen;
    Services::current().lend<BadgeSource>(source);
    Diary& diary = service<Diary>();
    int astray = 0;
    // This level lets the line about a strayed step reach the callback, which counts it.
    logger().setLevel("ui", LogLevel::Info);
    logger().setConsole([&](LogOutput, std::string_view line) {
        if (line.find("pnlCentre查找路径不对") != line.npos) ++astray;
    });
    struct Case {
        const char* lookup;
        bool treated;
        int astray;
    };
    // In pnlCentre/btnWork the first step is no direct child of the root, so it is searched by
    // name and counts as one astray; btnWork then is a direct child and is left as it is. A dot
    // separates steps as a slash does.
    for (const auto& [lookup, treated, astrayLines] :
         {Case{"btnWork", true, 0}, Case{"colMain/pnlCentre/btnWork", false, 0},
          Case{"colMain.pnlCentre.btnWork", false, 0}, Case{"pnlCentre/btnWork", false, 1}}) {
        SCOPED_TRACE(lookup);
        astray = 0;
        viewMgr().showUI(sys_find, {.label = lookup});
        screen.wait(0.1);
        EXPECT_EQ(diary.lines.back(), "found");
        const auto& button = dynamic_cast<const Button&>(screen.waitFor("sys_find/btnWork"));
        EXPECT_EQ(button.getZoomScale(), treated ? -0.1F : 0);
        EXPECT_EQ(screen.isShown("sys_find/btnWork/redDot"), treated);
        EXPECT_EQ(astray, astrayLines);
        // The step that strayed was found by its name, and is offered a badge as such.
        EXPECT_EQ(screen.waitFor("sys_find/pnlCentre").getChildByName("redDot") != nullptr, astrayLines > 0);
        viewMgr().closeUI(sys_find);
    }
    // colMain holds btnWork only through pnlCentre, and a last step that is no direct child is not
    // searched for by name. The first path runs upwards, and the last begins with a name that is
    // nowhere.
    for (const char* missing : {"pnlCentre/colMain", "colMain/btnWork", "pnlNone/btnWork"}) {
        viewMgr().showUI(sys_find, {.label = missing});
        EXPECT_EQ(diary.lines.back(), "none") << missing;
        viewMgr().closeUI(sys_find);
    }
}

// A window's Found members are there when its set-up begins, each below the one it names, and found by name as a
// lookup by name finds them: readied and offered a badge. A window that lacks one does not open.
TEST(ViewMgr, AWindowsDeclaredWidgetsAreFoundBeforeItsSetUp) {
    OneDot source;
    ProbeScreen screen;
    Services::current().lend<BadgeSource>(source);
    viewMgr().showUI(sys_keeper);
    EXPECT_THAT(service<Diary>().lines, ElementsAre("colMain", "pnlCentre", "pnlCentre"));
    const auto& button = dynamic_cast<const Button&>(screen.waitFor("sys_keeper/btnWork"));
    EXPECT_EQ(button.getZoomScale(), -0.1F);
    EXPECT_TRUE(screen.isShown("sys_keeper/btnWork/redDot"));

    EXPECT_THAT([] { viewMgr().showUI(sys_lacking); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("txtAbsent")));
    // No further line: the missing member stopped the window before initWidget.
    EXPECT_THAT(service<Diary>().lines, ElementsAre("colMain", "pnlCentre", "pnlCentre"));
    EXPECT_THAT(screen.shown(), testing::Not(testing::Contains("sys_lacking")));
}

}  // namespace
}  // namespace cloudstep
