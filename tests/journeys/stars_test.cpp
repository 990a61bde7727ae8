#include <gtest/gtest.h>

#include "game/base/res_type.h"
#include "game/roster/meridian/meridian_model.h"
#include "game/roster/stars/stars_ctrl.h"
#include "game/roster/stars/stars_model.h"
#include "game/stores/role/role_model.h"
#include "pb/meridian.h"
#include "pb/trainhole.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"
#include "standin/features/trainhole.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

// Reads the client's model, so a check on it also covers the reply's way back to the client;
// standin::countOf reads the server's player instead.
Amount held(GoodsId resource) {
    return model<RoleModel>().getResNum(resource);
}

// With true the rushes succeed, with false they fail; a test that makes no rush passes nullopt.
// The outcome is fixed before the screen opens, so the first rush already follows it. The player
// comes from game.enter: use the reference no longer than that Game.
standin::Player& openTrainHole(Game& game, std::optional<bool> rushes) {
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::fixRushes(player, rushes); });
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/btnR7");
    game.tap("sys_meridian_main/btnRetreat");
    game.waitFor("sys_stars_floor");
    return player;
}

// Waits for the popup to show before waiting for it to go. With the second wait alone, a popup
// that had not come yet would pass for one already gone.
void awaitResult(Game& game) {
    game.waitFor("pop_rush_success");
    game.waitForGone("pop_rush_success", 5);
}

TEST(TrainHoleJourney, ARetreatRisesAFloorAndItsXiuweiIsSpentOnTheMeridians) {
    Game game;
    openTrainHole(game, true);
    // The retreat screen takes the place of the meridian page instead of opening over it.
    EXPECT_FALSE(game.isShown("sys_meridian_main"));
    game.expectText("sys_stars_floor/txtNum", "2/2");
    const Amount xiuwei = held(ResType::XIUWEI);
    const Amount yuanbao = held(ResType::YUANBAO);

    // Two quick taps start one retreat.
    game.tap("sys_stars_floor/btnStart", 2);
    awaitResult(game);
    // Counted after the result has come and gone, so a request from the second tap has had time to
    // arrive.
    EXPECT_EQ(game.server().count(M_TrainHole::biGuan), 1u);
    game.expectText("sys_stars_floor/lblBiGuanGet", "600");
    EXPECT_FALSE(game.isShown("sys_stars_floor/btnStart"));

    game.tap("sys_stars_floor/btnMid");
    awaitResult(game);
    game.expectText("sys_stars_floor/lblBiGuanGet", "1500");
    game.expectText("sys_stars_floor/lblGoldIngotNumber", "50");
    // The rush took 20 yuanbao. The 50 on the label is read after it and is not what was paid.
    EXPECT_EQ(held(ResType::YUANBAO), yuanbao - 20);

    game.tap("sys_stars_floor/btnEnd");
    // A floor's share replaces the one below it: 600 and then 1500 pay 1500, not 2100. The whole
    // retreat, rush included, uses up one try, from 2/2 to 1/2.
    game.expectText("sys_stars_floor/lblXiuWeiNumber", std::to_string(xiuwei + 1500));
    game.expectText("sys_stars_floor/txtNum", "1/2");
    EXPECT_EQ(model<StarsModel>().getStarsData()->stage, 0);

    // Spent back where it is needed.
    game.tap("sys_stars_floor/btnToElse");
    game.tap("sys_meridian_main/btnChongXue");
    // The count and the balance below hold only once the server has answered.
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Meridian::chongMai), 1u);
    EXPECT_LT(held(ResType::XIUWEI), xiuwei + 1500);
}

TEST(TrainHoleJourney, AFailedRushKeepsTheSmallerShareAndShortYuanbaoAskForARecharge) {
    Game game;
    standin::Player& player = openTrainHole(game, false);
    const Amount xiuwei = held(ResType::XIUWEI);
    game.tap("sys_stars_floor/btnStart");
    awaitResult(game);

    // A slow rush answers once, however often it is tapped.
    game.server().delay(M_TrainHole::chongGuan, 1.5);
    game.tap("sys_stars_floor/btnMid", 2);
    awaitResult(game);
    EXPECT_EQ(game.server().count(M_TrainHole::chongGuan), 1u);
    // A failed rush cuts the share instead of voiding it: floor 1 stood at 600, and 450 of it is
    // left. It also ends the climb, so btnMid goes and the share is collected through btnOutEnd.
    game.expectText("sys_stars_floor/lblBiGuanGet", "450");
    EXPECT_FALSE(game.isShown("sys_stars_floor/btnMid"));
    game.tap("sys_stars_floor/btnOutEnd");
    game.expectText("sys_stars_floor/lblXiuWeiNumber", std::to_string(xiuwei + 450));
    EXPECT_TRUE(game.isShown("sys_stars_floor/btnStart"));

    game.serve([&] {
        // changeResources takes a difference, so 10 less the amount held leaves exactly 10. With
        // 300 held, for instance, the change is -290.
        standin::changeResources(player, {{ResType::YUANBAO, 10 - standin::countOf(player, ResType::YUANBAO)}});
    });
    // Until the client shows the 10, it could still judge the next rush by its old balance.
    game.expectText("win_top", "10");
    game.tap("sys_stars_floor/btnStart");
    awaitResult(game);
    game.tap("sys_stars_floor/btnMid");
    game.expectText("pop_two_btn", "元宝不足");
    // Still the one rush from before: the shortage is caught before a request goes out, and the
    // retreat stays open at floor 1.
    EXPECT_EQ(game.server().count(M_TrainHole::chongGuan), 1u);
    EXPECT_EQ(model<StarsModel>().getStarsData()->stage, 1);
}

