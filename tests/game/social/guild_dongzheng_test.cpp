/*
 * Checks the campaign's rules: opening hours, server day, drop columns, hp percentages, offer
 * prices, hatred and rank rows, and monster buffs. Most are free functions that take their inputs
 * as arguments and look up the rest in tables, so the tests need a Services but no model. The
 * clock cases pass the hour and minute directly and so do not depend on the real time. One test
 * swaps the hours table for a short window and builds its own Services instead of using the
 * fixture.
 */
#include <gtest/gtest.h>

#include "game/social/guild_dongzheng/guild_dongzheng_config.h"
#include "game/social/guild_dongzheng/guild_dongzheng_model.h"
#include "platform/services.h"
#include "runtime/config.h"

namespace cloudstep {
namespace {

// The rules read the campaign's tables.
class Dzzg : public testing::Test {
    Services _services;
};

// The hours are 12:00 to 22:30.
TEST_F(Dzzg, IsOpenFromTheOpeningMinuteThroughTheClosingMinuteAndNamesTheDayItOpens) {
    // The flag opensToday is true only before the opening minute. It is false while the window is
    // open and after it closes, and turns true again past midnight, as at 0:10.
    struct Case {
        int hour;
        int minute;
        bool open;
        bool opensToday;
    };
    for (const Case& c : std::vector<Case>{{11, 59, false, true},
                                           {12, 0, true, false},
                                           {22, 30, true, false},
                                           {22, 31, false, false},
                                           {23, 5, false, false},
                                           {0, 10, false, true}}) {
        const DzzgClock clock = dzzgClockAt(c.hour, c.minute);
        EXPECT_EQ(clock.open, c.open) << c.hour << ":" << c.minute;
        EXPECT_EQ(clock.opensToday, c.opensToday) << c.hour << ":" << c.minute;
    }
}

// Within one hour the window ends at its closing minute, not at the end of the hour it opened in.
TEST(DzzgHours, AWindowWithinOneHourClosesAtItsClosingMinute) {
    Services services;
    dbMgr().replaceTable("dzzg_time_set", R"([{"id": -1, "openTime": "20:00", "closeTime": "20:30", "timesId": 304}])");
    struct Case {
        int hour;
        int minute;
        bool open;
        bool opensToday;
    };
    // 20:45 is the telling case: it shares its hour with both the opening and the closing, so
    // comparing hours alone would leave the window open until 21:00.
    for (const Case& c : std::vector<Case>{{19, 59, false, true},
                                           {20, 0, true, false},
                                           {20, 30, true, false},
                                           {20, 45, false, false},
                                           {21, 10, false, false}}) {
        const DzzgClock clock = dzzgClockAt(c.hour, c.minute);
        EXPECT_EQ(clock.open, c.open) << c.hour << ":" << c.minute;
        EXPECT_EQ(clock.opensToday, c.opensToday) << c.hour << ":" << c.minute;
    }
}

TEST_F(Dzzg, TheServersDayCountsFromOneAndDayEightTakesTheLaterColumn) {
    const std::int64_t opened = 1'700'000'000;
    // The day is the elapsed time divided by 86400 and rounded up, and at least 1. Exactly seven
    // days still give 7, and one second more gives 8. An elapsed time of zero or less is lifted to
    // 1.
    EXPECT_EQ(serverDay(opened + 43200, opened), 1);
    EXPECT_EQ(serverDay(opened + 7 * 86400, opened), 7);
    EXPECT_EQ(serverDay(opened + 7 * 86400 + 1, opened), 8);
    EXPECT_EQ(serverDay(opened - 500, opened), 1) << "an opening in the future";
    EXPECT_EQ(serverDay(opened, opened), 1);
    DzzgDropShowRow row;
    row.byDay.resize(DayShowRow::kDays);
    // Day n sits at index n - 1. Each day gets its own goods id, 1001 for day 1 and so on, so an
    // index off by one would show up as the wrong id.
    for (int day = 1; day <= DayShowRow::kDays; ++day) row.byDay[day - 1] = {{GoodsId(1000 + day), day}};
    row.later = {{GoodsId(2000), 9}};
    EXPECT_EQ(row.onDay(1).front().goodsId, GoodsId(1001));
    EXPECT_EQ(row.onDay(7).front().goodsId, GoodsId(1007));
    EXPECT_EQ(row.onDay(8).front().goodsId, GoodsId(2000));
}

TEST_F(Dzzg, APercentageIsRoundedDownAndAFullHpOfNoneReadsZero) {
    EXPECT_EQ(hpPercent(1, 3), 33);
    EXPECT_EQ(hpPercent(0, 3), 0);
    EXPECT_EQ(hpPercent(5, 0), 0);
    EXPECT_EQ(hpPercent(5, -2), 0);
    EXPECT_EQ(hpPercent(9, 3), 100) << "held within the bar";
    // The stage's percentage adds up the monsters' hpInfo and divides by the stage's own totalHp.
    // Here 4 + 4 = 8 of 16 gives 50, although the monster's totalHp is 0. A stage total of 0 reads
    // 0 instead of dividing.
    DzzgStage stage{.totalHp = 0, .monsters = {{.mid = 1, .totalHp = 0, .hpInfo = {4, 4}}}};
    EXPECT_EQ(stagePercent(stage), 0);
    stage.totalHp = 16;
    EXPECT_EQ(stagePercent(stage), 50);
}

TEST_F(Dzzg, APriceFollowsHowManyHallsHoldTheOffer) {
    // Tiers [0, 300], [2, 500], [3, 800].
    const DzzgShopRow& offer = *shopRow(3);
    // The search goes up the tiers and stops at the first threshold not below the count. One hall
    // therefore already pays the 500 of threshold 2, not the 300 of threshold 0.
    EXPECT_EQ(offerPrice(offer, 0), 300);
    EXPECT_EQ(offerPrice(offer, 1), 500) << "the first tier whose threshold reaches one";
    EXPECT_EQ(offerPrice(offer, 3), 800);
    EXPECT_EQ(offerPrice(offer, 9), 800) << "beyond every threshold, the last";

    DzzgHallBuffs halls;
    // The count field holds layers within a hall and does not add to the number of halls. Buff 3
    // is in halls[0] with three layers and in halls[2] with one, which makes 2.
    halls[0] = {{.branch = 1, .buffId = 3, .count = 3}};
    halls[2] = {{.branch = 3, .buffId = 3, .count = 1}, {.branch = 3, .buffId = 1, .count = 1}};
    EXPECT_EQ(holdingCount(halls, 3), 2) << "three layers in one hall count once";
    EXPECT_EQ(holdingCount(halls, 2), 0);
}

TEST_F(Dzzg, TheHatredRowAndTheRankRewardsReadAsTheirTablesSay) {
    EXPECT_EQ(hateRowOf(0)->name, "漠视") << "below every row, the first";
    EXPECT_EQ(hateRowOf(300)->name, "仇恨");
    EXPECT_EQ(hateRowOf(99999)->name, "不共戴天");
    // The table's rank ranges are spread out to one entry per rank, with rank 1 at index 0. That
    // is why indexes 1 and 2 compare equal.
    const std::vector<GoodsAmounts> rewards = rankRewards();
    ASSERT_EQ(rewards.size(), 20u);
    EXPECT_EQ(rewards[1], rewards[2]) << "ranks 2 and 3 share a row";
    EXPECT_NE(rewards[0], rewards[1]);
    EXPECT_EQ(countedOnce({4, 1, 4, 4}), (std::vector<std::pair<std::int64_t, int>>{{4, 3}, {1, 1}}));
}

// Stage 101: condition 1 grants buff 4 once monster 10101 is beaten; monster 10102 carries buff 3 of its own.
TEST_F(Dzzg, AConditionHoldsOnlyOnceItsMonstersAreBeatenAndOnlyOnStandingMonsters) {
    // The last argument lists the monsters still standing. With 10101 in it condition 1 fails and
    // only the monster's own buff 3 remains; once 10101 is gone, buff 4 joins ahead of it. The
    // flag before the list says whether the asked monster itself stands, and false gives no buffs
    // at all.
    const DzzgStage stage{.levelId = 101, .buffs = {{.conditionId = 1, .buffIds = {4}}}};
    EXPECT_EQ(monsterBuffs(stage, 10102, true, {10101, 10102}), std::vector<int>{3});
    EXPECT_EQ(monsterBuffs(stage, 10102, true, {10102}), (std::vector<int>{4, 3}));
    EXPECT_TRUE(monsterBuffs(stage, 10101, false, {10102}).empty()) << "a beaten monster gains nothing";
    const DzzgStage plain{.levelId = 103, .buffs = {{.conditionId = 2, .buffIds = {5}}}};
    EXPECT_EQ(monsterBuffs(plain, 10301, true, {10301}), std::vector<int>{5}) << "another condition always holds";
    EXPECT_EQ(buffLine(*buffRow(4)), "暴击提升5.5%");
    EXPECT_EQ(buffLine(*buffRow(3)), "防御提升120");
}

}  // namespace
}  // namespace cloudstep
