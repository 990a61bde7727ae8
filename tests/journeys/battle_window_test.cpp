// The battle window: its buttons by taps, and what it makes of the battle's updates.
#include <gmock/gmock.h>

#include <set>

#include "engine/widgets/loading_bar.h"
#include "game/base/windows/story_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/battle_updates.h"
#include "game/battle/report/local_report.h"
#include "game/stores/role/role_model.h"
#include "runtime/config.h"
#include "runtime/variable.h"
#include "support/game/bubble_row.h"
#include "support/game/game.h"
#include "support/game/shapes.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using namespace battleUpdate;

// Plays the bundled showcase report as a battle of the given type and returns the manager that
// BattleCtrl holds from then on. The reference belongs to the controller, so use it only while
// that battle lasts.
Manager& startBattle(GAME_TYPED type) {
    ctrl<BattleCtrl>().startBattle(loadLocalReport("res/db/local_report/showcase_report"), type);
    return *ctrl<BattleCtrl>().getBattleMgr();
}

// The window of a battle that stands still, so that only the test sends updates.
void openStill(Game& game, GAME_TYPED type) {
    variables().setUserVar("twospeed", 2);
    variables().setUserVar("threespeed", 3);
    Manager& manager = startBattle(type);
    game.wait(0.5);
    manager.pauseBattle();
    game.wait(1);
}

template <class Update>
void send(const Update& update) {
    // The type of the argument picks the channel of BattleModel that is fired, so an update
    // reaches its listeners without passing through the manager, and a paused battle does not hold
    // it back.
    model<BattleModel>().playback<Update>().fire(update);
}

// A full row of bubbles rests over the field's foot, clear of every unit, its name and its bars, and of the window's
// own gauges, buttons and aids, from the start of the battle to its end, on every shape.
TEST(BattleWindow, AFullRowOfBubblesLiesOverNoUnitAndNothingOfTheWindow) {
    forEachShape([](Game& game) {
        game.enter("veteran");
        raiseFullBubbleRow();
        startBattle(GAME_TYPED::ARGUE);
        std::set<std::string> over;
        // Runs as the condition of each wait below, so the row is checked against the units again
        // and again while the battle plays. The set keeps a fault seen many times as one entry.
        // The condition turns true once the window is gone, which ends a wait early; otherwise the
        // waits add up to 28 seconds.
        const auto look = [&] {
            for (std::string& fault : bubbleRowOverUnits()) over.insert(std::move(fault));
            return !game.isShown("sys_battle");
        };
        game.waitUntil(look, 2);
        EXPECT_THAT(bubbleRowFaults(), testing::IsEmpty()) << "at the start";
        game.waitUntil(look, 6);
        EXPECT_THAT(bubbleRowFaults(), testing::IsEmpty()) << "in the middle";
        game.waitUntil(look, 20);
        EXPECT_THAT(over, testing::IsEmpty());
    });
}

TEST(BattleWindow, AVeteranIsToldOfTheTopSpeedCyclesThroughThemAndSkips) {
    Game game;
    game.enter("veteran");
    Manager& manager = startBattle(GAME_TYPED::NONE);
    EXPECT_TRUE(manager.isBattlePaused());
    game.expectText("sys_battle/txtSpeed", "x3");
    game.wait(2);
    EXPECT_FALSE(manager.isBattlePaused());

    // The label already reads x3, so the first tap wraps round to x1 and the third comes back to
    // the top, which is why 3 is the value left in the user variable below.
    for (const auto& [label, speed] : {std::pair{"x1", 1.15}, {"x2", 1.55}, {"x3", 2.0}}) {
        game.tap("sys_battle/btnAddSpeed");
        game.expectText("sys_battle/txtSpeed", label);
        EXPECT_EQ(manager.getOriginSpeed(), speed);
    }
    EXPECT_EQ(variables().getUserVar("speed").asInt(0), 3);
    game.tap("sys_battle/btnSkip");
    game.waitForGone(sys_battle, 5);
}

TEST(BattleWindow, AStoryOverTheBattleLeavesItsSkipButtonApart) {
    Game game;
    game.enter("veteran");
    startBattle(GAME_TYPED::NONE);
    const Node& battleSkip = game.waitFor("sys_battle/btnSkip", 5);
    viewMgr().showUI(pop_story_view, {.storyId = 41001});
    const Node& storySkip = game.waitFor("pop_story_view/btnSkipStory");
    // Both boxes are in world space, as the buttons hang in different windows. If they overlapped,
    // a tap meant for one could land on the other.
    EXPECT_FALSE(storySkip.getWorldBox().intersects(battleSkip.getWorldBox()));

    game.tap("pop_story_view/btnSkipStory");
    game.waitForGone(pop_story_view);
    game.tap("sys_battle/btnSkip");
    game.waitForGone(sys_battle, 5);
}

