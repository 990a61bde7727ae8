/*
 * Checks the rules that turn activity states and configuration into what the welfare, recharge and
 * share screens show: gift lines, discounts, cards, sign-in, meals, VIP progress and share rows.
 * The tests build a state by hand, call one rule and compare the view it returns. Times are passed
 * in as arguments, so calendar edges such as midnight or the same date a year apart can be set
 * exactly. Tests that use server time or local configuration rows create Services first.
 */
#include <gmock/gmock.h>

#include "game/activities/recharge/recharge_rules.h"
#include "game/activities/welfare/share_rules.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/base/shop/shop_config.h"
#include "runtime/server_time.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

using Kind = WelfareLine::Kind;

TEST(WelfareRules, TheDailyWelfareEndsWithTheNextLevelAndShowsTheNewestAsTakenOnceClaimed) {
    const auto kinds = [](const SubStates& offered, int level) {
        std::vector<std::pair<int, Kind>> lines;
        for (const WelfareLine& line : dailyWelfareLines(offered, level)) lines.emplace_back(line.level, line.kind);
        return lines;
    };
    using Lines = std::vector<std::pair<int, Kind>>;
    // The list closes with the level after the player's own, here 4 for level 3. The line before
    // it holds the newest gift, offered or taken by its finish flag. With only a weekly id in the
    // map, level 2 still yields its own line as taken.
    EXPECT_EQ(kinds({{3, {.subId = 3, .finish = false}}}, 3), (Lines{{3, Kind::offered}, {4, Kind::next}}));
    EXPECT_EQ(kinds({{3, {.subId = 3, .finish = true}}}, 3), (Lines{{3, Kind::taken}, {4, Kind::next}}));
    // Nothing offered, and the weekly gifts do not count.
    EXPECT_EQ(kinds({{1002, {.subId = 1002, .finish = false}}}, 2), (Lines{{2, Kind::taken}, {3, Kind::next}}));
}

TEST(WelfareRules, ADiscountIsTenTimesTheNewPriceOverTheOldAndNoneWithoutAnOldPrice) {
    // Whether a decimal is shown is decided before rounding: 300 of 1000 is exactly 3 and prints
    // bare, while 198 of 980 is 2.02 and prints as 2.0. 250 of 600 is 4.17 and rounds to 4.2.
    EXPECT_EQ(discountLabel(1000, 300), "3 折");
    EXPECT_EQ(discountLabel(980, 198), "2.0 折");
    EXPECT_EQ(discountLabel(600, 250), "4.2 折");
    // An old price of zero is treated like an absent one, which also keeps it from being a
    // divisor.
    EXPECT_EQ(discountLabel(0, 300), std::nullopt);
    EXPECT_EQ(discountLabel(std::nullopt, 300), std::nullopt);
    EXPECT_EQ(discountLabel(1000, std::nullopt), std::nullopt);
}

TEST(WelfareRules, AShopRowWithoutADiscountIsHot) {
    // The configured number is printed as it is and without the space that discountLabel() puts
    // before the unit.
    EXPECT_EQ(weeklyDiscountText(ActShopRow{.discount = 5.5}), "5.5折");
    EXPECT_EQ(weeklyDiscountText(ActShopRow{}), "火热");
}

TEST(WelfareRules, ACardClaimedOnTheSameDateOfAnotherYearIsNotClaimedToday) {
    Services services;
    const std::int64_t today = serverTime().makeTime({.year = 2026, .month = 6, .day = 1, .hour = 12});
    const std::int64_t lastYear = serverTime().makeTime({.year = 2025, .month = 6, .day = 1, .hour = 12});
    const std::int64_t earlier = serverTime().makeTime({.year = 2026, .month = 6, .day = 1, .hour = 0, .min = 5});
    // The first extra value is the time of the last claim, the second the flag for the reward
    // taken. The claim a year ago has today's month, day and hour, so a comparison that left out
    // the year would take it for today's.
    ActivitySubState card{.subId = 7, .joinTimes = 1, .extraData = std::vector<std::int64_t>{lastYear, 0}};
    EXPECT_FALSE(cardView(&card, 5, today).takenToday);
    // Claimed at 00:05 and viewed at 12:00 on the same date, so it counts as today's.
    card.extraData = std::vector<std::int64_t>{earlier, 1};
    const CardView view = cardView(&card, 5, today);
    EXPECT_TRUE(view.takenToday);
    EXPECT_TRUE(view.rewardTaken);
    EXPECT_FALSE(view.renewal);
    // Bought twice, or run out after one purchase: the renewal's rewards.
    EXPECT_TRUE(cardView(&card, 0, today).renewal);
    card.joinTimes = 2;
    EXPECT_TRUE(cardView(&card, 5, today).renewal);
    // Nothing is left here either, but a card without a state has not been bought, so there is
    // nothing to renew.
    EXPECT_FALSE(cardView(nullptr, 0, today).renewal);
}

