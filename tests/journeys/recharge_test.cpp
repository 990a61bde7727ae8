#include <gtest/gtest.h>

#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/windows/dialog_windows.h"
#include "game/stores/role/role_model.h"
#include "net/error_code.h"
#include "pb/activity.h"
#include "pb/charge.h"
#include "pb/chat.h"
#include "pb/errors/charge.h"
#include "pb/errors/system.h"
#include "pb/errors/vip.h"
#include "pb/mall.h"
#include "standin/features/bag.h"
#include "standin/features/recharge.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kSixYuan = 1;
constexpr int kWeekCard = 7;

class RechargeStore : public testing::Test {
protected:
    void SetUp() override { player = &game.enter("veteran"); }

    Amount yuanbao() const { return model<RoleModel>().getResNum(ResType::YUANBAO); }

    Game game;
    standin::Player* player = nullptr;
};

TEST_F(RechargeStore, APurchaseCreditsTheBonusAndMovesTheVipBar) {
    game.tap("sys_main/btnChongZhi");
    game.expectText("sys_recharge/txtVipNow", "VIP5");
    game.expectText("sys_recharge/txtExp", "6480/10000");
    game.expectText("sys_recharge/txtNeed", "3520");
    // The cards come first, then the yuanbao in their order.
    game.expectText("sys_recharge/pnlRow#2/pnlCell1/txtDiamon", "60元宝");
    EXPECT_TRUE(game.isShown("sys_recharge/pnlRow#2/pnlCell1/imgTitle1"));
    const Amount before = yuanbao();

    // A second tap while the first is on its way buys nothing more.
    game.tap("sys_recharge/pnlRow#2/pnlCell1", 2);
    game.awaitReplies();
    game.waitUntil([&] { return yuanbao() == before + 120; });
    EXPECT_EQ(yuanbao(), before + 120);
    EXPECT_EQ(model<RechargeModel>().getChargeCountById(kSixYuan), 1);
    game.expectText("sys_recharge/txtExp", "6540/10000");
    // Bought once, a product with no repeat bonus still shows its first one, but gives only its yuanbao.
    EXPECT_TRUE(game.isShown("sys_recharge/pnlRow#2/pnlCell1/imgTitle1"));
    EXPECT_TRUE(game.isShown("sys_recharge/pnlRow#2/pnlCell2/imgTitle1"));
    game.wait(0.6);
    game.tap("sys_recharge/pnlRow#2/pnlCell1");
    game.waitUntil([&] { return model<RechargeModel>().getChargeCountById(kSixYuan) == 2; });
    game.awaitReplies();
    EXPECT_EQ(yuanbao(), before + 180);
    game.expectText("sys_recharge/pnlRow#2/pnlCell1/txtBonus2", "60");
    game.wait(0.6);
    // One that has a repeat bonus shows it from then on: 300 and the first purchase's 300, then 300 and 30.
    game.tap("sys_recharge/pnlRow#2/pnlCell2");
    game.expectText("sys_recharge/txtExp", "6900/10000");
    EXPECT_TRUE(game.isShown("sys_recharge/pnlRow#2/pnlCell2/imgTitle2"));
    game.expectText("sys_recharge/pnlRow#2/pnlCell2/txtBonus2", "30");
    game.wait(0.6);
    game.tap("sys_recharge/pnlRow#2/pnlCell2");
    game.waitUntil([&] { return yuanbao() == before + 180 + 600 + 330; });
    EXPECT_EQ(yuanbao(), before + 180 + 600 + 330);
}

