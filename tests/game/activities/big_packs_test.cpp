/*
 * Checks which tier a big pack is put in, and the countdown and background picture that go with
 * it. The calls take plain values, with the present moment passed in as `now`, so the tests need
 * no running game or clock. Tier cases sit in one table and share one expectation.
 */
#include <gmock/gmock.h>

#include "game/activities/limited/big_packs.h"

namespace cloudstep {
namespace {

TEST(BigPacks, ATierIsEarnedByItsOwnPurchaseOrByTheTotalAndOnlyAnUnearnedOneExpires) {
    using enum BigPackKind;
    using enum BigPackTier;
    struct Case {
        BigPackKind kind;
        bool complete, finish;
        std::int64_t total, amount;
        bool ended;
        BigPackTier expected;
    };
    // The total does nothing for a single pack: 999 against 198 without a purchase stays onSale.
    // For a cumulative pack 198 of 198 is already enough, while 197 is not.
    const std::vector<Case> cases{
        {single, true, true, 0, 198, false, claimed},
        {single, true, false, 0, 198, false, claimable},
        // Bought before the end, it can still be claimed after it.
        {single, true, false, 0, 198, true, claimable},
        {single, false, false, 0, 198, true, expired},
        {single, false, false, 999, 198, false, onSale},
        // A cumulative pack goes by the total alone, the server's `complete` aside.
        {cumulative, false, false, 198, 198, false, claimable},
        {cumulative, true, false, 197, 198, false, belowAmount},
        {cumulative, false, true, 300, 198, true, claimed},
        {cumulative, false, false, 100, 198, true, expired},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bigPackTier(c.kind, c.complete, c.finish, c.total, c.amount, c.ended), c.expected)
            << static_cast<int>(c.kind) << c.complete << c.finish << " " << c.total << " " << c.ended;
    }
}

TEST(BigPacks, TheCountdownShowsDaysOnlyWhileADayIsLeftAndEndsInItsTwoTexts) {
    const std::int64_t now = 1'000'000;
    EXPECT_EQ(bigPackCountdown(now + 3 * 86400 + 4 * 3600 + 5 * 60 + 6, now), "活动截止时间: 03天 04:05:06");
    EXPECT_EQ(bigPackCountdown(now + 59, now), "活动截止时间: 00:00:59");
    // Exactly 86400 seconds still count as a whole day, so the text reads 01天 with a zero clock,
    // not 24:00:00.
    EXPECT_EQ(bigPackCountdown(now + 86400, now), "活动截止时间: 01天 00:00:00");
    EXPECT_EQ(bigPackCountdown(now, now), "活动截止时间:活动已结束");
    EXPECT_EQ(bigPackCountdown(now - 5, now), "活动截止时间:活动已结束");
    // A missing end time keeps a space after the colon, which a reached end does not have.
    EXPECT_EQ(bigPackCountdown(std::nullopt, now), "活动截止时间: 活动已结束");
    EXPECT_EQ(bigPackQualityGround(5), "res/csbimages/activitynew/dlb/dalibao_0013.png");
    EXPECT_EQ(bigPackQualityGround(6), "res/csbimages/activitynew/dlb/dalibao_0014.png");
    for (const int quality : {1, 4, 0})
        EXPECT_EQ(bigPackQualityGround(quality), "res/csbimages/activitynew/dlb/dalibao_0029.png");
}

}  // namespace
}  // namespace cloudstep