TEST(WelfareRules, VipPacksShowTheFourLowestNotBoughtUpToFourLevelsAhead) {
    Services services;
    const ActConfView conf{.data = localActRows(kVipGiftAct)};
    // A pack counts as bought when its id is a key of the map; the state under it can stay
    // default, as in {0, {}}.
    const auto ids = [&](const SubStates& bought, int level) {
        std::vector<int> shown;
        for (const ActivityConfRow& row : vipGiftsShown(conf, bought, level)) shown.push_back(row.id);
        return shown;
    };
    // At level 2 the limit of four packs cuts the list, and buying pack 0 moves the window on to 1
    // to 4. At level 0 the look-ahead ends at 4, so with 0 to 4 bought nothing is left to show.
    EXPECT_EQ(ids({}, 2), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ids({{0, {}}}, 2), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ids({{0, {}}, {1, {}}, {2, {}}, {3, {}}, {4, {}}}, 0), std::vector<int>{});
}

TEST(WelfareRules, ASignInOpensAtTheDevicesMidnightAndItsCycleWrapsAtThirty) {
    Services services;
    const std::int64_t now = serverTime().makeTime({.year = 2026, .month = 3, .day = 2, .hour = 9});
    // Only two minutes separate this time from earlyToday, and both lie about nine hours before
    // now. The calendar date decides whether signing is open, not the time elapsed.
    const std::int64_t lateYesterday =
        serverTime().makeTime({.year = 2026, .month = 3, .day = 1, .hour = 23, .min = 59});
    const std::int64_t earlyToday = serverTime().makeTime({.year = 2026, .month = 3, .day = 2, .hour = 0, .min = 1});
    const auto view = [&](std::int64_t count, std::int64_t last) {
        const ActivityState state{.extraData = std::vector<std::int64_t>{count, last, 1}};
        return signInView(&state, now);
    };
    // The day to sign is the count modulo 30, plus one: 29 gives 30, 30 gives 1, 31 gives 2. The
    // shown count differs at a full cycle: 30 signed today still shows 30 rows done, while 30
    // signed yesterday shows 0 because a new cycle has begun.
    const struct {
        std::int64_t count, last;
        bool signable;
        int day, shown;
    } cases[] = {{0, 0, true, 1, 0},
                 {5, earlyToday, false, 6, 5},
                 {29, lateYesterday, true, 30, 29},
                 {30, earlyToday, false, 1, 30},
                 {30, lateYesterday, true, 1, 0},
                 {31, earlyToday, false, 2, 1}};
    for (const auto& [count, last, signable, day, shown] : cases) {
        const SignInView seen = view(count, last);
        EXPECT_EQ(seen.signable, signable) << count;
        EXPECT_EQ(seen.day, day) << count;
        EXPECT_EQ(seen.shownCount(), shown) << count;
    }
    // The thirtieth signed today: every row done until tomorrow.
    EXPECT_TRUE(view(30, earlyToday).finished(30));
    // The same count of 30 a day later belongs to the new cycle, so even its first row is open
    // again.
    EXPECT_FALSE(view(30, lateYesterday).finished(1));
}

