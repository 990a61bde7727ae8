#include <gtest/gtest.h>

#include "game/activities/recharge/recharge_model.h"
#include "game/activities/welfare/welfare_rules.h"
#include "pb/activity.h"
#include "standin/features/activity.h"
#include "standin/features/recharge.h"
#include "support/game/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

class FlushBadges : public testing::Test {
protected:
    void SetUp() override { player = &game.enter("veteran"); }

    Game game;
    standin::Player* player = nullptr;
};

TEST_F(FlushBadges, TheFirstRechargesBadgesFollowTheChoiceAndTheDayRewards) {
    EXPECT_FALSE(game.isShown("sys_main/btnShouChong/redDot"));
    game.serve([&] { standin::deliverCharge(*player, 1); });
    game.awaitReplies();
    // Paid: a disciple waits on the pack's tab and the first day on the days' tab.
    game.waitFor("sys_main/btnShouChong/redDot");
    game.tap("sys_main/btnShouChong");
    game.waitFor("sys_daily_first_flush/btnMenu1/redDot");
    EXPECT_TRUE(game.isShown("sys_daily_first_flush/btnMenu3/redDot"));
    EXPECT_TRUE(game.isShown("sys_daily_first_flush/btnMenu5/redDot"));

    game.tap("sys_daily_first_flush/btnRechargeOrPick");
    game.tap("pop_first_flush/pnlGoodsCellB2");
    game.tap("pop_first_flush/btnSure");
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    game.waitForGone("sys_daily_first_flush/btnMenu1/redDot");
    EXPECT_TRUE(game.isShown("sys_daily_first_flush/btnMenu5/redDot"));

    game.tap("sys_daily_first_flush/btnMenu5");
    game.tap("sys_daily_first_flush/pnlRewardItem#1/btn_get");
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    viewMgr().closePopView();
    game.waitForGone("sys_daily_first_flush/btnMenu5/redDot");
    game.tap("sys_daily_first_flush/btnClose");
    game.waitForGone("sys_main/btnShouChong/redDot");
}

TEST_F(FlushBadges, TheSecondRechargeIsBadgedWhileItsDiscipleWaits) {
    game.serve([&] {
        standin::deliverCharge(*player, 1);
        standin::deliverCharge(*player, 2);
    });
    game.awaitReplies();
    game.waitFor("sys_main/btnErCi/redDot");
    game.tap("sys_main/btnErCi");
    game.waitFor("sys_daily_second_flush/btnMenu2/redDot");
    game.tap("sys_daily_second_flush/btnRechargeOrPick");
    game.tap("pop_first_flush/pnlGoodsCellB1");
    game.tap("pop_first_flush/btnSure");
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    game.waitForGone("sys_daily_second_flush/btnMenu2/redDot");
}

TEST_F(FlushBadges, TheCardsTabIsBadgedWhileAnActiveCardsRewardWaits) {
    game.tap("sys_main/btnRiCang");
    EXPECT_FALSE(game.isShown("sys_daily_main/model10006/redDot"));
    game.serve([&] { standin::deliverCharge(*player, kWeekCard); });
    game.awaitReplies();
    game.waitFor("sys_daily_main/model10006/redDot");
    game.tap("sys_daily_main/model10006");
    game.tap("sys_daily_main/pnlCell1/btnReceived");
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    // The daily reward still waits.
    EXPECT_TRUE(game.isShown("sys_daily_main/model10006/redDot"));
    game.wait(0.6);
    game.tap("sys_daily_main/pnlCell1/btnReceived2");
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    game.waitForGone("sys_daily_main/model10006/redDot");
}

// Nothing the server sends marks a new day or a card's last one: the clock alone brings the daily reward back, and
// ends what a card offers once less than a day of it is left.
TEST_F(FlushBadges, TheCardsTabIsBadgedAgainAtMidnightAndGoesDarkOnTheCardsLastDay) {
    game.serve([&] { standin::deliverCharge(*player, kWeekCard); });
    game.awaitReplies();
    game.tap("sys_main/btnRiCang");
    game.tap("sys_daily_main/model10006");
    for (const char* claim : {"btnReceived", "btnReceived2"}) {
        game.tap(fmt::format("sys_daily_main/pnlCell1/{}", claim));
        game.waitFor("pop_tips_goods_list");
        game.awaitReplies();
        viewMgr().closePopView();
        game.wait(0.6);
    }
    game.waitForGone("sys_daily_main/model10006/redDot");

    // The game's clock starts at noon: a minute past midnight, today's reward waits.
    game.clock().advance(12 * 3600 + 60);
    game.wait(1);
    game.waitFor("sys_daily_main/model10006/redDot");

    // At noon on the sixth day less than a day is left, and the card is over, whatever it had left to claim.
    game.clock().advance(6 * 24 * 3600 - 12 * 3600);
    game.wait(1);
    EXPECT_EQ(model<RechargeModel>().getMonthCardRestDay(kWeekCard), 0);
    game.waitForGone("sys_daily_main/model10006/redDot");
}

}  // namespace
}  // namespace cloudstep
