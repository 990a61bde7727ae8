/*
 * Checks the free functions behind fairy training: countdowns, gained experience, the order of
 * friends, the guidance text and the moving level bar. Each test passes literal values, so neither
 * a model nor a clock is involved. The level bar tests build two bars, ask how many steps lie
 * between them and then look at single steps on the way.
 */
#include <gmock/gmock.h>

#include "game/homeland/fairy/fairy_rules.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

TEST(FairyRules, TheCountdownAndTheExperienceOfADay) {
    EXPECT_EQ(trainCountdown(kTrainSeconds), "24:00:00后");
    EXPECT_EQ(trainCountdown(1), "00:00:01后");
    EXPECT_EQ(trainCountdown(-5), "00:00:00后");
    // Opened at the stamp an hour into training, with a step of 10 a minute.
    const std::int64_t before = stepsBeforeStamp(0, 3600, 60);
    // One step for each full interval already passed: 3600 / 60 = 60. accruedExp takes these off,
    // so only what is earned after the opening is counted.
    EXPECT_EQ(before, 60);
    const std::int64_t atStamp = kTrainSeconds - 3600;
    // The first argument is the time left, so experience grows as it falls. With 125 seconds gone
    // since the stamp, 3725 / 60 gives 62 full steps, and (62 - 60) * 10 = 20.
    EXPECT_EQ(accruedExp(atStamp, before, 60, 10), 0) << "the first minute shows the guidance alone";
    EXPECT_EQ(accruedExp(atStamp - 59, before, 60, 10), 0);
    EXPECT_EQ(accruedExp(atStamp - 60, before, 60, 10), 10);
    EXPECT_EQ(accruedExp(atStamp - 125, before, 60, 10), 20);
    EXPECT_EQ(accruedExp(0, before, 60, 10), 0) << "once the day is over the total falls back";
    EXPECT_EQ(accruedExp(atStamp - 60, before, 0, 10), 0) << "a row without an interval earns nothing";
    // The rate is in ten-thousandths, so 2500 adds a quarter: 300 + 12.5 is cut to 312.
    EXPECT_EQ(shownTotal(300, 10, 2500), 312);
    EXPECT_EQ(shownTotal(300, 0, 2500), 300);
}

TEST(FairyRules, TimesAgoAndTrainedAndTheBonusShare) {
    for (const auto& [seconds, text] : std::vector<std::pair<std::int64_t, std::string>>{
             {59, "59秒"}, {3599, "59分"}, {3600, "1时"}, {86399, "23时"}, {86400, "1天"}}) {
        // Only the largest unit is shown and the rest is dropped, so 3599 seconds read as 59
        // minutes.
        EXPECT_EQ(timeAgoText(seconds), text) << seconds;
    }
    EXPECT_EQ(trainedText(3900), "1时5分");
    EXPECT_EQ(trainedText(30 * 3600), "30时0分") << "hours are not capped at a day";
    // No rate and a rate of 0 differ: without one there is no extra at all. The fraction of 1250.7
    // is cut off.
    const ExpSplit none = splitExp(1250.7, std::nullopt);
    EXPECT_EQ(none.base, 1250);
    EXPECT_FALSE(none.extra);
    const ExpSplit zero = splitExp(800, 0);
    EXPECT_EQ(zero.base, 800);
    EXPECT_EQ(zero.extra, 0) << "a rate of 0 shows +0";
    // The total already contains the bonus, so the base is 1250 / 1.25 = 1000 and the rest, 250,
    // is the extra.
    const ExpSplit quarter = splitExp(1250, 2500);
    EXPECT_EQ(quarter.base, 1000);
    EXPECT_EQ(quarter.extra, 250);
}

