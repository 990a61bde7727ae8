// The road of levels of the new-server god road: titles that open at role levels, six to a page, each holding
// tasks, and boxes for the number of titles whose tasks are all done. Free functions over sub-ids and the
// activity's state, so that the page and its tests read the same figures.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/activity/activity_model.h"

namespace cloudstep {

inline constexpr int kNewGodRoad = 10017;
inline constexpr int kRoadTitlesPerPage = 6;

struct RoadTitle {
    int subId = 0;
    std::int64_t level = 0;  // The role level at which it opens.
    std::string name;
    std::vector<int> tasks;  // Sub-ids of its task rows.
};

struct RoadBox {
    int subId = 0;
    std::int64_t need = 0;  // Titles passed.
};

// The role's state of the road's rows, by sub-id; a row without a state is neither complete nor claimed.
struct RoadMarks {
    std::map<int, ActivitySubState> subs;

    static RoadMarks of(const ActivityState* state);
    bool stated(int subId) const { return subs.contains(subId); }
    bool complete(int subId) const;
    bool claimed(int subId) const;
    bool claimable(int subId) const { return complete(subId) && !claimed(subId); }
};

// The titles and boxes of the local table, by sub-id; a row of the wrong shape is logged and left out.
std::vector<RoadTitle> roadTitles(const std::vector<int>& subIds);
std::vector<RoadBox> roadBoxes(const std::vector<int>& subIds);
// The sub-ids of the table's rows of one type, ascending.
std::vector<int> roadRowsOfType(std::int64_t type);

// Titles are counted from 1 throughout.
int passedTitles(const std::vector<RoadTitle>& titles, std::int64_t level, const RoadMarks& marks);
std::optional<int> firstClaimableTitle(const std::vector<RoadTitle>& titles, std::int64_t level,
                                       const RoadMarks& marks);
bool titleHasReward(const RoadTitle& title, std::int64_t level, const RoadMarks& marks);
int currentTitle(const std::vector<RoadTitle>& titles, std::int64_t level);
int roadPageOf(int title);
int lastRoadPage(const std::vector<RoadTitle>& titles, std::int64_t level);
// The titles a page shows: its own up to two past the current one.
std::vector<int> shownTitles(const std::vector<RoadTitle>& titles, int page, int current);

// Where the role's head goes on a page whose items show these levels.
struct HeadPlace {
    enum class Spot { none, item, piece1, piece2, next };
    Spot kind = Spot::none;
    int item = 0;  // The item, or the item the piece leads to.
    bool small = false;
    bool operator==(const HeadPlace&) const = default;
};
HeadPlace headPlace(const std::vector<std::int64_t>& itemLevels, std::int64_t level,
                    std::optional<std::int64_t> nextTitleLevel, bool pageBeforeLast);

// Claimable tasks first, then those not complete, each in their current order; then the claimed ones reversed.
std::vector<int> orderRoadTasks(const std::vector<int>& current, const RoadMarks& marks);

// Boxes, counted from 1.
int claimedBoxes(const std::vector<RoadBox>& boxes, const RoadMarks& marks);
bool boxClaimable(const RoadBox& box, int passed, const RoadMarks& marks);
// The whole percent of the way from the previous box to this one; full when claimable or claimed.
int boxPercent(const std::vector<RoadBox>& boxes, int box, int passed, const RoadMarks& marks);
// The need of the box after the claimed ones, or of the last box when all are claimed.
std::int64_t nextBoxNeed(const std::vector<RoadBox>& boxes, const RoadMarks& marks);
// Whether a reached title holds a complete task not claimed, or a box waits to be claimed.
bool roadHasReward(const std::vector<RoadTitle>& titles, const std::vector<RoadBox>& boxes, std::int64_t level,
                   const RoadMarks& marks);

// Boxes 1 and 2 look alike, then 3 and 4, then 5, then 6 and after.
int boxLook(int box);

}  // namespace cloudstep
