/*
 * Checks the sea activity: which tabs each day shows, who qualifies for a ranking, which figure a
 * player sees as their own, and what the tables of its two editions hold. The first test works on
 * states and rank rows built by hand, the second on the local tables.
 */
#include <gmock/gmock.h>

#include "game/activities/sea/sea_rules.h"
#include "runtime/server_time.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

M_Rank::RankRow clues(std::int64_t count) {
    return {.sortKey = count};
}

std::vector<int> types(const std::vector<SeaTab>& tabs) {
    std::vector<int> out;
    for (const SeaTab& tab : tabs) out.push_back(tab.type);
    return out;
}

TEST(SeaRules, TheTabsOfEachDayAndWhoIsAboveTheLine) {
    EXPECT_THAT(types(seaWindowTabs(1)), testing::ElementsAre(1, 3));
    EXPECT_THAT(types(seaWindowTabs(2)), testing::ElementsAre(2, 1, 3));
    EXPECT_THAT(types(seaWindowTabs(3)), testing::ElementsAre(3, 2, 1));
    EXPECT_THAT(types(seaRankTabs(3)), testing::ElementsAre(2, 1, 3));
    EXPECT_EQ(seaRankTabs(3)[0].label, "昨天");
    // The fifth day is told as the third.
    const ActivityState fifth{.actId = kSea, .extraData = {5, 0, 0, 900, 1200}};
    EXPECT_EQ(seaDay(&fifth), 3);
    EXPECT_EQ(seaDay(nullptr), 1);
    EXPECT_EQ(seaClues(&fifth), 900);

    // A count has to be above the line: 30000 itself does not qualify, which leaves only 30001.
    EXPECT_EQ(seaQualifying({clues(30001), clues(30000), clues(29999)}, 30000), 1u);
    EXPECT_EQ(seaQualifying({}, 30000), 0u);

    const std::vector<M_Rank::RankRow> rows{clues(50000), clues(40000), clues(31000)};
    EXPECT_EQ(seaOwnFigure(3, 2, &fifth, rows, 1), "0");
    EXPECT_EQ(seaOwnFigure(3, 3, &fifth, rows, 1), "1200");
    // Ranks count from 1, so rank 2 reads the second row. A rank past the rows, or none, gives
    // "0".
    EXPECT_EQ(seaOwnFigure(1, 3, &fifth, rows, 2), "40000");
    EXPECT_EQ(seaOwnFigure(1, 3, &fifth, rows, 9), "0");
    EXPECT_EQ(seaOwnFigure(2, 2, &fifth, rows, std::nullopt), "0");
    EXPECT_EQ(countdownText(3 * kSecondsPerDay + 61), "72:01:01");
    EXPECT_EQ(countdownText(-5), "00:00:00");
}

TEST(SeaRules, TheTablesGiveRanksBandsThresholdsAndClueRewardsInTheirOrder) {
    Services services;
    // Both editions share their thresholds and bands; the first reward and the first clue source,
    // checked after the loop, tell them apart.
    for (const int actId : {kSea, kSeaTwo}) {
        const SeaRows rows = readSeaRows(actId);
        EXPECT_EQ(rows.threshold(1), 30000);
        EXPECT_EQ(rows.threshold(3), 100000);
        EXPECT_EQ(rows.threshold(7), 1);
        ASSERT_EQ(rows.rankList.at(1).size(), 12u);
        // A band fills each of its ranks; past the last band there is none.
        EXPECT_EQ(rows.rankMap.at(1).at(15)->text("desc"), "11~20");
        EXPECT_EQ(rows.rankMap.at(1).at(50)->text("desc"), "21~50");
        EXPECT_FALSE(rows.rankMap.at(1).contains(60));
        EXPECT_FALSE(rows.clueRows.empty());
    }
    EXPECT_EQ(readSeaRows(kSea).rankMap.at(1).at(1)->number("reward1"), 121005);
    EXPECT_EQ(readSeaRows(kSeaTwo).rankMap.at(1).at(1)->number("reward1"), 121009);
    EXPECT_EQ(seaClueSources(kSea).front()->clue, 300);
    EXPECT_EQ(seaClueSources(kSeaTwo).front()->clue, 400);

    const SeaRows rows = readSeaRows(kSea);
    ActivityState state{.actId = kSea};
    state.subList.edit()[rows.clueRows.front()->id] = {.subId = rows.clueRows.front()->id, .finish = true};
    const auto ordered = seaClueOrder(rows.clueRows, &state);
    // Only the first row is taken. It goes to the back and the second row moves up to the front.
    EXPECT_EQ(ordered.back(), rows.clueRows.front());
    EXPECT_EQ(ordered.front(), rows.clueRows[1]);
}

}  // namespace
}  // namespace cloudstep