TEST(WelfareRules, TheBanquetsMealsFollowTheHourAndALateOneAsksForConfirmation) {
    using E = EAT_STATE;
    // The two flags say which meals were already eaten. At 18 with neither eaten, the noon meal
    // can only be made up but the evening one is on time, so the button needs no confirmation.
    // Once the evening meal is eaten, just the late noon one remains and late() becomes true. At
    // 23 with both eaten there is no button.
    const struct {
        int hour;
        bool noon, evening;
        E noonState, eveningState;
        bool button, late;
    } cases[] = {{11, false, false, E::NOT_CAN, E::NOT_CAN, false, false},
                 {12, false, false, E::CAN_EAT, E::NOT_CAN, true, false},
                 {15, false, false, E::CAN_BU, E::NOT_CAN, true, true},
                 {18, false, false, E::CAN_BU, E::CAN_EAT, true, false},
                 {18, false, true, E::CAN_BU, E::EATED, true, true},
                 {21, true, false, E::EATED, E::CAN_BU, true, true},
                 {23, true, true, E::EATED, E::EATED, false, false}};
    for (const auto& [hour, noon, evening, noonState, eveningState, button, late] : cases) {
        const Meals meals = banquetMeals(hour, noon, evening);
        EXPECT_EQ(meals.noon, noonState) << hour;
        EXPECT_EQ(meals.evening, eveningState) << hour;
        EXPECT_EQ(meals.canEat(), button) << hour;
        EXPECT_EQ(meals.late(), late) << hour;
    }
}

TEST(RechargeRules, TheBarIsFullAtTheTopAndAProductShowsItsRepeatBonusOnlyOnceBought) {
    Services services;
    // At the top level there is no next threshold to divide by, so the bar is full whatever the
    // points are.
    const VipProgress top = vipProgress(topVipLevel(), 123);
    EXPECT_TRUE(top.top);
    EXPECT_EQ(top.percent, 100);
    // 30 points fill half the bar and 30 are missing, so the first level is reached at 60.
    const VipProgress start = vipProgress(0, 30);
    EXPECT_EQ(start.percent, 50);
    EXPECT_EQ(start.missing, 30);

    // Without repeat goods the product falls back to its first-purchase bonus, even after three
    // purchases.
    const ChargeProduct product{.addition = {{ResType::YUANBAO, 60}}, .getfree = {}};
    EXPECT_FALSE(productBonus(product, 3).repeat);
    EXPECT_EQ(productBonus(product, 3).goods, (GoodsAmounts{{ResType::YUANBAO, 60}}));
    // Three repeat goods are configured and the view holds two of them. One purchase is enough to
    // switch to the repeat bonus.
    const ChargeProduct again{.addition = {{ResType::YUANBAO, 60}},
                              .getfree = {{ResType::YUANBAO, 6}, {GoodsId(112001), 1}, {GoodsId(112002), 1}}};
    EXPECT_EQ(productBonus(again, 1).goods.size(), 2u);
    EXPECT_TRUE(productBonus(again, 1).repeat);
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

TEST(ShareRules, SharedRowsComeFirstThenUnclaimedThenMetAndARowWithoutConfigurationIsLeftOut) {
    Services services;
    const ActConfView conf{.data = localActRows(kShareAct)};
    ActivityState state{.actId = kShareAct};
    // 1400001 is not complete and therefore locked. 1400003 and 1400005 are complete but have no
    // joinTimes, so they are still to be shared; 1400004 has one and can be claimed, and 1400002
    // is finished. Rows of equal standing come out in ascending id.
    auto& rows = state.subList.edit();
    rows[1400001] = {.subId = 1400001, .finish = false, .complete = false};
    rows[1400002] = {.subId = 1400002, .finish = true, .complete = true, .joinTimes = 1};
    rows[1400003] = {.subId = 1400003, .finish = false, .complete = true};
    rows[1400004] = {.subId = 1400004, .finish = false, .complete = true, .joinTimes = 0};
    rows[1400005] = {.subId = 1400005, .finish = false, .complete = true};
    // Complete and shared, so it would rank among the first if a configuration row existed for its
    // id.
    rows[9999999] = {.subId = 9999999, .finish = false, .complete = true, .joinTimes = 1};
    std::vector<std::pair<int, ShareStage>> shown;
    for (const ShareLine& line : shareLines(conf, state)) shown.emplace_back(line.cfg.id, line.stage);
    // Any joinTimes, 0 too, means shared.
    EXPECT_EQ(shown, (std::vector<std::pair<int, ShareStage>>{{1400004, ShareStage::toClaim},
                                                              {1400002, ShareStage::claimed},
                                                              {1400003, ShareStage::toShare},
                                                              {1400005, ShareStage::toShare},
                                                              {1400001, ShareStage::locked}}));
}

}  // namespace
}  // namespace cloudstep