TEST_F(RechargeStore, AVipLevelReachedShowsItsRewardToClaim) {
    game.tap("sys_main/btnChongZhi");
    // 6480 yuanbao of experience: VIP 5 and 3520 short of VIP 6.
    game.serve([&] { standin::deliverCharge(*player, 5); });
    game.scrollUntilShown("sys_recharge/pnlGoods", "sys_recharge/pnlCell1@680元宝");
    game.tap("sys_recharge/pnlCell1@680元宝");
    game.expectText("sys_recharge/txtVipNow", "VIP6");
    // The new level's reward waits, and the way to it is badged.
    game.waitFor("sys_recharge/btnTop2/redDot");
    game.tap("sys_recharge/btnTop2");
    game.expectText("sys_recharge/txtPageLv", "VIP7特权");
    game.expectText("sys_recharge/txtRewardLv", "VIP6礼包");
    game.tap("sys_recharge/btnLeft");
    game.expectText("sys_recharge/txtPageLv", "VIP6特权");
    game.expectText("sys_recharge/pnlLine#1/txtLine", "1.每日可购买体力丹9次");
    EXPECT_TRUE(game.isShown("sys_recharge/btnGet/imgDot"));

    // A refused claim says why and leaves the reward to claim.
    game.server().refuse(M_Role::getVipReward, VipError::limitVipLevel);
    game.tap("sys_recharge/btnGet");
    game.expectToast("VIP等级不足");
    EXPECT_TRUE(game.canTap("sys_recharge/btnGet"));
    EXPECT_FALSE(game.isShown("sys_recharge/imgGot"));
    game.wait(0.6);
    game.tap("sys_recharge/btnGet", 2);
    game.waitFor("pop_tips_goods_list");
    game.awaitReplies();
    viewMgr().closePopView();
    EXPECT_TRUE(game.isShown("sys_recharge/imgGot"));
    EXPECT_EQ(game.server().count(M_Role::getVipReward), 2u);
    game.tap("sys_recharge/btnTop");
    game.waitFor("sys_recharge/pnlGoods");
    game.waitForGone("sys_recharge/btnTop2/redDot");
    // The level's packs are a tap away.
    game.tap("sys_recharge/btnTop2");
    game.tap("sys_recharge/btnGain");
    game.expectText("sys_daily_main/pnlGift#1/txtName", "vip2礼包");
}

TEST_F(RechargeStore, ARunningCardIsNotSoldAgainUntilItEnds) {
    game.serve([&] { standin::deliverCharge(*player, kWeekCard); });
    game.tap("sys_main/btnChongZhi");
    EXPECT_TRUE(game.isShown("sys_recharge/pnlRow#1/pnlCell1/imgActive"));
    game.expectText("sys_recharge/pnlRow#1/pnlCell1/txtDuration", "持续7天");
    game.tap("sys_recharge/pnlRow#1/pnlCell1");
    game.expectToast("剩余7天才能续期");
    game.awaitReplies();
    EXPECT_EQ(model<RechargeModel>().getChargeCountById(kWeekCard), 1);
}

TEST_F(RechargeStore, AStalledServerDeliversOnceAndAnUnknownProductIsRecorded) {
    game.tap("sys_main/btnChongZhi");
    const Amount before = yuanbao();
    game.server().setSilent(true);
    game.tap("sys_recharge/pnlRow#2/pnlCell1");
    game.wait(7);
    game.server().setSilent(false);
    game.awaitReplies();
    game.waitUntil([&] { return yuanbao() == before + 120; });
    EXPECT_EQ(model<RechargeModel>().getChargeCountById(kSixYuan), 1);

    // A push for a product that no row has is recorded all the same, and the store stands as it did.
    game.serve([&] { player->push(M_Charge::onChargeSuccess, M_Charge::ChargeRecord{.chargeId = 999, .count = 1}); });
    game.awaitReplies();
    EXPECT_TRUE(model<RechargeModel>().isHaveData(999));
    EXPECT_EQ(yuanbao(), before + 120);
    game.expectText("sys_recharge/pnlRow#2/pnlCell1/txtDiamon", "60元宝");
}

// Wherever yuanbao run short, the way on leads to the store, and the store comes back to where the player was.
TEST_F(RechargeStore, ShortagesInTheMallTheVipPacksAndTheWeeklyGiftsLeadToTheStore) {
    const auto keep = [&](Amount left) {
        game.serve([&] {
            standin::spend(*player, {{ResType::YUANBAO, standin::countOf(*player, ResType::YUANBAO) - left}});
        });
    };
    keep(100);
    const auto reachStore = [&] {
        game.waitFor("sys_recharge");
        game.tap("sys_recharge/btnClose");
        game.waitForGone("sys_recharge");
    };
    game.tap("win_botton/btnJishi");
    game.tap("sys_shop_hall/btn3");
    game.tap("sys_shop_hall/pnlTiao@大钱袋/btnBuy");
    game.tap("pop_good_buy/btn4");
    keep(10);
    game.tap("pop_good_buy/btnSure");
    game.tap("pop_two_btn/@去充值");
    reachStore();
    EXPECT_FALSE(game.isShown("pop_good_buy"));
    game.tap("sys_shop_hall/pnlTiao@体力丹/btnBuy");
    game.tap("pop_noenough_tips/btnSure");
    reachStore();
    game.tap("sys_shop_hall/btnClose");

    game.tap("sys_main/btnRiCang");
    game.tap("sys_daily_main/model10005");
    game.tap("sys_daily_main/pnlGift#1/btn_get");
    game.tap("pop_noenough_tips/btnSure");
    reachStore();
    game.tap("sys_daily_main/model10008");
    game.tap("sys_daily_main/btn2");
    game.tap("sys_daily_main/pnlWeeklyCell#1/btn_get");
    game.tap("pop_two_btn/@去充值");
    reachStore();
    EXPECT_EQ(game.server().count(M_Mall::buyGoods), 0u);
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 0u);
}

