/*
 * Plays the card board of kLiuren through a running client and its server. A test taps a path on
 * the screen, waits for the reply, then compares what the server received, what the client's
 * models hold and what the screen shows. The fixture enters as the veteran before each test, so
 * the expected numbers start from three cards up, a cost of 14 and a reset count of 4/5. Model
 * checks follow waitFor or awaitReplies, because a tap alone does not mean that its reply has
 * arrived.
 */
#include <gtest/gtest.h>

#include "game/activities/activity/activity_model.h"
#include "game/activities/liurenshenke/liurenshenke_rules.h"
#include "game/base/res_type.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "support/game/game.h"
#include "support/game/rewards.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

const GoodsId kToken{103004};

// Reads the client's model, not the screen. A row that the model does not hold counts as face
// down.
int faceUp() {
    int up = 0;
    for (int i = 1; i <= kBoardCards; ++i) {
        const ActivitySubState* row = model<ActivityModel>().setSubData(kLiuren, i);
        if (row && row->finish) ++up;
    }
    return up;
}

std::string card(int i, std::string_view part) {
    return fmt::format("sys_liurenshenke/pnlCard{}/{}", i, part);
}

// The veteran's board has cards 1, 4 and 6 up: the next turn costs 14.
class LiurenJourney : public testing::Test {
protected:
    // The cost and the reset count are checked before a test acts, so a different starting board
    // shows up here first and not as a puzzling sum later.
    void SetUp() override {
        game.enter("veteran");
        game.tap("sys_main/btnLiurenshenke");
        game.expectText("sys_liurenshenke/txtCost", "本次消耗:    14");
        game.expectText("sys_liurenshenke/txtResetCount", "(4/5)");
    }

    Game game;
};

TEST_F(LiurenJourney, ACardTurnsFlipsAndShowsItsGoodsAndTheCostRises) {
    const Amount tokens = model<BagModel>().getGoodsCountById(kToken);
    // The delay keeps the turn unanswered long enough to try another card; without it the reply
    // could land before that check.
    game.server().setLatency(0.5);
    game.tap(card(2, "imgBack"));
    // While the turn is out the other cards take no touch.
    EXPECT_FALSE(game.canTap(card(3, "imgBack")));
    game.waitFor("pop_tips_goods");
    game.server().setLatency(0);
    dismissRewards(game, "pop_tips_goods");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    EXPECT_EQ(faceUp(), 4);
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kToken), tokens - 14);
    game.expectText("sys_liurenshenke/txtCost", "本次消耗:    17");
    game.expectText("sys_liurenshenke/lblPoints", "14");
    EXPECT_FALSE(game.isShown(card(2, "imgBack")));
}

TEST_F(LiurenJourney, APressThatSlidesOffACardLeavesTheOthersTouchableAndARefusedTurnRestoresTheBoard) {
    // The finger goes down on card 3 and comes up 400 away, so no turn may be sent, and the press
    // must not leave the board locked.
    game.drag(card(3, "imgBack"), {0, 400}, 0.3);
    game.wait(0.3);
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 0u);
    EXPECT_TRUE(game.canTap(card(5, "imgBack")));

    // The refusal covers one request: card 5 fails and the count stays at 3, then card 7 turns
    // with nothing reset on the server and makes it 4.
    game.server().refuse(M_Activity::reqOperate, ActivityError::timesNotEnough);
    game.tap(card(5, "imgBack"));
    game.expectToast("次数不足");
    game.awaitReplies();
    EXPECT_EQ(faceUp(), 3);
    EXPECT_TRUE(game.canTap(card(7, "imgBack")));
    game.tap(card(7, "imgBack"));
    game.waitFor("pop_tips_goods");
    EXPECT_EQ(faceUp(), 4);
}

TEST_F(LiurenJourney, TheEighthTurnShowsItsGoodsAndTheBoardResetsItselfOnce) {
    for (const int i : {2, 3, 5, 7, 8}) {
        game.tap(card(i, "imgBack"));
        game.waitFor("pop_tips_goods");
        // The last goods stay open on purpose, since the board has to reset behind them without
        // waiting for the player.
        if (i != 8) dismissRewards(game, "pop_tips_goods");
    }
    // The board flips back behind the last goods and asks for a new one.
    game.wait(1.5);
    game.awaitReplies();
    const auto sent = game.server().received(M_Activity::reqOperate);
    // Five turns and one reset make six requests. The count is checked again after the goods are
    // dismissed, so closing them must not send a second reset.
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(*sent.back().subId, kResetRow);
    EXPECT_EQ(*sent.back().extraData, std::vector<std::int64_t>{1});
    EXPECT_EQ(faceUp(), 0);
    dismissRewards(game, "pop_tips_goods");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 6u);
    game.expectText("sys_liurenshenke/txtResetCount", "(3/5)");
    EXPECT_TRUE(game.canTap(card(1, "imgBack")));
}

TEST_F(LiurenJourney, APaidResetTurnsTheBoardDownAndATaskIsClaimedAndTokensBought) {
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.tap("sys_liurenshenke/btnReset");
    game.waitFor("pop_two_btn");
    game.tap("pop_two_btn/btnRight");
    game.awaitReplies();
    game.expectText("sys_liurenshenke/txtResetCount", "(3/5)");
    // With no card up the price starts over at 5, down from the 14 that three cards had brought it
    // to.
    EXPECT_EQ(faceUp(), 0);
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao - 1000);
    game.expectText("sys_liurenshenke/txtCost", "本次消耗:    5");

    game.tap("sys_liurenshenke/btnTaskReward");
    // The claimable task sorts first.
    game.waitFor("pop_liurenshenke_task/pnlTask#1/btnGet");
    game.tap("pop_liurenshenke_task/pnlTask#1/btnGet");
    dismissRewards(game, "pop_tips_goods_list");
    game.waitFor("pop_liurenshenke_task/pnlTask#1/btnGo");
    game.expectText("pop_liurenshenke_task/txtPrice", "400");
    game.tap("pop_liurenshenke_task/btnExchange");
    game.waitFor("pop_buy_activity_good");
    game.tap("pop_buy_activity_good/btnSure");
    dismissRewards(game, "pop_tips_goods_list");
    EXPECT_EQ(model<ActivityModel>().setSubData(kLiuren, kTokenRow)->joinTimes, 3);
}

}  // namespace
}  // namespace cloudstep