TEST(FairyRules, GuidanceFriendsGoOnlineFirstThenNotYetAskedThenByQuality) {
    const auto one = [](std::int64_t id, int status, bool invited, int quality) {
        return M_Homeland::FriendHomeland{.roleId = RoleId(id),
                                          .roleInfo = M_Homeland::RoleInfo{.quality = quality},
                                          .onlineStatus = status,
                                          .invited = invited};
    };
    // Status 1 is online. Friend 1 has the best quality but is offline and comes last; 2 was
    // already asked and follows 3 and 4, which are ordered by quality.
    const std::vector<M_Homeland::FriendHomeland> sorted =
        sortGuidanceFriends({one(1, 2, false, 6), one(2, 1, true, 5), one(3, 1, false, 3), one(4, 1, false, 5)});
    std::vector<std::int64_t> ids;
    for (const auto& entry : sorted) ids.push_back(entry.roleId->value());
    EXPECT_THAT(ids, testing::ElementsAre(4, 3, 2, 1));
}

TEST(FairyRules, TheGuidanceLineKeepsNamesAsTextAndItsBlackIsWhole) {
    const std::string plain = guidanceResultText(5, "<img path='x'/>$3", 4, "白蘅", 420, std::nullopt);
    EXPECT_THAT(plain, testing::HasSubstr("<font color=#000000>420</font>"));
    EXPECT_THAT(plain, testing::Not(testing::HasSubstr("<img")));
    EXPECT_THAT(plain, testing::HasSubstr("$3")) << "a marker in a name is not filled";
    EXPECT_THAT(plain, testing::Not(testing::HasSubstr("额外")));
    // A bonus of 0 still writes its part of the line, while the missing value above leaves it out.
    EXPECT_THAT(guidanceResultText(5, "太虚子", 4, "白蘅", 420, 0), testing::EndsWith("额外获得经验:0"));
}

TEST(FairyRules, TheLevelBarCountsUpAndWrapsAtEachLevel) {
    const auto needOf = [](std::int64_t) { return std::int64_t{1000}; };
    const LevelBar from = levelBar(10, 500, 1000);
    const LevelBar to = levelBar(12, 200, 1000);
    // One step is one percent: 50 to fill level 10, 100 for level 11 and 20 into level 12.
    EXPECT_EQ(countUpSteps(from, to), 170);
    EXPECT_EQ(countUpAt(from, to, 49, needOf).level, 10);
    EXPECT_EQ(countUpAt(from, to, 50, needOf).level, 11) << "the level rises as the bar wraps";
    EXPECT_EQ(countUpAt(from, to, 50, needOf).percent, 0);
    EXPECT_EQ(countUpAt(from, to, 150, needOf).level, 12);
    const LevelBar done = countUpAt(from, to, 170, needOf);
    EXPECT_EQ(done.level, 12);
    EXPECT_EQ(done.exp, 200);
    // At 99.5 % the first step wraps.
    const LevelBar almost = levelBar(10, 995, 1000);
    // The bar would reach 100.5 %, so the wrap has to trigger on passing 100 and not only on
    // meeting it.
    EXPECT_EQ(countUpAt(almost, to, 1, needOf).level, 11);
    EXPECT_EQ(countUpSteps(to, from), 0) << "nothing moves backwards";
}

TEST(FairyRules, ALevelThatNeedsNothingIsAFullBarWithoutACountUp) {
    const auto needOf = [](std::int64_t) { return std::int64_t{0}; };
    const LevelBar top = levelBar(100, 0, 0);
    EXPECT_EQ(top.percent, 100);
    const LevelBar from = levelBar(99, 500, 1000);
    // With no steps to run, a caller that shows step 0 gets the target bar at once, so a need of 0
    // is not animated.
    EXPECT_EQ(countUpSteps(from, top), 0);
    EXPECT_EQ(countUpAt(from, top, 0, needOf).level, 100) << "the final state at once";
    EXPECT_EQ(countUpSteps(top, top), 0);
    EXPECT_EQ(countUpAt(top, top, 0, needOf).percent, 100);
    EXPECT_EQ(levelBar(5, 3000, 1000).percent, 100) << "clamped";
}

}  // namespace
}  // namespace cloudstep
