#include <gtest/gtest.h>

#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/activity/activity_model.h"
#include "game/activities/recharge/recharge_model.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/stores/role/role_model.h"
#include "pb/activity.h"
#include "pb/charge.h"
#include "standin/features/activity.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The charge count of this product is what shows that the confirmed purchase was booked, and
// booked once.
constexpr int kFirstTierPack = 9;

// False covers three cases: no daily data for the activity, no such row, and a row not finished.
// The order of the checks matters, since at is reached once contains has found the row.
bool taken(int subId) {
    const ActivityState* state = model<ActivityModel>().getDailyDataById(kServerWelfareAct);
    return state && state->subList->contains(subId) && state->subList->at(subId).finish;
}

class ServerWelfare : public testing::Test {
protected:
    void SetUp() override {
        player = &game.enter("veteran");
        game.tap("sys_main/btnRiCang");
        game.tap("sys_daily_main/model10007");
        game.waitFor("sys_daily_main/txtPrice");
    }

    Amount yuanbao() const { return model<RoleModel>().getResNum(ResType::YUANBAO); }

    Game game;
    // A pointer, since the player exists only once SetUp has entered the game.
    standin::Player* player = nullptr;
};

TEST_F(ServerWelfare, ThePackIsBoughtOnceAndItsLevelRowsThenGiveTheirYuanbao) {
    game.expectText("sys_daily_main/txtPrice", "68元");
    game.expectText("sys_daily_main/txtMultiple", "20倍");
    game.expectText("sys_daily_main/txtRebate", "680000元宝");
    game.expectText("sys_daily_main/txtBuyers", "已经有7人购买啦!");
    game.expectText("sys_daily_main/pnlCell#1/txtAmount", "25000元宝");
    game.expectText("sys_daily_main/pnlCell#1/txtLevel", "10级");
    // Row 1 has a second item and row 2 has none, so the slot has to follow the row's own rewards.
    EXPECT_TRUE(game.isShown("sys_daily_main/pnlCell#1/item2"));
    EXPECT_FALSE(game.isShown("sys_daily_main/pnlCell#2/item2"));
    // Before the purchase a row leads to the confirmation, and cancelling it buys nothing.
    game.tap("sys_daily_main/pnlCell#1/btnGet");
    game.expectText("pop_yibenwanli_buy_tips/txtPrice", "68元");
    game.tap("pop_yibenwanli_buy_tips/btnCancel");
    game.waitForGone("pop_yibenwanli_buy_tips");
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 0u);

    game.tap("sys_daily_main/btnBuy");
    // Pressed twice, the confirmation must still buy one pack: the buyers go from 7 to 8 and the
    // charge count is 1.
    game.tap("pop_yibenwanli_buy_tips/btnSure", 2);
    game.waitForGone("pop_yibenwanli_buy_tips");
    game.awaitReplies();
    game.expectText("sys_daily_main/btnBuy", "已购买");
    game.expectText("sys_daily_main/txtBuyers", "已经有8人购买啦!");
    EXPECT_EQ(model<RechargeModel>().getChargeCountById(kFirstTierPack), 1);

    // Read after the purchase has settled, so the difference below is the row's 25000 alone, paid
    // once although the button is pressed twice.
    const Amount before = yuanbao();
    game.tap("sys_daily_main/pnlCell#1/btnGet", 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(yuanbao(), before + 25000);
    // The row taken goes last.
    game.expectText("sys_daily_main/pnlCell#1/txtLevel", "16级");
    // Looked up by id, because the claimed row has left the first cell and its position no longer
    // finds it.
    EXPECT_TRUE(taken(1101));
    // The count runs from the start of the test, so this one request is the claim and the purchase
    // added none.
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
}

TEST_F(ServerWelfare, TheWelfareForEveryoneOpensOnceAndItsRowsFollowTheServersBuyers) {
    game.tap("sys_daily_main/btnWelfare");
    game.expectText("pop_quanmingfuli/txtTotal", "购买总人数:7");
    game.expectText("pop_quanmingfuli/pnlCell#4/txtNeed", "8人");
    game.tap("pop_quanmingfuli/pnlCell#1/btnGet");
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    tapUntilGone(game, "pop_tips_goods");
    // The claimed row leaves the top and the others move up one: the row that needs 8 stood in
    // cell 4 and is the one pressed in cell 3 below.
    game.expectText("pop_quanmingfuli/pnlCell#1/txtNeed", "3人");
    EXPECT_TRUE(game.server().count(M_Activity::reqOperate) == 1u);
    // Eight needed and seven bought: refused, and the row stays.
    game.tap("pop_quanmingfuli/pnlCell#3/btnGet");
    game.expectToast("条件尚未达成");
    EXPECT_FALSE(game.isShown("pop_quanmingfuli/pnlCell#3/imgDone"));
    // The page's own count carries no total: the popup keeps the last.
    ctrl<ActivityCtrl>().getActBuyNum(kServerWelfareAct, "YBWL");
    game.awaitReplies();
    game.expectText("pop_quanmingfuli/txtTotal", "购买总人数:7");
    // Asked again while it shows, the popup refreshes and stays one.
    ctrl<ActivityCtrl>().getActBuyNum(kServerWelfareAct, "QMFL");
    game.awaitReplies();
    EXPECT_EQ(viewMgr().findShowPopUI("pop_quanmingfuli") != nullptr, true);
    // Two of the six are the direct calls above and the other four come from the screens, so a
    // page or popup that asks more or less often changes this number.
    EXPECT_EQ(game.server().count(M_Activity::getActBuyNum), 6u);
}

TEST_F(ServerWelfare, AHigherTierShowsNoBuyersAndAnUnknownProductKeepsTheConfirmation) {
    game.serve([&] {
        M_Activity::ActivityState& state = standin::dailyStateOf(*player, kServerWelfareAct);
        // The server's own record is changed through the reference and then pushed, so the open
        // page has to redraw without being opened again.
        state.extraData = {10, 0, 2};
        player->push(M_Activity::synDailyData, state);
    });
    game.awaitReplies();
    game.expectText("sys_daily_main/txtPrice", "78元");
    EXPECT_FALSE(game.isShown("sys_daily_main/txtBuyers"));
    game.expectText("sys_daily_main/pnlCell#1/txtAmount", "82500元宝");

    // Opened directly with a product id that has no recharge entry. Confirming must name that id,
    // leave the popup up and send no order.
    viewMgr().showUI(pop_yibenwanli_buy_tips, {.price = 78, .chargeId = 99});
    game.tap("pop_yibenwanli_buy_tips/btnSure");
    game.expectToast("一本万利充值配置缺失:99");
    EXPECT_TRUE(game.isShown("pop_yibenwanli_buy_tips"));
    EXPECT_EQ(game.server().count(M_Charge::reqChargeOrder), 0u);
}

}  // namespace
}  // namespace cloudstep