// Purchases begun: paid with charge cards, ordered, or, on a build without the platform's payment, by the command.
size_t purchases(Game& game) {
    const auto commands =
        std::ranges::count_if(game.server().received(M_Chat::sendMessage), [](const M_Chat::Line& line) {
            return line.content.has() &&
                   ((*line.content).starts_with("#@charge") || (*line.content).starts_with("#@testPay"));
        });
    return game.server().count(M_Charge::useChargeItems) + game.server().count(M_Charge::reqChargeOrder) +
           static_cast<size_t>(commands);
}

struct LostPath {
    const char* name;
    std::vector<std::string> taps;
    std::string ready;  // Waited for before the last tap.
};

class LostProducts : public testing::TestWithParam<LostPath> {};

// The products' load refused at the login: every way to buy asks for them again and buys once they have come.
TEST_P(LostProducts, APurchaseAsksForTheProductsAgainAndBuysOnceTheyCome) {
    const LostPath& path = GetParam();
    Game game;
    game.server().refuse(M_Charge::reqChargeInfo, SystemError::busy);
    game.enter("veteran");
    for (size_t step = 0; step < path.taps.size(); ++step) {
        if (step + 1 == path.taps.size() && !path.ready.empty()) game.waitFor(path.ready);
        game.tap(path.taps[step]);
    }
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Charge::reqChargeInfo), 2u);
    EXPECT_EQ(purchases(game), 1u) << game.toasts();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, LostProducts,
    testing::Values(
        LostPath{"daofa", {"sys_main/btnDaoFaLB", "sys_daofa_bigpacks/btn2", "sys_daofa_bigpacks/btnCharge"}},
        LostPath{"yibenwanli",
                 {"sys_main/btnRiCang", "sys_daily_main/model10007", "sys_daily_main/btnBuy",
                  "pop_yibenwanli_buy_tips/btnSure"}},
        LostPath{"weekCard", {"sys_main/btnRiCang", "sys_daily_main/model10006", "sys_daily_main/btnZhou"}},
        LostPath{"store", {"sys_main/btnChongZhi", "sys_recharge/pnlRow#2/pnlCell1"}},
        LostPath{"nvwa", {"sys_main/btnNvWa", "sys_limit_nwjs/pnlBtn1"}, "sys_limit_nwjs/pnlBtn1/imgCharge"}),
    [](const testing::TestParamInfo<LostPath>& info) { return std::string(info.param.name); });

// An asking refused again buys nothing and says only the refusal, and the next tap asks anew; purchases made while
// one asking is under way share it, and the last of them is bought.
TEST(LostProductsAgain, ARefusedAskingBuysNothingAndPurchasesDuringAnAskingShareIt) {
    Game game;
    game.server().refuse(M_Charge::reqChargeInfo, SystemError::busy);
    game.enter("veteran");
    game.tap("sys_main/btnDaoFaLB");
    game.tap("sys_daofa_bigpacks/btn2");
    game.server().refuse(M_Charge::reqChargeInfo, SystemError::busy);
    game.tap("sys_daofa_bigpacks/btnCharge");
    game.expectToast(errmsg(SystemError::busy));
    game.awaitReplies();
    EXPECT_EQ(purchases(game), 0u);
    EXPECT_EQ(game.toasts().find("配置缺失"), std::string::npos) << game.toasts();

    game.server().delay(M_Charge::reqChargeInfo, 1);
    ctrl<RechargeCtrl>().buyCharge({.chargeId = kWeekCard, .fromUI = "sys_recharge"});
    ctrl<RechargeCtrl>().buyCharge({.chargeId = kSixYuan, .fromUI = "sys_recharge"});
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Charge::reqChargeInfo), 3u);
    EXPECT_EQ(purchases(game), 1u);
    game.waitUntil([&] { return model<RechargeModel>().getChargeCountById(kSixYuan) == 1; });
    EXPECT_EQ(model<RechargeModel>().getChargeCountById(kSixYuan), 1);
    EXPECT_EQ(model<RechargeModel>().getChargeCountById(kWeekCard), 0);
}

}  // namespace
}  // namespace cloudstep
