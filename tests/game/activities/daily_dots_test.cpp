#include <gtest/gtest.h>

#include "game/activities/activity/activity_model.h"
#include "game/activities/activity/activity_reddots.h"
#include "game/activities/limited/god_road.h"
#include "game/activities/recharge/recharge_model.h"
#include "game/activities/welfare/daily_dots.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

using SubStates = std::map<std::int64_t, ActivitySubState>;

class DailyDots : public testing::Test {
protected:
    void SetUp() override {
        game.enter("veteran");
        game.wait(1);
    }

    // Replaces the role's whole state of a daily activity, as the server's push does, and runs its rule.
    void push(int actId, SubStates subs, std::vector<std::int64_t> extra = {}) {
        model<ActivityModel>().cleardAilyData(actId);
        ActivityState state{.actId = actId, .subList = std::move(subs)};
        if (!extra.empty()) state.extraData = std::move(extra);
        model<ActivityModel>().updateDailyData(state);
    }

    Game game;
};

TEST_F(DailyDots, ALevelGiftLightsOnceTheRolesLevelReachesItUntilItIsTaken) {
    const int level = model<RoleModel>().getLv();
    const ActConfView conf = model<ActivityModel>().getActConfigById(10004);
    int highest = 0;
    SubStates taken;
    for (const auto& [subId, row] : conf.rows()) {
        if (subId <= 0) continue;
        if (row.number("params") <= level) {
            taken[subId] = {.subId = subId, .finish = true};
            highest = subId;
        }
    }
    ASSERT_NE(highest, 0);
    // Rows above the role's level wait dark.
    push(10004, taken);
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::LVREWARD));
    taken[highest].finish = false;  // A false mark is no mark.
    push(10004, taken);
    EXPECT_TRUE(redDots().isLit(RedDotIdCfg::LVREWARD));
    taken.erase(highest);
    push(10004, taken);
    EXPECT_TRUE(redDots().isLit(RedDotIdCfg::LVREWARD));
}

TEST_F(DailyDots, TheBanquetFollowsTheHourOfTheDeviceAndTheMealsTaken) {
    // The game's clock starts at noon; each case moves it on by so many minutes.
    struct Case {
        int minutesOn;
        std::vector<std::int64_t> meals;  // noon, -, evening
        bool lit;
        std::string_view at;
    };
    const Case cases[]{
        {0, {0, 0, 0}, true, "12:00"},    {119, {0, 0, 0}, true, "13:59"},       {61, {0, 0, 0}, true, "15:00"},
        {0, {1, 0, 0}, false, "15:00"},   {240, {1, 0, 0}, true, "19:00"},       {120, {1, 0, 1}, false, "21:00"},
        {899, {0, 0, 0}, false, "11:59"}, {1, {1, 0, 0}, false, "12:00, taken"},
    };
    for (const Case& c : cases) {
        game.clock().advance(c.minutesOn * 60.0);
        push(10011, {}, c.meals);
        EXPECT_EQ(redDots().isLit(RedDotIdCfg::YX), c.lit) << c.at;
    }
    // Without the meals' marks nothing is known yet.
    push(10011, {});
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::YX));
}

// The machine sleeps through the last minutes before the evening meal: the badge lights at 18:00 by the server's
// clock, which ran on meanwhile.
TEST_F(DailyDots, TheBanquetLightsAtTheHourOfAMealAfterASleep) {
    game.clock().advance(3 * 3600.0);
    push(10011, {}, {1, 0, 0});
    ASSERT_FALSE(redDots().isLit(RedDotIdCfg::YX)) << "15:00, the noon meal taken";
    game.clock().advance(176 * 60.0);
    game.wait(1);
    game.clock().sleep(4 * 60.0);
    game.wait(1);
    EXPECT_TRUE(redDots().isLit(RedDotIdCfg::YX)) << "at " << serverTime().getTimeStr("%H:%M:%S");
}

