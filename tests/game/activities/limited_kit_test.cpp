/*
 * Checks the helpers that limited activity pages share: countdown texts, row orders, the look of a
 * row or chest, titles and reward lists. Most tests are tables of cases run through one helper.
 * The sorting tests also feed the same rows in reverse, so that an order resting on where the rows
 * started would fail.
 */
#include <gmock/gmock.h>

#include "game/activities/limited/limited_kit.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

TEST(LimitedKit, CountdownsKeepWholeHoursPastADayAndPastNinetyNine) {
    struct Case {
        std::int64_t left;
        std::string clock, words, days;
    };
    // The first two forms keep counting hours past a day, while the third splits whole days off
    // from exactly 24 hours on. So 50 hours, 3 minutes and 7 seconds read 50:03:07 in one and two
    // days plus 02:03:07 in the other. A negative time reads as zero.
    const std::vector<Case> cases{
        {0, "00:00:00", "00时00分00秒", "00:00:00"},
        {-5, "00:00:00", "00时00分00秒", "00:00:00"},
        {59, "00:00:59", "00时00分59秒", "00:00:59"},
        {3600 + 61, "01:01:01", "01时01分01秒", "01:01:01"},
        {10 * 3600 + 59 * 60 + 59, "10:59:59", "10时59分59秒", "10:59:59"},
        {kSecondsPerDay, "24:00:00", "24时00分00秒", "01天 00:00:00"},
        {50 * 3600 + 3 * 60 + 7, "50:03:07", "50时03分07秒", "02天 02:03:07"},
        {3 * kSecondsPerDay + 4 * 3600 + 5 * 60 + 6, "76:05:06", "76时05分06秒", "03天 04:05:06"},
        {100 * 3600, "100:00:00", "100时00分00秒", "04天 04:00:00"},
        {12 * kSecondsPerDay - 1, "287:59:59", "287时59分59秒", "11天 23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(countdownText(c.left), c.clock);
        EXPECT_EQ(clockLeftWords(c.left), c.words);
        EXPECT_EQ(daysClockLeft(c.left), c.days);
    }
}

TEST(LimitedKit, ClaimedRowsGoLastInAnOrderThatDoesNotDependOnWhereTheyStarted) {
    // Turns pairs of sub-id and claimed flag into views, sorts them and gives back only the
    // sub-ids, so a case can be written as plain numbers.
    const auto order = [](std::vector<std::pair<int, bool>> rows, ClaimedOrder claimed) {
        std::vector<ActRowView> views;
        for (const auto& [subId, taken] : rows) views.push_back({.subId = subId, .claimed = taken});
        sortClaimedLast(views, claimed);
        std::vector<int> ids;
        for (const ActRowView& view : views) ids.push_back(view.subId);
        return ids;
    };
    using Ids = std::vector<int>;
    using enum ClaimedOrder;
    struct Case {
        std::vector<std::pair<int, bool>> rows;
        ClaimedOrder claimed;
        Ids expected;
    };
    // Unclaimed rows ascend in both modes; ClaimedOrder turns only the claimed tail around. With
    // 1, 3 and 4 claimed, the tail is 1, 3, 4 or 4, 3, 1.
    const std::vector<Case> cases{
        {{}, ascending, {}},
        {{{3, false}, {1, false}, {2, false}}, ascending, {1, 2, 3}},
        // A claimed row goes below every unclaimed one, later days included.
        {{{1, true}, {2, false}, {7, false}}, ascending, {2, 7, 1}},
        {{{4, true}, {1, true}, {2, false}, {3, true}}, ascending, {2, 1, 3, 4}},
        {{{4, true}, {1, true}, {2, false}, {3, true}}, reversed, {2, 4, 3, 1}},
        {{{3, true}, {1, true}, {4, true}, {2, true}}, reversed, {4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(order(c.rows, c.claimed), c.expected);
        // The reversed input has to give the same result, which holds only if the comparison
        // settles every pair by itself.
        std::vector<std::pair<int, bool>> flipped(c.rows.rbegin(), c.rows.rend());
        EXPECT_EQ(order(flipped, c.claimed), c.expected);
    }
}

TEST(LimitedKit, ClaimableRowsComeFirstThenUnmetThenClaimedEachBySubId) {
    struct Case {
        std::vector<ActRowView> rows;
        std::vector<int> expected;
    };
    const ActRowView open5{.subId = 5, .complete = true}, open2{.subId = 2, .complete = true};
    const ActRowView unmet4{.subId = 4}, unmet7{.subId = 7};
    // Claimed, whatever complete says.
    const ActRowView taken1{.subId = 1, .complete = true, .claimed = true}, taken3{.subId = 3, .claimed = true};
    // The groups are decided before the sub-id: in the last case 2 and 5 can be claimed, 4 and 7
    // are unmet, and 1 and 3 are claimed.
    const std::vector<Case> cases{
        {{open5, unmet4, taken1, open2}, {2, 5, 4, 1}},
        {{taken3, taken1, unmet7, unmet4}, {4, 7, 1, 3}},
        {{unmet7, taken3, open5, taken1, unmet4, open2}, {2, 5, 4, 7, 1, 3}},
    };
    for (const Case& c : cases) {
        for (const bool flip : {false, true}) {
            // A fresh copy for each pass, because the sort works in place and would otherwise hand
            // the second pass rows already in order.
            std::vector<ActRowView> rows = c.rows;
            if (flip) std::ranges::reverse(rows);
            sortClaimableFirst(rows);
            std::vector<int> ids;
            for (const ActRowView& row : rows) ids.push_back(row.subId);
            EXPECT_EQ(ids, c.expected);
        }
    }
}

TEST(LimitedKit, APowerRowTakenStaysTakenWhenThePowerFallsAndEveryRowIsOverOnceThePlayEnds) {
    using enum PowerRowLook;
    struct Case {
        std::int64_t now, power, need;
        bool taken;
        PowerRowLook look;
    };
    constexpr std::int64_t end = 1000;
    // The cases fix which test wins: the end of the play comes before taken, and taken comes
    // before the power. Power equal to the need is enough, so 50000 is open and 49999 is short_.
    const std::vector<Case> cases{
        {999, 60000, 50000, false, open},
        {999, 50000, 50000, false, open},
        {999, 49999, 50000, false, short_},
        {999, 80000, 50000, true, taken},
        // The power has fallen below a row already taken: it stays taken, never a grey button.
        {999, 40000, 50000, true, taken},
        // At the very second of the end the rows still stand; a second later every one is over.
        {1000, 40000, 50000, false, short_},
        {1001, 90000, 50000, false, over},
        {1001, 90000, 50000, true, over},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("now {} power {} taken {}", c.now, c.power, c.taken));
        EXPECT_EQ(powerRowLook(c.now, end, c.power, c.need, c.taken), c.look);
    }
}

TEST(LimitedKit, RaceTextsAndBands) {
    // The power is written in units of ten thousand, with a decimal only when one is needed: 55000
    // gives 5.5 and 50000 gives 5.
    EXPECT_EQ(powerRowTitle(50000), "战力达到5万可以领取");
    EXPECT_EQ(powerRowTitle(55000), "战力达到5.5万可以领取");
    EXPECT_EQ(powerRowTitle(150000), "战力达到15万可以领取");
    // A band whose two ends are equal is named by one rank instead of a range.
    EXPECT_EQ(rankBandTitle("开服竞赛战力第", 3, 3), "开服竞赛战力第3名奖励");
    EXPECT_EQ(rankBandTitle("十绝竞赛第", 1001, 3000), "十绝竞赛第1001-3000名奖励");
    // The upper end belongs to the band.
    EXPECT_TRUE(inRankBand(3000, 1001, 3000));
    EXPECT_FALSE(inRankBand(3001, 1001, 3000));
    // A player without a rank is in no band, not even one that starts at 1.
    EXPECT_FALSE(inRankBand(std::nullopt, 1, 1));
}

TEST(LimitedKit, AchievementsUntakenMetFirstAndRaceRowsWithoutStateFirst) {
    // Runs the given sort on the rows as listed and then reversed, expects both results to agree,
    // and returns the first. Sorting a copy keeps the second pass from starting out sorted.
    const auto ids = [](std::vector<ActRowView> rows, void (*sort)(std::vector<ActRowView>&)) {
        std::vector<std::vector<int>> orders;
        for (const bool flip : {false, true}) {
            if (flip) std::ranges::reverse(rows);
            std::vector<ActRowView> sorted = rows;
            sort(sorted);
            orders.emplace_back();
            for (const ActRowView& row : sorted) orders.back().push_back(row.subId);
        }
        EXPECT_EQ(orders[0], orders[1]);
        return orders[0];
    };
    const ActRowView met9{.subId = 9, .complete = true}, unmet2{.subId = 2}, unmet5{.subId = 5};
    const ActRowView taken1{.subId = 1, .complete = true, .claimed = true}, met4{.subId = 4, .complete = true};
    // Met and untaken rows lead as 4 and 9, the unmet 2 and 5 follow, and the taken row comes last
    // although its sub-id is the lowest.
    EXPECT_EQ(ids({unmet2, taken1, met9, unmet5, met4}, sortUntakenMetFirst), (std::vector{4, 9, 2, 5, 1}));
    const ActRowView stated3{.subId = 3, .hasState = true}, stated1{.subId = 1, .hasState = true};
    const ActRowView bare7{.subId = 7}, bare2{.subId = 2};
    // Having a state decides first and the sub-id second, so 7 without one still goes before 1
    // with one.
    EXPECT_EQ(ids({stated3, bare7, stated1, bare2}, sortStatelessFirst), (std::vector{2, 7, 1, 3}));
}

TEST(LimitedKit, SingleRechargeRowsCapTheirRecharges) {
    using enum SingleRowLook;
    struct Case {
        std::int64_t made, taken, limit;
        SingleRowLook look;
    };
    // Taking as many as the limit makes a row usedUp. Short of that it is claimable while the
    // recharges made, cut to the limit, exceed those taken, and otherwise waiting. The last case
    // has used both its recharges but may still earn a third, so it waits.
    const std::vector<Case> cases{
        {0, 0, 1, waiting},
        {1, 0, 1, claimable},
        {1, 1, 1, usedUp},
        // More recharges than the row allows count as its limit: one claim left, then used up.
        {5, 2, 3, claimable},
        {5, 3, 3, usedUp},
        {2, 2, 3, waiting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} made, {} taken of {}", c.made, c.taken, c.limit));
        EXPECT_EQ(singleRowLook(c.made, c.taken, c.limit), c.look);
    }
    // The sort finds its three numbers in different places: those made in the first extra value,
    // those taken in joinTimes, and the limit, here 2 for each row, in the row's own table cells.
    const auto row = [](int subId, std::int64_t made, std::int64_t taken) {
        ActRowView view{.subId = subId, .joinTimes = taken, .extra = {made}};
        view.conf.cells["limitTimes"] = ActValue(Json(2));
        return view;
    };
    std::vector<ActRowView> rows{row(1, 2, 2), row(2, 0, 0), row(3, 1, 0), row(4, 2, 2), row(5, 0, 0), row(6, 3, 1)};
    for (const bool flip : {false, true}) {
        std::vector<ActRowView> sorted = rows;
        if (flip) std::ranges::reverse(sorted);
        sortSingleRows(sorted);
        std::vector<int> ids;
        for (const ActRowView& view : sorted) ids.push_back(view.subId);
        // 3 and 6 can be claimed, 2 and 5 wait, and 1 and 4 are used up. Row 6 counts its three
        // recharges as two, which leaves one after the one taken.
        EXPECT_EQ(ids, (std::vector{3, 6, 2, 5, 1, 4}));
    }
}

TEST(LimitedKit, ChestLooksAndClaimedRowsInReverseAfterTheClaimable) {
    using enum ChestState;
    // The expected names fit runs of three per chest, in the order locked, claimed, claimable. The
    // runs start at 10 for the first chest and go down by three to 1 for the fourth.
    EXPECT_EQ(chestImage(1, locked), "res/csbimages/common/treasure/baoxiang_0010.png");
    EXPECT_EQ(chestImage(1, claimable), "res/csbimages/common/treasure/baoxiang_0012.png");
    EXPECT_EQ(chestImage(1, claimed), "res/csbimages/common/treasure/baoxiang_0011.png");
    EXPECT_EQ(chestImage(2, claimable), "res/csbimages/common/treasure/baoxiang_0009.png");
    EXPECT_EQ(chestImage(3, claimed), "res/csbimages/common/treasure/baoxiang_0005.png");
    EXPECT_EQ(chestImage(4, locked), "res/csbimages/common/treasure/baoxiang_0001.png");
    const ActRowView open4{.subId = 4, .complete = true}, unmet3{.subId = 3};
    const ActRowView taken1{.subId = 1, .complete = true, .claimed = true},
        taken5{.subId = 5, .complete = true, .claimed = true};
    // Taken but never met: claimed where taking alone counts, in progress where it must also be met.
    const ActRowView takenUnmet2{.subId = 2, .claimed = true};
    const std::vector<ActRowView> rows{taken1, takenUnmet2, unmet3, taken5, open4};
    const auto order = [&](ClaimedIs claimedIs, bool flip) {
        std::vector<ActRowView> sorted = rows;
        if (flip) std::ranges::reverse(sorted);
        sortClaimableFirst(sorted, ClaimedOrder::reversed, claimedIs);
        std::vector<int> ids;
        for (const ActRowView& row : sorted) ids.push_back(row.subId);
        return ids;
    };
    for (const bool flip : {false, true}) {
        // Where taking alone counts, row 2 joins the claimed tail, which runs backwards as 5, 2,
        // 1.
        EXPECT_EQ(order(ClaimedIs::taken, flip), (std::vector{4, 3, 5, 2, 1}));
        // Where the row must also be met, row 2 moves up among the rows in progress. These still
        // ascend, since the reversed order touches only the claimed ones.
        EXPECT_EQ(order(ClaimedIs::metAndTaken, flip), (std::vector{4, 2, 3, 5, 1}));
    }
}

TEST(LimitedKit, ARowGivesItsRewardColumnsElseItsChoices) {
    ActivityConfRow fixed{.id = 1};
    // Goods and amounts sit in numbered columns, so reward1 belongs with count1 and reward2 with
    // count2.
    fixed.cells["reward1"] = ActValue(Json(100001));
    fixed.cells["count1"] = ActValue(Json(500));
    fixed.cells["reward2"] = ActValue(Json(112001));
    fixed.cells["count2"] = ActValue(Json(2));
    EXPECT_EQ(rowGoods(fixed), (GoodsAmounts{{GoodsId(100001), 500}, {GoodsId(112001), 2}}));
    // The second argument limits how many reward columns are read.
    EXPECT_EQ(rowGoods(fixed, 1), (GoodsAmounts{{GoodsId(100001), 500}}));

    ActivityConfRow choice{.id = 2};
    // This row has no reward columns, so its goods come from the list of choices, each a pair of
    // goods id and amount.
    choice.cells["disciples"] = ActValue(Json::parse("[[108001, 20], [108003, 20], [108005, 20]]"));
    EXPECT_EQ(rowGoods(choice), (GoodsAmounts{{GoodsId(108001), 20}, {GoodsId(108003), 20}, {GoodsId(108005), 20}}));
    // The answer is a complaint, and an empty one means the cell will do. Zero is a number like
    // any other, while the text "3" is not one.
    EXPECT_EQ(needsNumber(choice, "params"), "its params is not a number");
    choice.cells["params"] = ActValue(Json(0));
    EXPECT_EQ(needsNumber(choice, "params"), "");
    choice.cells["params"] = ActValue(Json("3"));
    EXPECT_NE(needsNumber(choice, "params"), "");
}

}  // namespace
}  // namespace cloudstep
