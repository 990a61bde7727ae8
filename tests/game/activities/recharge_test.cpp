#include "standin/features/recharge.h"

#include <gmock/gmock.h>

#include "app/game_ctrl.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/windows/recharge_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/settings.h"
#include "runtime/variable.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"

namespace cloudstep {
namespace {

constexpr int kSixYuan = 1;
constexpr int kMonthCard = 8;

RechargeModel& recharge() {
    return model<RechargeModel>();
}

TEST(Recharge, APurchaseRaisesTheVipLevelWhoseRewardIsClaimed) {
    Game game;
    standin::Player& player = game.enter("novice");
    // The spy has to be in place before the reward window opens, as it is read at the end.
    const auto& rewards = spyOn(pop_tips_goods_list);
    Owner owner;
    std::string events;
    recharge().EVENT_CHARGE_FIRST.subscribe(owner.guard([&] { events += "first "; }));
    recharge().EVENT_CHARGE_SUCCESS.subscribe(owner.guard([&] { events += "success "; }));

    // The six-yuan product comes twice and the month card once, so the event text can tell a first
    // purchase of a product from a repeated one.
    for (const int product : {kSixYuan, kSixYuan, kMonthCard})
        game.serve([&] { standin::deliverCharge(player, product); });
    game.wait(2);
    // Each product has its own first purchase: the second six-yuan delivery gives success alone,
    // while the month card gives first again.
    EXPECT_EQ(events, "first success success first success ");
    EXPECT_EQ(recharge().getChargeCountById(kSixYuan), 2);
    EXPECT_EQ(recharge().getMonthCardRestDay(kMonthCard), 29);
    EXPECT_EQ(model<RoleModel>().getVipLv(), 2);

    ctrl<RechargeCtrl>().reqVipReward(2);
    // The claim is answered by the server, so neither the window nor the finish flag can be
    // checked before the reply is in.
    game.awaitReplies();
    EXPECT_EQ(amountsOf(rewards.opened.at(0).goodsList), RechargeModel::getVipGood(2));
    EXPECT_TRUE(recharge().getVIPData().list.at(2).finish);
}

TEST(Recharge, ADeliveryBeforeTheListOrOfAProductItLacksIsKeptAndAnnounced) {
    Game game;
    Owner owner;
    std::string events;
    recharge().EVENT_CHARGE_FIRST.subscribe(owner.guard([&] { events += "first "; }));
    recharge().EVENT_CHARGE_SUCCESS.subscribe(owner.guard([&] { events += "success "; }));
    // No list has come yet: the card's count and end are kept, and a later push without an end keeps it.
    recharge().rechargeSuccess({.chargeId = kMonthCard, .count = 1, .expiredTime = 86'400});
    recharge().rechargeSuccess({.chargeId = kMonthCard, .count = 2});
    // The list arrives after the card's deliveries and does not contain the card, yet its count
    // and end must survive.
    recharge().onGetChargeConfig({{.id = kSixYuan, .showSort = 1}});
    recharge().rechargeSuccess({.chargeId = 999, .count = 1});
    EXPECT_EQ(events, "first success success first success ");
    EXPECT_EQ(recharge().getChargeCountById(kMonthCard), 2);
    EXPECT_EQ(recharge().getOverTimeById(kMonthCard), 86'400);
    EXPECT_EQ(recharge().getChargeCountById(999), 1);
}

TEST(Recharge, TheStoreHidesEveryReviewProductAndThoseOfActivities) {
    Game game;
    // A product whose productId is named here is taken out altogether, whatever its showSort.
    globalSettings().FIRST_PAY_PRODUCT_IDS = {"org.sample.first", "org.sample.second"};
    recharge().onGetChargeConfig({{.id = 1, .productId = "org.sample.second", .showSort = 1},
                                  {.id = 2, .productId = "org.sample.first", .showSort = 9},
                                  {.id = 3},
                                  {.id = 4, .showSort = 2},
                                  {.id = 5, .productId = "org.sample.second", .showSort = 3}});
    using testing::Field;
    // Product 3 has no showSort, so the store does not list it, but it can still be looked up by
    // id.
    EXPECT_THAT(recharge().getChargeConfig(), testing::ElementsAre(Field(&ChargeProduct::id, 4)));
    EXPECT_TRUE(recharge().getChargeInfoById(3));
    for (const int review : {1, 2, 5}) EXPECT_FALSE(recharge().getChargeInfoById(review)) << review;
}

TEST(Recharge, PrivilegesFollowTheVipLevel) {
    Game game;
    game.enter("novice");
    EXPECT_EQ(recharge().getVipBagItemNum(VipTyped14), 100);
    EXPECT_EQ(recharge().getVipAddNumData(2), (VipRaise{2, 1}));
    EXPECT_EQ(RechargeModel::getXiuxingOpenVip(VipTyped52), 6);
    EXPECT_EQ(RechargeModel::getChatCd(0), 30);
    EXPECT_EQ(RechargeModel::getChatCd(10), 13);

    model<RoleModel>().setVipLv(15);
    // At level 15 there is no further raise to offer, and the answer is empty rather than a raise
    // of zero.
    EXPECT_EQ(recharge().getVipAddNumData(2), std::nullopt);
    int notices = 0;
    // The first visit gives the notice and leaves a mark in the user variables, so the second
    // visit stays silent.
    for (int visit = 0; visit < 2; ++visit) recharge().isVipOpenBloodySkip([&](int) { ++notices; });
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(variables().getUserVar("bloodySkipBattle"), Json(1));
}

TEST(Recharge, AShortageStopsTheCallerAndLeadsToTheStore) {
    Game game;
    game.enter("novice");
    const auto& store = spyOn(sys_recharge);
    const Amount held = model<RoleModel>().getResNum(ResType::YUANBAO);
    Owner owner;
    int left = 0;
    const Callback<> onLeave = owner.guard([&] { ++left; });

    // A price equal to what is held is no shortage.
    EXPECT_FALSE(ctrl<RechargeCtrl>().isShowChargeTip(held, "sys_mall"));
    // With this flag at "1" the tip appears even for a price of 0. It has a single button, and
    // tapping it does not run onLeave.
    ctrl<GameCtrl>().setFuncFlagData("1");
    EXPECT_TRUE(ctrl<RechargeCtrl>().isShowChargeTip(0, "sys_mall", onLeave));
    game.tap("pop_one_btn/@确定");
    EXPECT_EQ(left, 0);

    ctrl<GameCtrl>().setFuncFlagData("0");
    // One more than is held is a real shortage. The tip now has two buttons, and choosing to
    // recharge runs onLeave once and opens the store with the name of the window it came from.
    EXPECT_TRUE(ctrl<RechargeCtrl>().isShowChargeTip(held + 1, "sys_mall", onLeave));
    game.tap("pop_two_btn/@去充值");
    EXPECT_EQ(left, 1);
    EXPECT_EQ(store.opened.at(0).fromUI, "sys_mall");
}

}  // namespace
}  // namespace cloudstep