TEST_F(DailyDots, ALoginRowLightsOnceTheDaysReachItUntilItIsTaken) {
    push(10003, {{1, {.subId = 1, .finish = true}}}, {1});
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::LJDLJL));
    push(10003, {{1, {.subId = 1, .finish = true}}}, {2});
    EXPECT_TRUE(redDots().isLit(RedDotIdCfg::LJDLJL));
    model<ActivityModel>().cleardAilyData(10003);
    redDots().activityEvent(10003);
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::LJDLJL));
}

TEST_F(DailyDots, TheShareTabGivesOneFirstLookAndThenFollowsItsSharedTasks) {
    model<ActivityModel>().listing.isIos = [] { return true; };
    push(10012, {{1, {.subId = 1, .finish = false, .complete = false}}});
    EXPECT_TRUE(redDots().isLit(RedDotIdCfg::FXYL));
    cleanAcShareRd();
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::FXYL));
    push(10012, {{1, {.subId = 1, .finish = false, .complete = false}}});
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::FXYL));
    push(10012, {{1, {.subId = 1, .finish = false, .complete = true, .isShare = true}}});
    EXPECT_TRUE(redDots().isLit(RedDotIdCfg::FXYL));
    cleanAcShareRd();
    EXPECT_TRUE(redDots().isLit(RedDotIdCfg::FXYL));

    // Elsewhere than on iOS the page is not listed and the rule changes nothing.
    model<ActivityModel>().listing.isIos = [] { return false; };
    push(10012, {});
    EXPECT_TRUE(redDots().isLit(RedDotIdCfg::FXYL));
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

TEST_F(DailyDots, TheGodRoadTabFollowsItsCardsAndSignalsThePageOfTheRolesLevelOnceALevel) {
    const auto cardLit = [](int card) { return redDots().isLit(subDotId(kGodRoadDot, card)); };
    acDailyGodRd(true);
    bool anyCard = false;
    for (int card = 1; card <= 20; ++card) anyCard = anyCard || cardLit(card);
    // The tab is lit exactly while a card is.
    EXPECT_EQ(redDots().isLit(kGodRoadDot), anyCard);
    // Looking at the page of the role's level spends its signal; only claimable cards keep their badges, and a
    // rerun at the same level does not bring it back.
    acDailyGodClearRd();
    const bool afterLook = redDots().isLit(kGodRoadDot);
    acDailyGodRd();
    EXPECT_EQ(redDots().isLit(kGodRoadDot), afterLook);
}

// A card is running while a whole day of it is left: with 23 hours to go its daily reward no longer lights the tab.
TEST_F(DailyDots, TheWeekCardsDailyRewardLightsTheTabOnlyWhileAWholeDayOfTheCardIsLeft) {
    constexpr int kWeekCard = 7;
    constexpr std::int64_t kHour = 3600;
    const std::int64_t now = serverTime().getTime();
    RechargeModel& recharge = model<RechargeModel>();
    const struct {
        std::int64_t secondsLeft;
        std::int64_t daysLeft;
        bool lit;
    } cases[] = {{23 * kHour, 0, false},
                 {24 * kHour - 1, 0, false},
                 {24 * kHour, 1, true},
                 {30 * 24 * kHour + 1, 30, true},
                 {-kHour, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        recharge.rechargeSuccess({.chargeId = kWeekCard, .count = 2, .expiredTime = now + c.secondsLeft});
        EXPECT_EQ(recharge.getMonthCardRestDay(kWeekCard), c.daysLeft);
        // Bought, and neither of today's rewards taken.
        push(10006, {{kWeekCard, {.subId = kWeekCard, .joinTimes = 1, .extraData = std::vector<std::int64_t>{0, 0}}}});
        EXPECT_EQ(redDots().isLit(RedDotIdCfg::YKZK), c.lit);
    }
}

}  // namespace
}  // namespace cloudstep