// From floor 4 a rush that succeeds reaches the top, whose panel collects the most; one that fails does not.
TEST(TrainHoleJourney, TheTopFloorPaysTheMost) {
    Game game;
    standin::Player& player = openTrainHole(game, true);
    const Amount xiuwei = held(ResType::XIUWEI);
    game.tap("sys_stars_floor/btnStart");
    awaitResult(game);
    // The start reaches floor 1, and these three rushes lead to floors 2, 3 and 4. The rush after
    // the loop is the one that reaches the top.
    for (const char* amount : {"1500", "3200", "6000"}) {
        game.tap("sys_stars_floor/btnMid");
        awaitResult(game);
        game.expectText("sys_stars_floor/lblBiGuanGet", amount);
    }
    game.tap("sys_stars_floor/btnMid");
    awaitResult(game);
    EXPECT_FALSE(game.isShown("sys_stars_floor/btnMid"));
    game.expectText("sys_stars_floor/lblBiGuanGet", "12000");
    game.tap("sys_stars_floor/btnOut");
    // Only the top's 12000 is paid; the shares of the floors passed on the way are not added.
    game.expectText("sys_stars_floor/lblXiuWeiNumber", std::to_string(xiuwei + 12000));
    EXPECT_EQ(model<StarsModel>().getStarsData()->stage, 0);
    // At floor 0 the top panel has gone: a new retreat may begin.
    game.waitFor("sys_stars_floor/btnStart");

    game.serve([&] { standin::fixRushes(player, false); });
    game.tap("sys_stars_floor/btnStart");
    awaitResult(game);
    game.tap("sys_stars_floor/btnMid");
    awaitResult(game);
    game.expectText("sys_stars_floor/lblBiGuanGet", "450");
    // btnMid is hidden after a failed rush as well as at the top, so the collecting button tells
    // the two apart: btnOutEnd here, btnOut there.
    EXPECT_TRUE(game.isShown("sys_stars_floor/btnOutEnd"));
    EXPECT_FALSE(game.isShown("sys_stars_floor/btnOut"));
}

TEST(TrainHoleJourney, TheNextComprehensionRewardIsClaimedInTurn) {
    Game game;
    standin::Player& player = openTrainHole(game, std::nullopt);
    game.expectText("sys_stars_floor/txtRate", "120/100");
    const Amount pills = standin::countOf(player, GoodsId(112006));
    game.tap("sys_stars_floor/pnlGoods");
    game.expectText("pop_stars_reward/lblName", "经脉丹");
    game.tap("pop_stars_reward/btnSure");
    game.waitFor("pop_tips_goods");
    // The request names the reward by its number. The first one asks for 50 points, the second for
    // the 100 shown above, hence 2.
    EXPECT_EQ(game.server().received(M_TrainHole::reqWxReward).back(), 2);
    tapUntilGone(game, "pop_tips_goods");
    EXPECT_EQ(standin::countOf(player, GoodsId(112006)), pills + 20);
    // Claiming spends no points: the 120 stay, and only the goal moves from 100 to 200.
    game.expectText("sys_stars_floor/txtRate", "120/200");
    // Out of reach, the next reward only tells what it is.
    EXPECT_FALSE(game.isShown("sys_stars_floor/pnlGoods/redDot"));
    game.tap("sys_stars_floor/pnlGoods");
    game.waitFor("pop_item_des_tip");
    EXPECT_FALSE(game.isShown("pop_stars_reward"));
    tapUntilGone(game, "pop_item_des_tip");

    // Without a try or a retreat goods, the way leads to the meridians instead.
    game.serve([&] { standin::spend(player, {{GoodsId(112004), standin::countOf(player, GoodsId(112004))}}); });
    // With the goods gone, the two tries are all that is left. The first round ends on btnStart
    // with one try to go, the second on btnStartEnd with none, so the wait inside accepts either.
    for (int retreat = 0; retreat < 2; ++retreat) {
        game.tap("sys_stars_floor/btnStart");
        awaitResult(game);
        game.tap("sys_stars_floor/btnEnd");
        game.waitUntil(
            [&] { return game.isShown("sys_stars_floor/btnStart") || game.isShown("sys_stars_floor/btnStartEnd"); });
    }
    game.expectText("sys_stars_floor/txtNum", "0/2");
    EXPECT_TRUE(game.isShown("sys_stars_floor/btnStartEnd"));
    EXPECT_FALSE(game.isShown("sys_stars_floor/btnStart"));
}

// A record of a floor past the top and of fewer than no rewards and points: the top's panel, and the first reward
// out of reach, never the one claimed before.
TEST(TrainHoleJourney, AHostileRecordShowsTheTopAndTheFirstRewardOutOfReach) {
    Game game;
    standin::Player& player = openTrainHole(game, true);
    // Seen first, so that the 0/50 below can only come from the altered record.
    game.expectText("sys_stars_floor/txtRate", "120/100");
    game.serve([&] { standin::setTrainHole(player, {.stage = 9, .wxValue = -30, .wxAwardId = -2}); });
    // Asks for the record again, so that the screen is drawn from the altered one.
    ctrl<StarsCtrl>().getTrainHoleInfo(StarsCtrl::Mode::one);
    // The -30 points show as 0, and the reward number -2 counts as nothing claimed, which makes
    // the first reward, at 50 points, the next.
    game.expectText("sys_stars_floor/txtRate", "0/50");
    EXPECT_TRUE(game.isShown("sys_stars_floor/btnOut"));
    EXPECT_FALSE(game.isShown("sys_stars_floor/btnMid"));
    game.tap("sys_stars_floor/pnlGoods");
    EXPECT_FALSE(game.isShown("pop_stars_reward"));
}

}  // namespace
}  // namespace cloudstep
