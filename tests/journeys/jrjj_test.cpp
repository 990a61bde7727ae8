/*
 * Plays a player's visit to the sys_limit_jrjj screen through the real taps, texts and popups of a
 * Game. Both tests start from a fixture that enters as the veteran, opens the screen and pins the
 * starting numbers. The later expected values follow from those numbers. Screen texts, the
 * client's models and the server's request counts are checked side by side, so that a double tap
 * which sent two requests would show.
 */
#include <gtest/gtest.h>

#include "game/activities/activity/activity_model.h"
#include "game/base/res_type.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "pb/activity.h"
#include "support/game/game.h"
#include "support/game/rewards.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

const GoodsId kItem{103005};

// Read from the client's model at each call, so a caller keeps the old amount before spending and
// compares afterwards.
Amount yuanbao() {
    return model<RoleModel>().getResNum(ResType::YUANBAO);
}

// The veteran has one free retreat left and 75 retreats made: the first chest waits, the sure prize in five.
class JrjjJourney : public testing::Test {
protected:
    void SetUp() override {
        game.enter("veteran");
        game.tap("sys_main/btnJRJJ");
        game.expectText("sys_limit_jrjj/txtSure", "5次后必出经脉SSR道具");
        game.expectText("sys_limit_jrjj/lbl_inter", "75");
        game.waitFor("sys_limit_jrjj/txtQingXiu");
        EXPECT_NE(game.textOf("sys_limit_jrjj/txtQingXiu").find("免费次数:1"), std::string::npos);
    }

    // The result scene closes on a tap, and only then the goods show.
    void seeRetreat() {
        // The order matters: the goods popups must still be hidden while the result scene is up,
        // and dismissRewards needs the tap that closes it.
        game.waitFor("pop_limit_jrjj_qingxiu");
        EXPECT_FALSE(game.isShown("pop_tips_goods_list"));
        EXPECT_FALSE(game.isShown("pop_tips_goods"));
        game.tap("pop_limit_jrjj_qingxiu/pnlShow");
        dismissRewards(game, "pop_tips_goods_list");
    }

    Game game;
};

TEST_F(JrjjJourney, TwoRetreatsTheFreeOneAndOneForAnItemThenTheChestIsClaimed) {
    const Amount items = model<BagModel>().getGoodsCountById(kItem);
    game.tap("sys_limit_jrjj/btnQingXiu", 2);
    seeRetreat();
    // The button was tapped twice, yet one request went out. That is why the counter goes from 75
    // to 76 and not to 77.
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    game.expectText("sys_limit_jrjj/lbl_inter", "76");
    game.waitFor("sys_limit_jrjj/btnAdd");
    EXPECT_NE(game.textOf("sys_limit_jrjj/txtQingXiu").find("清修令"), std::string::npos);

    game.tap("sys_limit_jrjj/btnQingXiu");
    seeRetreat();
    // The first retreat was free, so two retreats cost one item.
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kItem), items - 1);
    game.expectText("sys_limit_jrjj/txtSure", "3次后必出经脉SSR道具");

    game.tap("sys_limit_jrjj/btn_box1");
    dismissRewards(game, "pop_tips_goods_list");
    game.tap("sys_limit_jrjj/btn_box1");
    game.expectToast("已领取");
    // A chest not reached shows what it holds.
    game.tap("sys_limit_jrjj/btn_box3");
    game.waitFor("pop_limit_jrjj_preview/pnlGoods4");
    game.tap("pop_limit_jrjj_preview/btnClose");
    game.tap("sys_limit_jrjj/btnLog");
    game.waitFor("pop_limit_jrjj_reward/pnlGoods1");
}

TEST_F(JrjjJourney, TheExchangeItemIsBoughtAtItsStepAndARechargeRewardClaimed) {
    game.tap("sys_limit_jrjj/btnReward");
    // Three bought: the fourth costs 2000.
    game.expectText("pop_limit_jrjj/txtPrice", "2000");
    game.expectText("pop_limit_jrjj/txtLeft", "剩余次数：197/200");
    const Amount before = yuanbao();
    game.tap("pop_limit_jrjj/btnDuihuan");
    game.waitFor("pop_buy_activity_good");
    game.expectText("pop_buy_activity_good/lblGoldIngotNumber", "2000");
    game.tap("pop_buy_activity_good/btnSure");
    game.waitFor("pop_tips_goods");
    dismissRewards(game, "pop_tips_goods");
    EXPECT_EQ(yuanbao(), before - 2000);
    game.expectText("pop_limit_jrjj/txtLeft", "剩余次数：196/200");

    // The 98-yuan reward is claimable and sorts first; the 30-yuan one, claimed, next.
    game.expectText("pop_limit_jrjj/pnlGoldKeyItemMould#1/txtDesc", "活动期间单笔充值98元可领取");
    game.tap("pop_limit_jrjj/pnlGoldKeyItemMould#1/btnPick", 2);
    dismissRewards(game, "pop_tips_goods_list");
    // Waits for the answers, so that a second claim sent by the double tap would be in the count
    // below.
    game.awaitReplies();
    // The exchange and the claim share one method: one request each makes two.
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 2u);
    game.waitFor("pop_limit_jrjj/pnlGoldKeyItemMould#1/imgPicked");
}

}  // namespace
}  // namespace cloudstep
