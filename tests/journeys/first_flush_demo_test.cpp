/*
 * Follows the demo battles of the sys_daily_first_flush window: the report behind each place, the
 * way into a battle and back, and how the window and its showcase come in. The fixture has the
 * window open before each of its tests. The entrance test makes its own Game, because it must
 * catch the persons before they have spread. The server's count of reqOperate tells how often a
 * demo was reported, and awaitReplies lets a message just sent arrive before it is read.
 */
#include <gtest/gtest.h>

#include "game/common/item/item_cell.h"
#include "game/common/widgets/disciple_figure.h"

#include "engine/widgets/list_view.h"
#include "game/activities/welfare/first_flush_demo.h"
#include "game/battle/battle_ctrl.h"
#include "pb/activity.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

class FirstFlushDemo : public testing::Test {
protected:
    void SetUp() override {
        game.enter("veteran");
        game.tap("sys_main/btnShouChong");
        game.waitFor("sys_daily_first_flush/btnPlay11");
    }

    Game game;
};

TEST_F(FirstFlushDemo, EachDiscipleFightsInItsOwnReportOnTheSceneOfItsPlace) {
    // The files go second, third, first; the scenes follow the places, whatever the files name.
    const std::array<std::pair<int, int>, 3> expected{{{350001, 3005}, {350013, 3009}, {350025, 3014}}};
    // Places count from 1 and the array from 0: place 2 is checked against expected[1], disciple
    // 350013 on scene 3009.
    for (int position = 1; position <= 3; ++position) {
        const std::optional<BattleReport> report = firstFlushDemoReport(position);
        ASSERT_TRUE(report) << position;
        EXPECT_EQ(report->scenery.sceneId, expected[position - 1].second);
        EXPECT_EQ(report->attacker.front().members.front().confId, expected[position - 1].first);
    }
    // The places just outside 1 to 3 give an empty result, which playFirstFlushDemo meets again
    // below.
    EXPECT_FALSE(firstFlushDemoReport(0));
    EXPECT_FALSE(firstFlushDemoReport(4));
}

TEST_F(FirstFlushDemo, ADemoBattleReportsOnceAndEndsBackOnTheWindow) {
    // Tapped twice, the demo starts once.
    game.tap("sys_daily_first_flush/btnPlay12", 2);
    game.waitFor("sys_battle");
    EXPECT_EQ(ctrl<BattleCtrl>().getGameType(), GAME_TYPED::FIRST_FLUSH);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    skipBattle(game);
    game.waitForGone("sys_battle");
    game.waitFor("sys_daily_first_flush/btnPlay11");
    EXPECT_FALSE(game.isShown("pop_tips_goods_list"));

    // From the showcase, the disciple shown.
    game.tap("sys_daily_first_flush/btnMenu4");
    game.wait(1.1);
    game.tap("sys_daily_first_flush/btnPlay");
    game.waitFor("sys_battle");
    skipBattle(game);
    game.waitForGone("sys_battle");
    // Waits for btnPlay, not btnPlay11: a battle begun in the showcase ends back in the showcase.
    game.waitFor("sys_daily_first_flush/btnPlay");
    game.awaitReplies();
    // The count runs on over the whole Game: one from the double tap above and one from the
    // showcase.
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 2u);
}

TEST(FirstFlushEntrance, ThePersonsComeOutFromTheMiddleAndTheChoiceLightsUpOnceTheLowerPanelIsIn) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnShouChong");
    // Both references are read again after the wait, so the test relies on the window moving these
    // nodes and not replacing them.
    const Node& middle = game.waitFor("sys_daily_first_flush/pnlPerson2");
    const Node& left = game.waitFor("sys_daily_first_flush/pnlPerson1");
    // Less than one width apart means the two still overlap near the middle. With a width of 200,
    // a distance of 50 passes here and 260 passes after the wait.
    EXPECT_LT(std::abs(left.getPositionX() - middle.getPositionX()), middle.getContentSize().width);
    const auto& choice = dynamic_cast<const ItemCell&>(game.waitFor("sys_daily_first_flush/choiceCell"));
    EXPECT_EQ(choice.getEffect(), nullptr);
    game.wait(0.8);
    EXPECT_GT(std::abs(left.getPositionX() - middle.getPositionX()), middle.getContentSize().width);
    EXPECT_NE(choice.getEffect(), nullptr);
    // Once the effect is on, the cell's own icon is hidden.
    EXPECT_FALSE(choice.getIcon().isVisible());
}

TEST_F(FirstFlushDemo, AShowcaseListsTheSpiritSkillTheCombinationAndTheIntroductionAndIsRebuiltEachTime) {
    // Looks the cell up at each call, since the showcase is rebuilt and a kept pointer could
    // outlive its node. The null check has to come before the cast.
    const auto glows = [&] {
        return game.find("sys_daily_first_flush/vmRoleDes/imgRole1") &&
               dynamic_cast<ItemCell&>(*game.find("sys_daily_first_flush/vmRoleDes/imgRole1")).getEffect();
    };
    game.tap("sys_daily_first_flush/btnMenu3");
    // The partners light up as their panel begins to fade in, after the spirit skill's; the disciple stands moving.
    EXPECT_FALSE(glows());
    EXPECT_TRUE(game.waitUntil(glows, 0.5));
    EXPECT_NE(dynamic_cast<DiscipleFigure&>(game.waitFor("sys_daily_first_flush/detailFigure")).armature(), nullptr);
    game.expectText("sys_daily_first_flush/vmRoleDes/txtZhaoshiName", "烈焰穿云");
    game.expectText("sys_daily_first_flush/vmRoleDes/txtZhaoshiDes",
                    "对敌方单体造成325%攻击的伤害。\n破甲：防御降低，持续2回合。");
    game.expectText("sys_daily_first_flush/vmRoleDes/txtHebiName", "天雷地火");
    EXPECT_TRUE(game.isShown("sys_daily_first_flush/vmRoleDes/imgJiaHao"));
    game.tap("sys_daily_first_flush/btnMenu2");
    game.tap("sys_daily_first_flush/btnMenu3");
    // Three items after a second showing prove that the list was emptied first; rows added to the
    // old ones would make more.
    EXPECT_EQ(dynamic_cast<ListView&>(game.waitFor("sys_daily_first_flush/vmRoleDes")).getItemCount(), 3);
    // Shown again, nothing fades and the partners glow at once.
    EXPECT_TRUE(glows());
    // Leafing through the showcases is not reported, only starting a demo.
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 0u);
}

TEST_F(FirstFlushDemo, AReportThatCannotBeReadStartsNoBattleButIsStillReported) {
    // Place 4 has no report, so the call returns false, yet the one message still goes out.
    EXPECT_FALSE(playFirstFlushDemo(4));
    game.awaitReplies();
    EXPECT_FALSE(ctrl<BattleCtrl>().isInBattleStar());
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
}

}  // namespace
}  // namespace cloudstep
