/*
 * Feeds small tables of states to the rules of a seven-day task event: the order of a day's rows,
 * the day's count and percentage, the state of its chests with the bar that joins them, and the
 * day that may be chosen. marksOf() turns short lists of row and mark into the state those rules
 * read, and a row left out of such a list is a row without any state. The rules take all they need
 * as arguments, so no services are set up here.
 */
#include <gmock/gmock.h>

#include "game/activities/limited/seven_day_new.h"

namespace cloudstep {
namespace {

using Kind = SevenNewRow::Kind;

// A row's state: absent, unmet, met, or taken.
enum class Mark { none, unmet, met, taken };

// Builds the state map the rules look rows up in. The map's key and the entry's own subId are kept
// equal.
RoadMarks marksOf(const std::vector<std::pair<int, Mark>>& marks) {
    RoadMarks out;
    for (const auto& [subId, mark] : marks) {
        // Skipped before subs[subId] is touched, because that lookup would create an entry and the
        // row would then count as having a state.
        if (mark == Mark::none) continue;
        M_Activity::SubState& sub = out.subs[subId];
        sub.subId = subId;
        // A taken row is also marked complete, so taken sets both flags, met only complete, and
        // unmet neither.
        sub.complete = mark != Mark::unmet;
        sub.finish = mark == Mark::taken;
    }
    return out;
}

std::vector<int> ids(const std::vector<SevenNewRow>& rows) {
    std::vector<int> out;
    for (const SevenNewRow& row : rows) out.push_back(row.subId);
    return out;
}

TEST(SevenDayNew, RowsWithoutAStateAndClaimableOnesLeadUnmetFollowAndTheClaimedGoLastListedLastFirst) {
    struct Case {
        std::vector<std::pair<int, Mark>> marks;  // Rows 1 to 6 are tasks, 7 the login reward.
        std::vector<int> expected;
    };
    using enum Mark;
    // In the second case rows 2 (met), 4 and 7 (no state) lead, 1 and 5 (unmet) follow, and the
    // taken 3 and 6 close the list as 6, 3. Within the first two groups the listed order is kept;
    // only the taken group is reversed.
    const std::vector<Case> cases{
        {{}, {1, 2, 3, 4, 5, 6, 7}},
        {{{1, unmet}, {2, met}, {3, taken}, {4, none}, {5, unmet}, {6, taken}}, {2, 4, 7, 1, 5, 6, 3}},
        // The login reward has a state only once it has been taken.
        {{{7, taken}, {1, taken}, {2, taken}}, {3, 4, 5, 6, 7, 2, 1}},
        {{{1, unmet}, {2, unmet}, {3, unmet}, {4, unmet}, {5, unmet}, {6, unmet}}, {7, 1, 2, 3, 4, 5, 6}},
        // A claimed row is claimed whatever its state says of the condition.
        {{{4, taken}, {5, met}, {6, none}}, {1, 2, 3, 5, 6, 7, 4}},
    };
    std::vector<SevenNewRow> rows;
    for (int subId = 1; subId <= 6; ++subId) rows.push_back({subId, Kind::task});
    rows.push_back({7, Kind::choice});
    for (const Case& c : cases) {
        EXPECT_EQ(ids(orderSevenNewRows(rows, marksOf(c.marks))), c.expected);
    }
}

TEST(SevenDayNew, OnlyATaskTheServerCountsAndHasNotMetHoldsTheDayBackAndAnOpenedChestFillsIt) {
    struct Case {
        std::vector<std::pair<int, Mark>> marks;
        bool withChoice;
        int done, all, percent;
    };
    using enum Mark;
    // The percentage is cut, not rounded: 5 of 6 is 83.3 and gives 83, 4 of 6 is 66.7 and gives
    // 66, 1 of 7 is 14.3 and gives 14. A row without a state counts as done, which is why the
    // first case is whole.
    const std::vector<Case> cases{
        {{}, false, 6, 6, 100},
        {{{1, unmet}}, false, 5, 6, 83},
        {{{1, unmet}, {2, unmet}, {3, met}, {4, taken}}, false, 4, 6, 66},
        // On the last day the login reward counts whether taken or not.
        {{{1, unmet}, {2, unmet}, {3, unmet}, {4, unmet}, {5, unmet}, {6, unmet}}, true, 1, 7, 14},
        {{{1, met}, {2, met}, {3, met}, {4, met}, {5, met}, {6, met}}, true, 7, 7, 100},
        // The day's chest opened: the day is whole whatever its tasks say.
        {{{1, unmet}, {2, unmet}, {100, taken}}, false, 6, 6, 100},
    };
    for (const Case& c : cases) {
        std::vector<int> listed{1, 2, 3, 4, 5, 6};
        std::vector<SevenNewRow> rows;
        for (const int subId : listed) rows.push_back({subId, Kind::task});
        // The login reward has to be in both the listed ids and the rows; it raises the total from
        // 6 to 7.
        if (c.withChoice) {
            listed.push_back(7);
            rows.push_back({7, Kind::choice});
        }
        // The last argument is the id of the day's chest. Only the final case marks 100 as taken;
        // in the others it has no state and the tasks decide.
        const SevenNewCount count = sevenNewCount(listed, rows, marksOf(c.marks), 100);
        EXPECT_EQ(count.done, c.done);
        EXPECT_EQ(count.all, c.all);
        EXPECT_EQ(count.percent, c.percent);
    }
    // With nothing listed the total is zero, and the percentage must come out as 0 instead of a
    // division by zero.
    EXPECT_EQ(sevenNewCount({}, {}, {}, std::nullopt).percent, 0);
}

TEST(SevenDayNew, ChestsOpenOneAfterAnotherWhenTheDayIsWholeAndTheBarRunsBetweenTheirMarks) {
    SevenNewProgress progress;
    progress.today = 3;
    // Two chests are opened, so the third is the next in turn: claimable with a whole day, closed
    // with half of one. The fourth stays closed even when the day is whole.
    progress.opened = 2;
    progress.marks = marksOf({{1001, Mark::taken}, {1002, Mark::taken}});
    const SevenNewCount whole{6, 6, 100};
    const SevenNewCount part{3, 6, 50};
    EXPECT_EQ(sevenNewChest(1, 1001, progress, whole), SevenNewChest::opened);
    EXPECT_EQ(sevenNewChest(3, 1003, progress, whole), SevenNewChest::claimable);
    EXPECT_EQ(sevenNewChest(3, 1003, progress, part), SevenNewChest::closed);
    EXPECT_EQ(sevenNewChest(4, 1004, progress, whole), SevenNewChest::closed);
    // Chest 7 has no taken mark here, so a count of seven alone does not make it read as opened,
    // and it is no longer the next in turn either.
    progress.opened = 7;
    EXPECT_EQ(sevenNewChest(7, 1007, progress, whole), SevenNewChest::closed);

    struct Bar {
        int opened, percent;
        double expected;
    };
    // With none opened the bar runs from 0 to the first mark at 13, so half a day gives 6.5. With
    // two opened, half a day gives 33.5, midway between the second and third marks. From the
    // seventh mark on it stays at 95, whatever the percentage or a count beyond seven.
    for (const Bar& bar : std::vector<Bar>{{0, 0, 0},
                                           {0, 100, 13},
                                           {0, 50, 6.5},
                                           {2, 50, 33.5},
                                           {3, 33, 44.62},
                                           {6, 100, 95},
                                           {7, 0, 95},
                                           {7, 100, 95},
                                           {9, 50, 95}}) {
        EXPECT_DOUBLE_EQ(sevenNewBar(bar.opened, bar.percent), bar.expected) << bar.opened << " " << bar.percent;
    }
    EXPECT_THAT(
        (std::vector<int>{sevenNewChestLook(1), sevenNewChestLook(2), sevenNewChestLook(3), sevenNewChestLook(4),
                          sevenNewChestLook(5), sevenNewChestLook(6), sevenNewChestLook(7)}),
        testing::ElementsAre(1, 1, 2, 2, 3, 3, 4));
}

TEST(SevenDayNew, TheDayIsTheServersUpToTheSeventhAndOnlyTodayCanBeChosen) {
    // Keeps two cases apart: no activity state at all, passed as a null pointer, and a state whose
    // extra data is empty. The first gives day 7, the second day 1.
    const auto dayOf = [](std::optional<std::vector<std::int64_t>> extra) {
        if (!extra) return SevenNewProgress::of(nullptr);
        M_Activity::ActivityState state{.actId = kSevenDayNew, .extraData = *extra};
        return SevenNewProgress::of(&state);
    };
    EXPECT_EQ(dayOf(std::nullopt).today, 7);
    EXPECT_EQ(dayOf(std::nullopt).opened, 0);
    EXPECT_EQ(dayOf(std::vector<std::int64_t>{}).today, 1);
    // The first value is the day, capped so that 9 becomes 7, and the second the number of opened
    // chests, which is 0 when absent.
    EXPECT_EQ(dayOf(std::vector<std::int64_t>{9, 7}).today, 7);
    EXPECT_EQ(dayOf(std::vector<std::int64_t>{9, 7}).opened, 7);
    EXPECT_EQ(dayOf(std::vector<std::int64_t>{3}).opened, 0);
    // The chosen day comes first and today second: a later day and an earlier one are refused with
    // different texts.
    EXPECT_EQ(sevenNewDayRefusal(5, 3), "活动暂未开启");
    EXPECT_EQ(sevenNewDayRefusal(2, 3), "该日任务已结束");
    EXPECT_EQ(sevenNewDayRefusal(3, 3), "");
}

}  // namespace
}  // namespace cloudstep