TEST(BattleWindow, ANewRoleMayNeitherSpeedUpNorSkipYet) {
    Game game;
    game.enter("novice");
    Manager& manager = startBattle(GAME_TYPED::NONE);
    game.tap("sys_battle/btnAddSpeed");
    game.expectToast("开启");
    // 1.15 is the figure of x1 in the speed cycle, so the refused tap changed nothing.
    EXPECT_EQ(manager.getOriginSpeed(), 1.15);
    EXPECT_FALSE(game.isShown("sys_battle/btnSkip"));
    game.tap("sys_battle/btnSkip");
    game.wait(3);
    EXPECT_TRUE(manager.isPlaying());
}

TEST(BattleWindow, TheGaugeGlowsWhenFullAndOutlastsItsLeadersDeath) {
    Game game;
    game.enter("veteran");
    openStill(game, GAME_TYPED::ARGUE);
    const auto percent = [&](const char* bar) { return static_cast<LoadingBar&>(game.waitFor(bar)).getPercent(); };
    const auto glows = [&] { return game.waitFor("sys_battle/loadingBar1").findByName("effect_5190") != nullptr; };

    send(QishiUpdate{Side::Attacker, 100, 50, 100});
    EXPECT_TRUE(game.shows(sys_battle, "+50"));
    game.wait(0.7);
    EXPECT_TRUE(glows());
    // Death empties the gauge and takes the glow without a new gauge update, and rebirth brings
    // the glow back the same way: that the gauge was full has to be remembered in between.
    send(MainRoleDead{Side::Attacker});
    EXPECT_EQ(percent("sys_battle/loadingBar1"), 0);
    EXPECT_FALSE(glows());
    send(MainRoleReborn{Side::Attacker});
    EXPECT_TRUE(glows());
    send(QishiUpdate{Side::Attacker, 80, -20, 100});
    game.wait(1);
    EXPECT_FALSE(glows());
    // A second after the drop from 100 to 80 the shadow bar is expected halfway between the two.
    EXPECT_NEAR(percent("sys_battle/loadShadowBar1"), 90, 1);

    send(Xianshou{Side::Defender, 0});
    game.expectText("sys_battle/txtFight2", "先手值:0");
    send(ChengXianGuide{.stage = 3});
    game.waitFor("sys_battle/pnlMask");
    EXPECT_TRUE(game.shows(sys_battle, "+10"));
    send(ChengXianGuide{.stage = 3, .isEnd = true});
    EXPECT_FALSE(game.isShown("sys_battle/pnlMask"));
}

TEST(BattleWindow, ATrialShowsTheRewardOfTheDamageSoFarAndAfterASkipOfAll) {
    Game game;
    // Both tables are replaced before the role enters. The second sets three thresholds: 1000,
    // 5000 and 10000 damage for 5, 15 and 40 pieces.
    dbMgr().replaceTable("elements_trial", R"([{"id": 1, "idx": 1, "name": "金", "typeShow": 2, "effect": 1}])");
    dbMgr().replaceTable("elements_level_conf", R"([{"levelId": 11, "chapterId": 1, "showReward": [[101003, 1]],
        "rewardCondition": [[1000, [101003, 5]], [5000, [101003, 15]], [10000, [101003, 40]]]}])");
    game.enter("veteran");
    model<RoleModel>().setNowChapterId(1);
    model<RoleModel>().setNowLevelId(11);
    model<RoleModel>().setShiLianResult({.damage = 12000});
    openStill(game, GAME_TYPED::WXSL);

    // Only the defending side's entries add up: 4000 + 2000 = 6000, which passes 5000 but not
    // 10000 and earns 15. Counting the attacker's 9000 as well would give 15000 and the reward of
    // 40.
    send(AllHurt{Side::Defender, 4000, 1});
    send(AllHurt{Side::Attacker, 9000, 1});
    send(AllHurt{Side::Defender, 2000, 2});
    game.expectText("sys_battle/txtInjury", "6000");
    game.expectText("sys_battle/txtReward1", "15");
    EXPECT_FALSE(game.isShown("sys_battle/txtReward2"));
    // After the skip the total comes from the result stored in RoleModel, not from the updates:
    // 12000 passes the last threshold.
    game.tap("sys_battle/btnSkip");
    game.expectText("sys_battle/txtInjury", "12000");
    game.expectText("sys_battle/txtReward1", "40");
}

TEST(BattleWindow, AnOfflineBuildPlaysTheLocalBattleWithTheDevelopersButtons) {
    // No role enters here: with this setting the battle comes up by itself, and the login window
    // must still be absent at the end.
    Game game({.settings = {"OFFLINE=true"}});
    game.expectText("*/battleField", "restart");
    game.waitFor("*/hpBar");
    game.tap("*/pause");
    game.expectText("*/battleField", "resume");
    game.tap("*/restart");
    game.wait(1);
    game.waitFor("*/hpBar");
    EXPECT_FALSE(game.isShown("sys_login"));
}

}  // namespace
}  // namespace cloudstep
