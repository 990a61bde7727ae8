#include <gtest/gtest.h>

#include "game/activities/activity/activity_model.h"
#include "game/activities/recharge/recharge_model.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/base/windows/reward_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "pb/activity.h"
#include "standin/features/activity.h"
#include "standin/features/bag.h"
#include "standin/features/recharge.h"
#include "support/game/game.h"
#include "support/game/rewards.h"
#include "support/game/shapes.h"
#include "support/game/window_spy.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

bool taken(int actId, int subId) {
    const ActivityState* state = model<ActivityModel>().getDailyDataById(actId);
    return state && state->subList->contains(subId) && state->subList->at(subId).finish;
}

class Welfare : public testing::Test {
protected:
    void SetUp() override { player = &game.enter("veteran"); }

    Amount yuanbao() const { return model<RoleModel>().getResNum(ResType::YUANBAO); }

    Game game;
    standin::Player* player = nullptr;
};

TEST_F(Welfare, AVipPackIsBoughtOnceAndTheNextLevelsMoveUp) {
    game.tap("sys_main/btnRiCang");
    game.tap("sys_daily_main/model10005");
    // Packs 0 and 1 are bought: 2 to 5 show, the highest four levels above VIP 5 wait.
    game.expectText("sys_daily_main/pnlGift#1/txtName", "vip2礼包");
    game.expectText("sys_daily_main/pnlGift#1/txtPrice", "4266");
    // The price column stands within its row's padding: the old price and the level it needs keep off its edges.
    const Rect row = game.waitFor("sys_daily_main/pnlGift#1").getWorldBox().expanded(-8);
    for (const char* part : {"txtOldPrice", "txtLimit"}) {
        const Rect box = game.waitFor(fmt::format("sys_daily_main/pnlGift#1/{}", part)).getWorldBox();
        EXPECT_TRUE(row.contains(box.origin()) && row.contains({box.maxX(), box.maxY()})) << part;
    }
    const Amount before = yuanbao();
    game.tap("sys_daily_main/pnlGift#1/btn_get");
    game.expectText("pop_vip_tips/txtDesc", "确定花费4266元宝购买vip2礼包?");
    game.tap("pop_vip_tips/btnSure", 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(yuanbao(), before - 4266 + 7);
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    game.expectText("sys_daily_main/pnlGift#1/txtName", "vip3礼包");
    game.expectText("sys_daily_main/pnlGift#4/txtName", "vip6礼包");
    // A pack above the role's level asks for more VIP, and that leads to the store.
    EXPECT_TRUE(dynamic_cast<Widget&>(game.waitFor("sys_daily_main/pnlGift#4/btn_get")).isGray());
    game.tap("sys_daily_main/pnlGift#4/btn_get");
    game.tap("pop_vip_up/btnSure");
    game.waitFor("sys_recharge");
    // VIP 6 reached in the store: back on the page, its pack can be bought.
    game.serve([&] {
        standin::deliverCharge(*player, 5);
        standin::deliverCharge(*player, 3);
    });
    game.expectText("sys_recharge/txtVipNow", "VIP6");
    game.tap("sys_recharge/btnClose");
    game.waitForGone("sys_recharge");
    game.waitFor("sys_daily_main/pnlGift#4/txtLimit");
    EXPECT_FALSE(dynamic_cast<Widget&>(game.waitFor("sys_daily_main/pnlGift#4/btn_get")).isGray());
    game.tap("sys_daily_main/pnlGift#4/btn_get");
    game.expectText("pop_vip_tips/txtDesc", "vip6礼包");
}

// On every shape the VIP page's greeting reads whole within the page, and 提升VIP stands above the first pack and
// leads to the store, where the greeting's first line was cut by the page's edge and the button lay on the first pack.
TEST(WelfareShapes, TheVipPagesGreetingReadsWholeAndItsButtonStandsAboveTheFirstPack) {
    forEachShape([&](Game& game) {
        game.enter("veteran");
        game.tap("sys_main/btnRiCang");
        game.tap("sys_daily_main/model10005");
        game.wait(1);
        const Node& greeting = game.waitFor("sys_daily_main/@贵客临门");
        const Rect line = greeting.getWorldBox().expanded(-1);
        for (const Vec2 corner : {line.origin(), Vec2{line.maxX(), line.minY()}, Vec2{line.minX(), line.maxY()},
                                  Vec2{line.maxX(), line.maxY()}}) {
            EXPECT_TRUE(greeting.isUnclippedAt(corner)) << "the greeting is cut at " << corner.x << ", " << corner.y;
        }
        const Rect button = game.waitFor("sys_daily_main/btnVip").getWorldBox();
        const Rect first = game.waitFor("sys_daily_main/pnlGift#1").getWorldBox();
        EXPECT_GE(button.minY(), first.maxY()) << "提升VIP lies on the first pack";
        EXPECT_FALSE(button.intersects(greeting.getWorldBox())) << "提升VIP lies on the greeting";
        game.tap("sys_daily_main/btnVip");
        game.waitFor("sys_recharge");
    });
}

// On every shape each card's 购买即得 stands centred over the awards it names, as they stand in their card, where it
// stood in from the card's left edge by itself, its lines below it not; and each card shows whole, its foot too,
// where the page cut it at 720 × 1280.
TEST(WelfareShapes, EachCardsCaptionStandsCentredOverItsAwardsAndTheCardShowsWhole) {
    forEachShape([&](Game& game) {
        game.enter("veteran");
        game.tap("sys_main/btnRiCang");
        game.tap("sys_daily_main/model10006");
        for (const int card : {1, 2}) {
            const std::string cell = fmt::format("sys_daily_main/pnlCell{}", card);
            const Rect caption = game.waitFor(cell + "/@购买即得").getWorldBox();
            const Rect awards = game.waitFor(cell + "/pnlAwards").getWorldBox();
            EXPECT_NEAR(caption.center().x, awards.center().x, 1) << "the caption of card " << card;
            const Node& whole = game.waitFor(cell);
            const Rect box = whole.getWorldBox().expanded(-1);
            for (const Vec2 corner : {box.origin(), Vec2{box.maxX(), box.minY()}}) {
                EXPECT_TRUE(whole.isUnclippedAt(corner))
                    << "card " << card << " is cut at " << corner.x << ", " << corner.y;
            }
        }
    });
}

// Bought or taken on another device, a pack or today's welfare is still offered here until the server's refusal.
TEST_F(Welfare, AVipPackOrWelfareTakenElsewhereIsRefusedWithItsReasonAndShownAsTaken) {
    game.tap("sys_main/btnRiCang");
    game.tap("sys_daily_main/model10005");
    game.expectText("sys_daily_main/pnlGift#1/txtName", "vip2礼包");
    // Bought on another device: this screen still offers it.
    game.serve([&] {
        standin::dailyStateOf(*player, kVipGiftAct).subList.edit()[2] = {
            .subId = 2, .finish = true, .complete = true, .joinTimes = 1};
    });
    const Amount before = yuanbao();
    game.tap("sys_daily_main/pnlGift#1/btn_get");
    game.tap("pop_vip_tips/btnSure");
    game.expectToast("已经购买过了");
    game.expectText("sys_daily_main/pnlGift#1/txtName", "vip3礼包");
    EXPECT_EQ(yuanbao(), before);

    game.tap("sys_daily_main/model10008");
    game.serve([&] { standin::dailyStateOf(*player, kVipWelfareAct).subList.edit()[5].finish = true; });
    game.tap("sys_daily_main/pnlDailyCell#1/btn_get");
    game.expectToast("已经完成了");
    game.waitFor("sys_daily_main/pnlDailyCell#1/imageUsed");
    EXPECT_TRUE(taken(kVipWelfareAct, 5));
}

TEST_F(Welfare, TodaysVipWelfareIsClaimedAndTheNextLevelShowsWhatItNeeds) {
    game.tap("sys_main/btnRiCang");
    game.tap("sys_daily_main/model10008");
    game.expectText("sys_daily_main/pnlDailyCell#1/txtName", "vip5每日专属福利");
    game.expectText("sys_daily_main/pnlDailyCell#2/txtName", "vip6每日专属福利（再充值3520元宝即可每日领取）");
    game.tap("sys_daily_main/pnlDailyCell#1/btn_get", 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_TRUE(taken(kVipWelfareAct, 5));
    EXPECT_TRUE(game.isShown("sys_daily_main/pnlDailyCell#1/imageUsed"));
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
}

TEST_F(Welfare, AWeeklyGiftInYuanbaoAsksTheShortagePromptButOneInSilverGoesToTheServer) {
    game.tap("sys_main/btnRiCang");
    game.tap("sys_daily_main/model10008");
    // Gifts wait to be bought: the tab is badged until it is looked at.
    game.waitFor("sys_daily_main/btn2/redDot");
    game.tap("sys_daily_main/btn2");
    game.waitForGone("sys_daily_main/btn2/redDot");
    // The one bought goes last.
    game.expectText("sys_daily_main/pnlWeeklyCell#1/txtDiscount", "3折");
    game.expectText("sys_daily_main/pnlWeeklyCell#2/txtName", "银贝礼包");
    game.expectText("sys_daily_main/pnlWeeklyCell#2/txtPrice", "240000");
    game.expectText("sys_daily_main/pnlWeeklyCell#3/txtDiscount", "5折");
    game.expectText("sys_daily_main/pnlWeeklyCell#4/txtName", "玉贝礼包");
    EXPECT_TRUE(game.isShown("sys_daily_main/pnlWeeklyCell#4/imageUsed"));

    // Without yuanbao the prompt leads to the store.
    game.serve([&] { standin::spend(*player, {{ResType::YUANBAO, standin::countOf(*player, ResType::YUANBAO)}}); });
    game.tap("sys_daily_main/pnlWeeklyCell#1/btn_get");
    game.waitFor("pop_two_btn/@温馨提示");
    game.tap("pop_two_btn/@去充值");
    game.waitFor("sys_recharge");
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 0u);
    game.tap("sys_recharge/btnClose");

    // A gift in silver asks nothing of the yuanbao.
    game.tap("sys_daily_main/pnlWeeklyCell#2/btn_get");
    game.waitFor("pop_two_btn/@购买礼包");
    game.tap("pop_two_btn/@确  定");
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    EXPECT_TRUE(taken(kVipWelfareAct, 1002));
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

TEST_F(Welfare, ACardBoughtOnItsPageGivesItsRewardOnceAndItsDailyRewardOnceADay) {
    game.tap("sys_main/btnRiCang");
    game.tap("sys_daily_main/model10006");
    // Not bought: every control buys it.
    game.waitFor("sys_daily_main/pnlCell1/lblReceivedTip");
    const Amount before = yuanbao();
    game.tap("sys_daily_main/btnZhou");
    game.waitFor("sys_daily_main/pnlCell1/btnReceived");
    EXPECT_EQ(model<RechargeModel>().getChargeCountById(kWeekCard), 1);
    EXPECT_FALSE(game.isShown("sys_daily_main/pnlCell1/btnActivation"));

    game.tap("sys_daily_main/pnlCell1/btnReceived", 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_TRUE(game.isShown("sys_daily_main/pnlCell1/imgReceived"));
    game.wait(0.6);
    game.tap("sys_daily_main/pnlCell1/btnReceived2");
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_TRUE(game.isShown("sys_daily_main/pnlCell1/imgReceived3"));
    // The card's 120, the purchase reward's 25000 and today's 5000 or, on a weekend, 10000.
    EXPECT_GE(yuanbao(), before + 120 + 25000 + 5000);
    // Claimed again today, the server refuses.
    game.wait(0.6);
    game.tap("sys_daily_main/btnZhou");
    game.expectToast("已经完成了");
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

// The page follows the clock as the badge does: a new day's claim comes back, and a card that ends while the page is
// open keeps no claim button, whose tap would buy the card again.
TEST_F(Welfare, AnOpenCardPageOffersTheNextDaysClaimAndOnTheCardsLastDayOnlyItsRenewal) {
    game.serve([&] { standin::deliverCharge(*player, kWeekCard); });
    game.tap("sys_main/btnRiCang");
    game.tap("sys_daily_main/model10006");
    game.tap("sys_daily_main/pnlCell1/btnReceived2");
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    game.waitFor("sys_daily_main/pnlCell1/imgReceived3");

    // The game's clock starts at noon.
    game.clock().advance(12 * 3600 + 60);
    game.waitFor("sys_daily_main/pnlCell1/btnReceived2");
    EXPECT_FALSE(game.isShown("sys_daily_main/pnlCell1/imgReceived3"));
    EXPECT_FALSE(game.isShown("sys_daily_main/pnlCell1/btnActivation"));

    game.clock().advance(6 * 24 * 3600 - 12 * 3600);
    game.waitFor("sys_daily_main/pnlCell1/btnActivation");
    EXPECT_FALSE(game.isShown("sys_daily_main/pnlCell1/btnReceived2"));
    EXPECT_FALSE(game.isShown("sys_daily_main/pnlCell1/imgReceived3"));
    EXPECT_FALSE(game.isShown("sys_daily_main/btnZhou/imgDot"));
    EXPECT_TRUE(game.isShown("sys_daily_main/pnlCell1/lblReceivedTip"));
    EXPECT_EQ(model<RechargeModel>().getChargeCountById(kWeekCard), 1);

    // Renewed, it offers the renewal's purchase reward, and gives it.
    constexpr GoodsId kRenewalGoods{112024};
    const Amount held = model<BagModel>().getGoodsCountById(kRenewalGoods);
    game.tap("sys_daily_main/pnlCell1/btnActivation");
    game.waitFor("sys_daily_main/pnlCell1/btnReceived");
    EXPECT_EQ(model<RechargeModel>().getChargeCountById(kWeekCard), 2);
    EXPECT_EQ(model<RechargeModel>().getMonthCardRestDay(kWeekCard), 7);
    game.tap("sys_daily_main/pnlCell1/btnReceived");
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(model<BagModel>().getGoodsCountById(kRenewalGoods), held + 5);
    game.waitFor("sys_daily_main/pnlCell1/imgReceived");
}

TEST_F(Welfare, TheFirstRechargeLeadsToTheStoreThenOffersADiscipleAndItsDaysUntilItsButtonGoes) {
    game.tap("sys_main/btnShouChong");
    game.tap("sys_daily_first_flush/btnRechargeOrPick");
    game.tap("sys_recharge/pnlRow#2/pnlCell1");
    game.awaitReplies();
    game.tap("sys_recharge/btnClose");
    game.waitFor("sys_daily_first_flush/imgPick");

    game.tap("sys_daily_first_flush/btnRechargeOrPick");
    game.tap("pop_first_flush/btnSure");
    game.expectToast("请选择奖励");
    // Ticked twice is no choice.
    game.tap("pop_first_flush/pnlGoodsCellB1");
    game.tap("pop_first_flush/pnlGoodsCellB1");
    game.tap("pop_first_flush/btnSure");
    game.expectToast("请选择奖励");
    game.tap("pop_first_flush/pnlGoodsCellB2");
    game.tap("pop_first_flush/btnSure");
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    game.waitFor("sys_daily_first_flush/imgGeted");
    EXPECT_EQ(game.server().received(M_Activity::reqOperate).back().extraData, (std::vector<std::int64_t>{2}));

    game.tap("sys_daily_first_flush/btnMenu5");
    game.expectText("sys_daily_first_flush/pnlRewardItem#1/txtDesJindu", "1/7");
    game.tap("sys_daily_first_flush/pnlRewardItem#1/btn_get", 2);
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    viewMgr().closePopView();
    // The day claimed sinks below the others, and the second day is not yet there.
    game.expectText("sys_daily_first_flush/pnlRewardItem#1/txtDesJindu", "2/7");
    game.wait(0.6);
    game.tap("sys_daily_first_flush/pnlRewardItem#1/btn_get");
    game.expectToast("需要完成任务才能领取哦");

    // Every day counted and claimed: closing takes the main screen's button away.
    game.serve([&] {
        auto& state = standin::dailyStateOf(*player, kFirstFlushAct);
        state.extraData = {2, kAllDays};
        for (int subId = 11; subId <= 17; ++subId) state.subList.edit()[subId] = {.subId = subId, .finish = true};
        player->push(M_Activity::synDailyData, state);
    });
    game.awaitReplies();
    game.tap("sys_daily_first_flush/btnClose");
    game.waitForGone("sys_main/btnShouChong");
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

TEST_F(Welfare, ASecondPurchaseOffersTheSecondRechargesDiscipleAndItsButtonGoesOnceChosen) {
    EXPECT_FALSE(game.isShown("sys_main/btnErCi"));
    for (const int product : {1, 2}) game.serve([&] { standin::deliverCharge(*player, product); });
    game.tap("sys_main/btnErCi");
    EXPECT_FALSE(game.isShown("sys_daily_second_flush/btnMenu5"));
    game.expectText("sys_daily_second_flush/txtMoney", "588");
    game.tap("sys_daily_second_flush/btnRechargeOrPick");
    game.tap("pop_first_flush/pnlGoodsCellB3");
    game.tap("pop_first_flush/btnSure");
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_EQ(game.server().received(M_Activity::reqOperate).back().actId, kSecondFlushAct);
    game.waitFor("sys_daily_second_flush/imgGeted");
    game.tap("sys_daily_second_flush/btnClose");
    game.waitForGone("sys_main/btnErCi");
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

TEST_F(Welfare, TodaysSignInIsClaimedOnceOnThePageAndInThePopup) {
    game.tap("sys_main/btnRiCang");
    game.tap("sys_daily_main/model10002");
    game.expectText("sys_daily_main/txtDays", "0");
    game.expectText("sys_daily_main/pnlDay#1/txtDay", "第1天");
    game.tap("sys_daily_main/pnlDay#1/btnSign", 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    game.expectText("sys_daily_main/txtDays", "1");
    // Signed, the first day goes below the others, and no day offers a sign-in until tomorrow.
    game.expectText("sys_daily_main/pnlDay#1/txtDay", "第2天");
    EXPECT_FALSE(game.isShown("sys_daily_main/pnlDay#1/btnSign"));
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    game.tap("sys_daily_main/btnClose");

    game.tap("sys_main/btnQianDao");
    EXPECT_TRUE(game.isShown("pop_newday_qiandao/btnDay1/imgToday"));
    game.tap("pop_newday_qiandao/btnDay3");
    game.waitFor("pop_qiandao_goods");
    game.tap("pop_qiandao_goods/btnSure");
    game.tap("pop_newday_qiandao/btnSign", 2);
    dismissRewards(game, "pop_tips_goods_list");
    game.awaitReplies();
    game.waitFor("pop_newday_qiandao/btnDay1/imgSigned");
    // Signed today, the button sends nothing more.
    game.wait(0.6);
    game.tap("pop_newday_qiandao/btnSign");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 2u);
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

TEST_F(Welfare, TheNoonMealIsTakenInItsHoursAndTheEveningOneMadeUpLateForYuanbao) {
    // The game's clock starts at noon.
    game.tap("sys_main/btnRiCang");
    game.tap("sys_daily_main/model10011");
    game.expectText("sys_daily_main/txtNoon", "可以吃");
    game.expectText("sys_daily_main/txtEvening", "时候未到");
    game.tap("sys_daily_main/btnEat", 2);
    dismissRewards(game, "pop_tips_goods");
    game.awaitReplies();
    game.expectText("sys_daily_main/txtNoon", "已吃");
    EXPECT_FALSE(game.isShown("sys_daily_main/btnEat"));
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    game.tap("sys_daily_main/btnClose");

    game.clock().advance(9 * 3600);
    const Amount before = yuanbao();
    game.tap("sys_main/btnRiCang");
    game.tap("sys_daily_main/model10011");
    game.expectText("sys_daily_main/txtEvening", "可以补吃");
    game.tap("sys_daily_main/btnEat");
    game.tap("pop_yanxi_buchi_tips/btnSure");
    dismissRewards(game, "pop_tips_goods");
    game.awaitReplies();
    game.expectText("sys_daily_main/txtEvening", "已吃");
    EXPECT_EQ(yuanbao(), before - 20);
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

TEST_F(Welfare, ALoginMilestoneReachedIsClaimedAndSinksBelowThoseStillLocked) {
    game.tap("sys_main/btnRiCang");
    game.tap("sys_daily_main/model10003");
    // Nine days logged in, three milestones taken: the fourth comes first.
    game.expectText("sys_daily_main/pnlLogin#1/txtProgress", "进度:9/4");
    const Amount before = yuanbao();
    game.tap("sys_daily_main/pnlLogin#1/btn_get", 2);
    dismissRewards(game, "pop_tips_goods_list");
    game.awaitReplies();
    EXPECT_GT(yuanbao(), before);
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    game.expectText("sys_daily_main/pnlLogin#1/txtProgress", "进度:9/5");
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

TEST_F(Welfare, TheMysteriousShopSellsAnUnlockedGoodOnceAtItsDiscountAndAsksForYuanbaoItLacks) {
    game.tap("sys_main/btnShenMiShop");
    game.expectText("sys_smsd/pnlRow#1/pnlCell1/txtDiscount", "5 折");
    game.expectText("sys_smsd/pnlRow#1/pnlCell1/txtLimit", "限购:0/1");
    const Amount before = yuanbao();
    game.tap("sys_smsd/pnlRow#1/pnlCell1/btnBuy", 2);
    dismissRewards(game, "pop_tips_goods");
    game.awaitReplies();
    EXPECT_EQ(yuanbao(), before - 300);
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    // Bought out, it goes behind those still on sale.
    game.expectText("sys_smsd/pnlRow#1/pnlCell1/txtName", "上品悟道书");

    game.serve([&] { standin::spend(*player, {{ResType::YUANBAO, standin::countOf(*player, ResType::YUANBAO)}}); });
    game.wait(0.6);
    game.tap("sys_smsd/pnlRow#1/pnlCell1/btnBuy");
    game.tap("pop_two_btn/@去充值");
    game.waitFor("sys_recharge");
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
}

}  // namespace
}  // namespace cloudstep
