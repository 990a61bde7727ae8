/*
 * Checks the row order, the start card and the arrows of the god road. Small helpers build
 * configuration rows and wrap them in the view that the rules read; the states are passed in
 * separately and matched to the rows by id.
 */
#include <gmock/gmock.h>

#include "game/activities/limited/god_road.h"

namespace cloudstep {
namespace {

ActivityConfRow rowOf(int subId, std::int64_t type) {
    ActivityConfRow row{.id = subId};
    row.cells["type"] = ActValue(Json(type));
    return row;
}

// Rows are keyed by their id, so a repeated id would keep the last row. The view shares ownership
// of the table, which therefore outlives this function.
ActConfView confOf(const std::vector<ActivityConfRow>& rows) {
    auto table = std::make_shared<ActRows>();
    for (const ActivityConfRow& row : rows) (*table)[row.id] = row;
    return {.data = table};
}

TEST(GodRoad, APagesRowsGoByRankThenByTheirPlaceAndRowsWithoutAStateAreLeftOut) {
    // Tasks 1 to 4, goods 5 and 6.
    const ActConfView conf =
        confOf({rowOf(1, 1), rowOf(2, 1), rowOf(3, 1), rowOf(4, 1), rowOf(5, 2), rowOf(6, 2), rowOf(7, 9)});
    using State = ActivitySubState;
    const State met{.finish = false, .complete = true}, open{.finish = false, .complete = false};
    const State taken{.finish = true, .complete = true}, bought{.finish = true};
    struct Case {
        std::vector<int> listed;
        std::map<int, State> states;
        std::vector<int> expected;
    };
    // The kind of a finished row decides as well: in the third case the claimed task 4 comes
    // before the bought goods 5, though the page lists them the other way round.
    const std::vector<Case> cases{
        // One of each: claimable task, open task, goods to buy, claimed task, goods bought.
        {{6, 4, 5, 2, 1}, {{1, met}, {2, open}, {5, open}, {4, taken}, {6, bought}}, {1, 2, 5, 4, 6}},
        // Equal ranks keep the page's order; a row the server does not know of is not shown.
        {{3, 1, 2, 4}, {{1, met}, {2, met}, {3, met}}, {3, 1, 2}},
        {{7, 5, 4}, {{7, open}, {5, bought}, {4, taken}}, {7, 4, 5}},
        {{}, {{1, met}}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(orderGodRoadRows(c.listed, c.states, conf), c.expected);
}

TEST(GodRoad, TheRoadStartsOnTheLastPageReachedAndItsArrowsStopAtItsEnds) {
    std::vector<ActivityConfRow> rows;
    for (const auto& [subId, level] : {std::pair(1, 10), std::pair(2, 13), std::pair(3, 20)}) {
        ActivityConfRow page = rowOf(subId, 3);
        page.cells["levelLimit"] = ActValue(Json(level));
        rows.push_back(page);
    }
    const ActConfView conf = confOf(rows);
    const std::vector<ActivitySubState> pages{{.subId = 1}, {.subId = 2}, {.subId = 3}};
    // Level 15 has reached the page of 13 but not that of 20, so card 2 opens. Reaching a limit
    // exactly is enough, as 20 shows.
    EXPECT_EQ(godRoadStartCard(pages, conf, 15), 2);
    EXPECT_EQ(godRoadStartCard(pages, conf, 20), 3);
    // Below the first limit, or with no pages, the start is still card 1.
    EXPECT_EQ(godRoadStartCard(pages, conf, 5), 1);
    EXPECT_EQ(godRoadStartCard({}, conf, 5), 1);
    EXPECT_EQ(godRoadArrows(1, 3), (GodRoadArrows{.left = false, .right = true}));
    EXPECT_EQ(godRoadArrows(2, 3), (GodRoadArrows{.left = true, .right = true}));
    EXPECT_EQ(godRoadArrows(3, 3), (GodRoadArrows{.left = true, .right = false}));
    EXPECT_EQ(godRoadArrows(1, 1), GodRoadArrows{});
    // With no cards the current card lies past the count, and both arrows stay off.
    EXPECT_EQ(godRoadArrows(1, 0), GodRoadArrows{});
}

}  // namespace
}  // namespace cloudstep
