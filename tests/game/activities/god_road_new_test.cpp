/*
 * Checks the newer road, where titles are reached by level and laid out in pages of six. The
 * role's level first gives the current title; from that follow the last page, the titles shown and
 * the spot of the head on the road. Claims and progress come from RoadMarks, the states of tasks
 * and boxes keyed by id. Titles and pages are numbered from 1 while the vectors start at 0, hence
 * the `- 1` at each lookup.
 */
#include <gmock/gmock.h>

#include "game/activities/limited/god_road_new.h"

namespace cloudstep {
namespace {

using Spot = HeadPlace::Spot;

// The road's first fourteen levels; each title holds one task, numbered 100 + its index.
std::vector<RoadTitle> road() {
    // The gaps matter to the tests below: 24 to 26 leaves one level between two pages, 32 to 33
    // leaves none.
    const std::vector<std::int64_t> levels{10, 13, 15, 20, 23, 24, 26, 28, 30, 32, 33, 34, 37, 38, 40, 45, 50, 55, 63};
    std::vector<RoadTitle> titles;
    for (int index = 1; index <= std::ssize(levels); ++index)
        titles.push_back(
            {.subId = index, .level = levels[static_cast<std::size_t>(index - 1)], .tasks = {100 + index}});
    return titles;
}

// Each pair is (complete, claimed). An id left out of the map has no state, which is not the same
// as a state with both marks false.
RoadMarks marks(const std::map<int, std::pair<bool, bool>>& completeClaimed) {
    RoadMarks out;
    for (const auto& [subId, state] : completeClaimed)
        out.subs[subId] = {.subId = subId, .finish = state.second, .complete = state.first};
    return out;
}

std::vector<std::int64_t> levelsShown(const std::vector<RoadTitle>& titles, int page, int current) {
    std::vector<std::int64_t> levels;
    for (const int index : shownTitles(titles, page, current)) levels.push_back(titles[index - 1].level);
    return levels;
}

TEST(NewGodRoad, PagesAndTitlesFollowTheRoleLevel) {
    const std::vector<RoadTitle> titles = road();
    struct Case {
        std::int64_t level;
        int current, lastPage;
        int page;
        std::vector<int> shown;
    };
    // A page shows its titles up to two beyond the current one. At level 24 the current title is
    // 6, so page 2 opens with 7 and 8 alone; at 37 it is 13, so page 3 stops at 15. At 80 the road
    // itself ends at 19.
    const std::vector<Case> cases{
        {37, 13, 3, 3, {13, 14, 15}}, {24, 6, 2, 1, {1, 2, 3, 4, 5, 6}}, {24, 6, 2, 2, {7, 8}}, {5, 1, 1, 1, {1, 2, 3}},
        {80, 19, 4, 4, {19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(currentTitle(titles, c.level), c.current);
        EXPECT_EQ(lastRoadPage(titles, c.level), c.lastPage);
        EXPECT_EQ(shownTitles(titles, c.page, c.current), c.shown);
    }
    EXPECT_EQ(roadPageOf(13), 3);
    EXPECT_EQ(roadPageOf(6), 1);
    EXPECT_EQ(roadPageOf(7), 2);
}

TEST(NewGodRoad, TheHeadSitsOnItsLevelOrOnTheRoadBetween) {
    const std::vector<RoadTitle> titles = road();
    struct Case {
        std::int64_t level;
        int page;
        HeadPlace place;
    };
    // Between two titles the number names the one ahead: 14 lies between 13 and 15 and gives 3,
    // the place of 15. Places count within the page, so 37, the thirteenth title, is item 1 of
    // page 3.
    const std::vector<Case> cases{
        {24, 1, {Spot::item, 6, false}},
        {25, 1, {Spot::next, 0, true}},
        {14, 1, {Spot::piece1, 3, true}},
        {22, 1, {Spot::piece2, 5, true}},
        {5, 1, {}},
        {37, 3, {Spot::item, 1, false}},
        // Levels one apart: the head sits just before the item.
        {33, 2, {Spot::item, 5, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const int current = currentTitle(titles, c.level);
        const int last = lastRoadPage(titles, c.level);
        const int next = c.page * kRoadTitlesPerPage + 1;
        // The third argument is the level of the next page's first title, 26 for page 1. Cases
        // must stay on pages 1 to 3, since page 4 would look up title 25 of nineteen.
        EXPECT_EQ(headPlace(levelsShown(titles, c.page, current), c.level, titles[next - 1].level, c.page == last - 1),
                  c.place);
    }
    // Past the last title shown, short of the page's end: on that title.
    EXPECT_EQ(headPlace({13, 15}, 16, std::nullopt, false), (HeadPlace{Spot::item, 2, false}));
    // Past the page's last item with no page after it: nowhere.
    EXPECT_EQ(headPlace({10, 13, 15, 20, 23, 24}, 25, 26, false), HeadPlace{});
}

TEST(NewGodRoad, TitlesPassAndClaimsComeFromTheTasksOfReachedTitles) {
    const std::vector<RoadTitle> titles = road();
    // Titles 1 and 2 complete (2 already claimed), title 3 open, title 9 complete but out of reach at level 15.
    const RoadMarks state =
        marks({{101, {true, false}}, {102, {true, true}}, {103, {false, false}}, {109, {true, false}}});
    // A title passes by its tasks being complete, claimed or not, so 1 and 2 both count. Title 9
    // needs level 30 and adds nothing at 15.
    EXPECT_EQ(passedTitles(titles, 15, state), 2);
    EXPECT_EQ(firstClaimableTitle(titles, 15, state), 1);
    EXPECT_FALSE(titleHasReward(titles[8], 15, state));
    EXPECT_TRUE(titleHasReward(titles[8], 30, state));
    EXPECT_EQ(firstClaimableTitle(titles, 15, marks({{102, {true, true}}})), std::nullopt);
    // A title whose tasks lack any state is not passed.
    EXPECT_EQ(passedTitles(titles, 80, {}), 0);
}

TEST(NewGodRoad, TasksListClaimableThenOpenThenClaimedReversed) {
    const RoadMarks allClaimed = marks({{1, {true, true}}, {2, {true, true}}, {3, {true, true}}});
    const std::vector<int> once = orderRoadTasks({1, 2, 3}, allClaimed);
    // Claimed tasks come out in reverse of the order they went in, so ordering a result again
    // turns it back.
    EXPECT_EQ(once, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(orderRoadTasks(once, allClaimed), (std::vector<int>{1, 2, 3}));
    const RoadMarks mixed = marks({{1, {true, true}}, {2, {false, false}}, {3, {true, false}}, {5, {true, true}}});
    // Task 4 has no state and ranks as open, keeping its place behind 2. The claimed 1 and 5 come
    // last, reversed.
    EXPECT_EQ(orderRoadTasks({1, 2, 3, 4, 5}, mixed), (std::vector<int>{3, 2, 4, 5, 1}));
}

TEST(NewGodRoad, BoxesFillFromThePreviousBoxAndOpenOncePassed) {
    const std::vector<RoadBox> boxes{{1001, 3}, {1002, 6}, {1003, 9}};
    const RoadMarks firstTaken = marks({{1001, {true, true}}});
    EXPECT_EQ(claimedBoxes(boxes, firstTaken), 1);
    EXPECT_EQ(boxPercent(boxes, 1, 4, firstTaken), 100);
    // Progress is measured from the previous box's need: (4 - 3) / (6 - 3) is 33 percent, rounded
    // down. Box 3 starts at 6, so 4 is held at 0.
    EXPECT_EQ(boxPercent(boxes, 2, 4, firstTaken), 33);
    EXPECT_EQ(boxPercent(boxes, 3, 4, firstTaken), 0);
    EXPECT_EQ(nextBoxNeed(boxes, firstTaken), 6);
    // The need of 3 is met, but the box is already taken.
    EXPECT_FALSE(boxClaimable(boxes[0], 4, firstTaken));
    EXPECT_TRUE(boxClaimable(boxes[1], 6, firstTaken));
    EXPECT_EQ(boxPercent(boxes, 2, 6, firstTaken), 100);
    // All taken: the label names the last box.
    EXPECT_EQ(nextBoxNeed(boxes, marks({{1001, {}}, {1002, {}}, {1003, {}}})), 9);
    // Two boxes of one need do not divide by nothing.
    EXPECT_EQ(boxPercent({{1, 3}, {2, 3}}, 2, 1, {}), 0);
    EXPECT_EQ((std::vector<int>{boxLook(1), boxLook(2), boxLook(3), boxLook(4), boxLook(5), boxLook(6)}),
              (std::vector<int>{1, 1, 2, 2, 3, 4}));
}

}  // namespace
}  // namespace cloudstep
