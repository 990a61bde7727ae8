/*
 * Tests what opens a system and where its button shows. Opening combines the level, the server's
 * report, guild and homeland levels and a button's own conditions; the main screen's strips and
 * the jumps to windows then follow from it. Tests that need special rows or buttons add them
 * before game.enter, so that the tables are read and the strips built with them. After that,
 * report plays the server's part and the queries on OpenModel show the result.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/game_ctrl.h"
#include "engine/skin/skin.h"
#include "game/base/battle_guard.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/open_windows.h"
#include "game/battle/battle_updates.h"
#include "game/social/guild_auction/guild_auction_model.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/open/open_const.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "platform/files.h"
#include "standin/features/role.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// A window that takes an int, so the jump test can see which page number a jump arrives with.
constexpr Window<int> sys_probe{"sys_probe"};

OpenModel& gating() {
    return model<OpenModel>();
}

// Opens one system as the server's message would, by handing it to the model directly. Other
// conditions, such as a guild level, still apply afterwards.
void report(SystemId system) {
    M_SystemOpen::SystemInfo info;
    info.SystemList.push_back({.systemId = system, .openFlag = 1});
    gating().onSysOpen(info);
}

// Adds rows to a table that has not been read yet.
void extend(std::string_view table, std::string_view rows) {
    // replaceTable swaps the whole text, so the present rows are read first and the new ones
    // appended to them.
    Json all(dbMgr().readTable(table));
    for (const Json& row : Json::parse(rows)) all.push(row);
    dbMgr().replaceTable(table, all.dump());
    // Fresh tables are provided for both kinds of row, whichever was extended, so that the rows
    // are parsed from the new text.
    Services::current().provide<Table<SystemOpenRow>>();
    Services::current().provide<Table<MainJumpRow>>();
}

TEST(Gating, SystemsOpenAsTheLevelRises) {
    Game game;
    standin::Player& player = game.enter("novice");
    spyOn(pop_system_open);
    const SystemId tasks = systemOf("btnRenWu", "sys_task_main");
    EXPECT_FALSE(gating().isVisibleBtn(tasks));
    // The question shows nothing; the press test says why not.
    const std::string toasts = game.toasts();
    EXPECT_FALSE(gating().mayPress(tasks));
    game.wait(0.1);
    EXPECT_EQ(game.toasts(), toasts);
    EXPECT_FALSE(ctrl<OpenCtrl>().isFuncOpen(tasks));
    game.expectToast("4级开启功能");
    // A button with no function row gets a text of its own, without a level.
    EXPECT_FALSE(ctrl<OpenCtrl>().isFuncOpen(systemOf("btnNothing", "sys_main")));
    game.expectToast("暂未开启,敬请期待");

    Owner owner;
    bool announced = false;
    gating().EVENT_SYSTEM_OPEN.subscribe(owner.guard(
        [&](const OpenModel::SystemList& list) { announced |= OpenModel::isRreshSystemOpenLevel(list, {tasks}); }));
    // Read before the rise, because getOldPhysic must afterwards give the stamina from before it.
    const Amount stamina = model<RoleModel>().getResNum(ResType::PHYSIC);
    game.serve([&] { standin::raiseLevelTo(player, 4); });

    EXPECT_TRUE(announced);
    EXPECT_TRUE(gating().systemIsOpen(tasks));
    EXPECT_EQ(OpenModel::getOldPhysic(1, 4), stamina);
    const std::vector<ListedSystem> listed = gating().getShowList();
    ASSERT_EQ(listed.size(), 3u);
    // The list shows what has just opened first and then what comes next, so its second entry is
    // still closed.
    EXPECT_TRUE(listed[0].open && listed[0].row->id == tasks && !listed[1].open);
    EXPECT_THAT(gating().getProViewDes().value(), testing::StartsWith("5级"));
}

// Covers the end of the list: with no system left to come, it must hold every listed system in
// order of level, all of them open.
TEST(Gating, ALevelUpPastEverySystemListsEveryListedSystem) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::raiseLevelTo(player, standin::levelOf(player) + 1); });
    std::vector<int> levels;
    for (const SystemOpenRow& row : config<SystemOpenRow>()) {
        if (row.isShow && row.openLv) levels.push_back(*row.openLv);
    }
    std::ranges::sort(levels);
    // The novice's list has three entries. More than three are required here, so a list cut to
    // that length would fail; the next check makes sure that the level is past the last system.
    ASSERT_GT(levels.size(), 3u);
    ASSERT_GT(model<RoleModel>().getLv(), levels.back());

    std::vector<int> listed;
    for (const ListedSystem& system : gating().getShowList()) {
        EXPECT_TRUE(system.open) << system.row->name;
        listed.push_back(*system.row->openLv);
    }
    EXPECT_EQ(listed, levels);
}

// Twins share a window, yet each needs a system of its own for its rule.
TEST(Gating, EveryPlacedButtonHasASystemOfItsOwn) {
    Game game;
    std::map<SystemId, std::string_view> owners;
    const auto expectOwnSystem = [&owners](const OpenConst::KeyedButton& button) {
        // A button that opens no window has no system to look up.
        if (button.window.empty()) return;
        const SystemId system = systemOf(button.widget(), button.window);
        EXPECT_TRUE(system) << button.widget() << " of " << button.window << " has no function row";
        // emplace leaves an existing entry alone and returns it, so on a clash the message can
        // name both buttons.
        const auto [owner, isNew] = owners.emplace(system, button.key);
        EXPECT_TRUE(isNew) << button.key << " and " << owner->second << " share system " << system.value();
    };
    for (size_t row = 0; row < OpenConst::kMainRows; ++row) {
        for (const std::string_view key : OpenConst::UpBtnPos(row)) expectOwnSystem(OpenConst::mainButton(key));
    }
    for (const OpenConst::KeyedButton& button : OpenConst::BottonBtn()) expectOwnSystem(button);
    for (const std::string_view button : {"btnTwoSpeed", "btnThreeSpeed", "btnSkip", "btnChat"}) {
        // For the battle buttons it is enough to have a system; they are not checked for sharing
        // one.
        EXPECT_TRUE(systemOf(button, sys_battle)) << button;
    }
}

// A feature draws its button in its own skin; the main screen's skin has only the buttons that open the main screen.
TEST(Gating, AFeaturesButtonIsDrawnByItsOwnSkin) {
    Game game;
    Skin mainScreen;
    mainScreen.addFile("res/skin/main.skin", files().read("res/skin/main.skin").value_or(""));
    for (size_t row = 0; row < OpenConst::kMainRows; ++row) {
        for (const MainButton& button : mainStrip(static_cast<MainStrip>(row))) {
            // Buttons that lead to the main screen itself may have their picture in its skin; a
            // picture of any other window's button must not be there.
            if (button.window == sys_main.name) continue;
            const std::string picture = fmt::format("res/csbimages/main/entry/{}.png", button.key);
            EXPECT_FALSE(mainScreen.has(picture)) << picture << " of " << button.window << " is in main.skin";
        }
    }
}

TEST(Gating, TheNotOpenTextNamesWhatIsMissing) {
    Game game;
    // The rows differ in what is missing: 1 has a waiting text of its own, 2 needs a guild level,
    // 3 a homeland level, 4 a level of 100, and 5 nothing beyond level 1.
    extend("system_open_conf", R"([{"systemId": 1, "name": "", "openLv": 30, "waitTips": "稍候"},
        {"systemId": 2, "name": "", "openLv": 1, "guildLv": 3}, {"systemId": 3, "name": "", "homelandLv": 5},
        {"systemId": 4, "name": "", "openLv": 100}, {"systemId": 5, "name": "", "openLv": 1}])");
    game.enter("novice");
    // The model asks other features through these functions, so a test can supply an answer
    // without setting the feature up.
    gating().facts.getHomeLv = [] { return 5; };
    // The row's own waiting text wins over its level, so system 1 does not mention 30. Level 100
    // and the absent row 9 both give the general text.
    const std::pair<int, const char*> tips[]{
        {1, "稍候"}, {2, "道盟3级开启"}, {3, "玄境5级开启"}, {4, "即将开启"}, {9, "即将开启"}};
    for (const auto& [system, tip] : tips) EXPECT_EQ(gating().getNoOpenTip(SystemId(system)), tip);

    // The server has not reported system 5, so it is not open, although the player's level
    // suffices.
    EXPECT_FALSE(gating().systemIsOpen(SystemId(5)));
    EXPECT_TRUE(ctrl<OpenCtrl>().isFuncOpen(SystemId(5))) << "a press goes by the level too";
    report(SystemId(2));
    // Reported and with a guild level of 3, system 2 still stays closed until the role has a guild
    // id; the level alone does not count.
    gating().facts.getGuildLevel = [] { return 3; };
    EXPECT_FALSE(gating().systemIsOpen(SystemId(2)));
    model<RoleModel>().onDataChange({.guildId = 7});
    EXPECT_TRUE(gating().systemIsOpen(SystemId(2)));
}

TEST(Gating, ConditionsHideButtonsAndTheRowClosesUp) {
    Game game;
    game.enter("veteran");
    // Strips are asked for by index. The button has left strip 1 and its twin stands in strip 3.
    EXPECT_THAT(gating().getShownMainBtns(1), Not(Contains("ZhuangBei"))) << "its twin has taken over";
    EXPECT_THAT(gating().getShownMainBtns(3), Contains("ZhuangBei2"));

    for (const std::string_view key : {"PaiMai", "PaiMai2", "ChongZhi"}) report(gating().getMainBtnSystemId(key));
    EXPECT_THAT(gating().getShownMainBtns(0), Contains("PaiMai2")) << "the stand-in's auction is on show";
    // The auction's state takes effect at the next query: 0 hides the button although its system
    // is open, and 1 brings it back.
    model<AuctionModel>().setOnShow(0);
    EXPECT_THAT(gating().getShownMainBtns(0), Not(Contains("PaiMai2")));
    model<AuctionModel>().setOnShow(1);
    EXPECT_THAT(gating().getShownMainBtns(0), Contains("PaiMai2"));
    EXPECT_THAT(gating().getShownMainBtns(2), Not(Contains("PaiMai")));

    // Places each slot at x equal to its index, so a button that moves up by one slot gets a
    // smaller x.
    std::vector<Vec2> strip;
    for (size_t slot = 0; slot < OpenConst::UpBtnPos(0).size(); ++slot) strip.emplace_back(slot, 0);
    gating().setMainBtnPos({strip});
    const float before = gating().getMainBtnPos("PaiMai2").value().x;
    // The flag hides ChongZhi, which then has no position at all. PaiMai2 stands behind it and
    // must close the gap.
    ctrl<GameCtrl>().setFuncFlagData("1");
    EXPECT_FALSE(gating().getMainBtnPos("ChongZhi"));
    EXPECT_LT(gating().getMainBtnPos("PaiMai2").value().x, before);
}

TEST(Gating, BattleButtonsGoByTheLevelBeforeARise) {
    Game game;
    standin::Player& player = game.enter("novice");
    const SystemId twoSpeed = systemOf("btnTwoSpeed", "sys_battle");
    EXPECT_FALSE(gating().isVisibleBtn(twoSpeed));

    // Set before the rise, so that the model keeps going by the old level while the battle lasts.
    battleGuard().seInBatter(true);
    game.serve([&] { standin::raiseLevelTo(player, 3); });
    // The two questions part here: the button already shows at level 3, but its system counts as
    // open only once onSetOldLv has taken over the new level.
    EXPECT_TRUE(gating().isVisibleBtn(twoSpeed));
    EXPECT_FALSE(gating().systemIsOpen(twoSpeed));
    model<RoleModel>().onSetOldLv();
    EXPECT_TRUE(gating().systemIsOpen(twoSpeed));
}

// A strip has a place for every button that the features add, past the screen's own buttons.
TEST(Gating, AButtonThatAFeatureAddsTakesItsStripsNextPlace) {
    Game game;
    // Without a strip the button goes to strip 0; the second one names features, which is strip 1.
    // The rank of 1000 puts both behind the buttons already there.
    addMainButton({.key = "Probe", .window = "sys_bag_view", .text = "试炼", .rank = 1000});
    addMainButton(
        {.key = "Probe2", .window = "sys_bag_view", .text = "试二", .strip = MainStrip::features, .rank = 1000});
    // The function row ties a button to its system: btnName is "btn" plus the key, and viewName
    // must match the button's window.
    extend("main_jump_conf", R"([
        {"functionId": 9101, "systemId": 9101, "btnName": "btnProbe", "viewName": "sys_bag_view"},
        {"functionId": 9102, "systemId": 9102, "btnName": "btnProbe2", "viewName": "sys_bag_view"}])");
    extend("system_open_conf", R"([{"systemId": 9101, "name": "", "openLv": 1},
        {"systemId": 9102, "name": "", "openLv": 1}])");
    ExpectedFaults faults;  // Their pictures have no skin.
    game.enter("veteran");
    // The level of 1 is not enough for these buttons; the server has to report their systems as
    // well.
    report(SystemId(9101));
    report(SystemId(9102));
    viewMgr().showUI(sys_main);
    game.wait(1);

    EXPECT_EQ(OpenConst::UpBtnPos(0).back(), "Probe");
    const std::vector<std::string_view> strip = gating().getShownMainBtns(0);
    ASSERT_EQ(strip.back(), "Probe");
    // The widget drawn on the screen has to stand where the model puts the last shown button, so
    // model and screen agree on the count.
    EXPECT_EQ(game.waitFor("sys_main/btnProbe").getPosition(), gating().getMainBtnPosByIdx(0, strip.size() - 1));
    EXPECT_EQ(gating().getShownMainBtns(1).back(), "Probe2");
    // Collects the positions of strip 1; a second button at the same place makes the insertion
    // fail.
    std::set<std::pair<float, float>> places;
    for (const std::string_view key : gating().getShownMainBtns(1)) {
        const Vec2 place = game.waitFor("sys_main/btn" + std::string(key)).getPosition();
        EXPECT_TRUE(places.emplace(place.x, place.y).second) << key << " stands where another does";
    }
    // These two belong to the screen itself and not to the strip, so the strip must not grow over
    // them.
    for (const char* own : {"btnHuiShou", "btnGengDuo"}) {
        const Vec2 place = game.waitFor(std::string("sys_main/") + own).getPosition();
        EXPECT_FALSE(places.contains({place.x, place.y})) << own;
    }
    game.tap("sys_main/btnProbe");
    EXPECT_EQ(viewMgr().topSystemName(), "sys_bag_view");
}

// Stands for a timed event's state. It is global because probeOn takes no arguments, so the test
// sets it at the start and puts it back at the end.
bool probeRunning = false;

bool probeOn() {
    return probeRunning;
}

// A button states what opens and shows it: a timed one's twin in the "more" panel stands in while its event is off,
// and a stand-in goes once the button that takes its place opens.
TEST(Gating, AButtonStatesItsOwnConditions) {
    Game game;
    probeRunning = false;
    // Probe opens and shows only while the event runs. Probe2 is its twin in the "more" panel, and
    // Probe3 shows until Probe is open.
    addMainButton({.key = "Probe",
                   .window = "sys_bag_view",
                   .text = "试炼",
                   .rank = 1000,
                   .open = probeOn,
                   .shown = probeOn,
                   .twin = "Probe2"});
    addMainButton({.key = "Probe2", .window = "sys_bag_view", .text = "试二", .strip = MainStrip::more, .rank = 1000});
    addMainButton({.key = "Probe3",
                   .window = "sys_bag_view",
                   .text = "试三",
                   .strip = MainStrip::features,
                   .rank = 1000,
                   .shownUntil = "Probe"});
    extend("main_jump_conf", R"([
        {"functionId": 9101, "systemId": 9101, "btnName": "btnProbe", "viewName": "sys_bag_view"},
        {"functionId": 9102, "systemId": 9102, "btnName": "btnProbe2", "viewName": "sys_bag_view"},
        {"functionId": 9103, "systemId": 9103, "btnName": "btnProbe3", "viewName": "sys_bag_view"}])");
    extend("system_open_conf", R"([{"systemId": 9101, "name": "", "openLv": 1},
        {"systemId": 9102, "name": "", "openLv": 1, "isVisible": 1}, {"systemId": 9103, "name": "", "openLv": 1}])");
    ExpectedFaults faults;  // Their pictures have no skin.
    game.enter("veteran");
    // All three are reported, so whatever stays closed below is held back by the buttons'
    // conditions and not by the server.
    for (const int system : {9101, 9102, 9103}) report(SystemId(system));
    const auto shown = [](size_t row, std::string_view key) {
        return std::ranges::count(gating().getShownMainBtns(row), key) > 0;
    };

    EXPECT_FALSE(gating().systemIsOpen(SystemId(9101))) << "the server opened it, but its event is off";
    EXPECT_FALSE(shown(0, "Probe"));
    // Probe2 states no condition itself, yet it stays closed while the event of its twin is off,
    // even though it is on show.
    EXPECT_FALSE(gating().systemIsOpen(SystemId(9102)));
    EXPECT_TRUE(shown(2, "Probe2")) << "the twin stands in, closed";
    EXPECT_TRUE(shown(1, "Probe3"));

    // Nothing is announced after the flag changes, so the conditions have to be asked again at
    // each query. Probe2 is now open but hidden, because Probe is back in its own strip.
    probeRunning = true;
    EXPECT_TRUE(shown(0, "Probe"));
    EXPECT_TRUE(gating().systemIsOpen(SystemId(9102)));
    EXPECT_FALSE(shown(2, "Probe2"));
    EXPECT_FALSE(shown(1, "Probe3")) << "what takes its place is open";
    probeRunning = false;
}

TEST(Jumps, OpenTheWindowWithTheCallersDataOrTheRows) {
    Game game;
    // 9001 brings its own page and second page, 9002 has neither, and 9003 is marked as needing a
    // guild. All three hang on system 1, so one report opens them.
    extend("main_jump_conf", R"([
        {"functionId": 9001, "systemId": 1, "viewName": "sys_probe", "showParam1": 2, "showParam2": 3, "jumpViewType": 2},
        {"functionId": 9002, "systemId": 1, "viewName": "sys_probe"},
        {"functionId": 9003, "systemId": 1, "viewName": "sys_probe", "isGuildOrXuanjing": 1}])");
    game.enter("novice");
    const auto& window = spyOn(sys_probe);
    const auto& guild = spyOn(Window<>{"sys_guild_main"});
    // Turns a jump's parameter into the int that sys_probe opens with.
    ctrl<JumpCtrl>().addJumpTarget(sys_probe, [](const JumpParam& param) { return param.index; });
    Owner owner;
    std::vector<int> pages;
    model<JumpModel>().EVENT_JUMP_SECOND.subscribe(
        owner.guard([&](const SecondJump& jump) { pages.push_back(jump.param ? jump.param->index : 0); }));
    JumpCtrl& jumps = ctrl<JumpCtrl>();

    // Refused while system 1 is closed: there is a toast, and neither a window nor a second jump
    // is recorded.
    jumps.jumpToFunction(FunctionId(9001));
    game.expectToast("即将开启");
    report(SystemId(1));
    jumps.jumpToFunction(FunctionId(9001));
    jumps.jumpToFunction(FunctionId(9001), JumpParam{.index = 5});
    jumps.jumpToFunction(FunctionId(9002));
    jumps.jumpToSecondFunction(FunctionId(9002), JumpParam{.index = 7});
    jumps.jumpToFunction(FunctionId(9003));

    // 9001 opens page 2 from its row, then 5 from the caller. 9002 has no page and opens with 0,
    // also in the second jump, whose 7 goes to the event alone.
    EXPECT_THAT(window.opened, ElementsAre(2, 5, 0, 0));
    // 3 is the row's showParam2, and the caller's 5 replaces it. The plain jump to 9002 has no
    // second step and adds nothing, so 7 comes next.
    EXPECT_THAT(pages, ElementsAre(3, 5, 7));
    // The novice has no guild, so 9003 leads to the guild window and sys_probe is not opened a
    // fifth time.
    EXPECT_EQ(guild.opened.size(), 1u);
}

}  // namespace
}  // namespace cloudstep
