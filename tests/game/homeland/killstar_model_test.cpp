/*
 * Checks KillstarModel's table lookups and its time rules around the evening boss. The lookups for
 * costs, rank rewards, enemies and health are static and take what they need as arguments. The
 * icon and preview rules combine the server time with the boss record held by the model, so those
 * tests set the manual clock and store a record before asking. That record comes from setKSData,
 * which replaces it, or from a homeland, which fills it while it is empty.
 */
#include "game/homeland/killstar/killstar_model.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/services.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// The table's day: the notice from 18:30, the boss at 19:00, the night window from 21:00 to 23:00.
constexpr std::int64_t kHour = 3600;

class KillstarRules : public testing::Test {
protected:
    KillstarRules() { _services.provide<Clock, ManualClock>(); }

    KillstarModel& boss() { return model<KillstarModel>(); }
    std::int64_t midnight() const { return serverTime().getDayTime(0, 0, 0); }
    // The offset is taken from the current server day, so a test can jump to a time of that day
    // without knowing its date.
    void setNow(std::int64_t secondsOfDay) {
        auto& clock = dynamic_cast<ManualClock&>(service<Clock>());
        clock.advance(static_cast<double>(midnight() + secondsOfDay - serverTime().getTime()));
    }

private:
    Services _services;
};

TEST_F(KillstarRules, TheNextChallengeCostsTheFirstStepAboveTheChallengesMadeOrElseTheLast) {
    // A step covers the challenges below its own number, so with 3 made the price has already
    // moved from 1 to 2, and with 6 made to 3. Beyond the last step the last price goes on, as at
    // 200.
    const std::pair<std::int64_t, Amount> cases[] = {{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {98, 3}, {200, 3}};
    for (const auto& [made, count] : cases) {
        const auto cost = KillstarModel::getConstGoodsAndCount(1, made);
        ASSERT_TRUE(cost) << made;
        EXPECT_EQ(cost->amount, count) << made;
        EXPECT_EQ(cost->goodsId, GoodsId(101050));
    }
    EXPECT_FALSE(KillstarModel::getConstGoodsAndCount(9, 0)) << "no such cost row";
}

TEST_F(KillstarRules, APlaceFindsTheFirstRangeThatHoldsItAndNoneBeyondThem) {
    EXPECT_FALSE(KillstarModel::getRewardByRankPosition(0));
    EXPECT_FALSE(KillstarModel::getRewardByRankPosition(51));
    EXPECT_EQ(KillstarModel::getRewardByRankPosition(1)->size(), 3U);
    // Places 4 and 7 lie in one range and so share a reward. The personal ranges end at 50, the
    // guild ones at 10.
    EXPECT_EQ(KillstarModel::getRewardByRankPosition(7), KillstarModel::getRewardByRankPosition(4));
    EXPECT_EQ(KillstarModel::getGuildRewardByRankPosition(10)->front().goodsId, GoodsId(100020));
    EXPECT_FALSE(KillstarModel::getGuildRewardByRankPosition(11));
}

TEST_F(KillstarRules, ThePreviewShowsInTheNoticeAndInANightWithoutItsBoss) {
    setNow(18 * kHour + 40 * 60);
    // The result names the coming appearance: 2 is the 19:00 boss, 1 the night one. The same
    // number given to prevueCountTime yields the moment counted down to.
    EXPECT_EQ(boss().isShowKillstarIcon(), 2);
    EXPECT_EQ(KillstarModel::prevueCountTime(2), midnight() + 19 * kHour);
    setNow(20 * kHour);
    EXPECT_FALSE(boss().isShowKillstarIcon());
    EXPECT_EQ(boss().isPrevueKillstar(), 2) << "between the appearance and the night";
    setNow(21 * kHour + 10);
    EXPECT_EQ(boss().isShowKillstarIcon(), 1);
    EXPECT_EQ(boss().isPrevueKillstar(), 1);
    // The start of a boss is compared with the night window including its end at 23:00, whereas
    // the clock is compared excluding it, as the check at 23:00 below shows.
    boss().setKSData({.bTime = midnight() + 23 * kHour, .eTime = midnight() + 23 * kHour});
    EXPECT_FALSE(boss().isShowKillstarIcon()) << "a boss begun at the night's end counts as tonight's";
    EXPECT_TRUE(boss().isNightBeganAndOver());
    // This boss began at 19:00, before the night window, so it does not count as tonight's. What
    // hides the icon now is the clock alone.
    boss().setKSData({.bTime = midnight() + 19 * kHour, .eTime = midnight() + 19 * kHour + 1800});
    setNow(23 * kHour);
    EXPECT_FALSE(boss().isShowKillstarIcon()) << "the night window's end is not in it";
    EXPECT_FALSE(boss().isCurrencyKillstar());
}

TEST_F(KillstarRules, TheHealthFallsWithTimeAndAZeroSpanIsSpent) {
    // The ratio is the time left over the whole span, kept between 0 and 1: at 1500 it is (2000 -
    // 1500) / 1000 = 0.5.
    const KillStarRecord record{.bTime = 1000, .eTime = 2000};
    const std::pair<std::int64_t, double> cases[] = {{500, 1}, {1000, 1}, {1500, 0.5}, {2000, 0}, {2600, 0}};
    for (const auto& [at, ratio] : cases) EXPECT_DOUBLE_EQ(KillstarModel::hpRatio(record, at), ratio) << at;
    // The time is before the start, which would otherwise read as full health. The zero span is
    // handled first, and that also avoids dividing by zero.
    EXPECT_DOUBLE_EQ(KillstarModel::hpRatio({.bTime = 1000, .eTime = 1000}, 900), 0);
    EXPECT_DOUBLE_EQ(KillstarModel::hpRatio({}, 900), 0) << "a record without times";
}

TEST_F(KillstarRules, AHomelandGivesItsBossOnlyWhileNoneIsHeld) {
    setNow(19 * kHour + 60);
    const KillStarRecord first{.levelId = 1, .bTime = midnight() + 19 * kHour, .eTime = midnight() + 19 * kHour + 1800};
    boss().setHomelandData({.killStarData = first});
    // The second homeland replaces the stored homeland data, but the boss already held keeps level
    // 1.
    boss().setHomelandData({.killStarData = KillStarRecord{.levelId = 2}});
    EXPECT_EQ(boss().getKSData()->levelId, 1);
    EXPECT_EQ(boss().getHomelandData()->killStarData->levelId, 2);
    EXPECT_TRUE(boss().isBeganKillStar());
    // A direct set replaces the held boss whole, so the old times go with it and the boss no
    // longer counts as begun.
    boss().setKSData({.levelId = 3});
    EXPECT_EQ(boss().getKSData()->levelId, 3);
    EXPECT_FALSE(boss().isBeganKillStar()) << "no escape time";
    EXPECT_EQ(KillstarModel::getEnemy(1).size(), 3U) << "seats 2, 4 and 6, packed";
    EXPECT_TRUE(KillstarModel::getEnemy(99).empty());
}

}  // namespace
}  // namespace cloudstep
