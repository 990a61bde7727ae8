// The new-server celebration's seven days: each day a list of tasks (the last day also a login reward with a choice
// of disciples), and seven chests that open one after another as whole days are done. Free functions over sub-ids
// and the activity's state, so that the page, the red-dot rule and their tests read the same figures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/limited/god_road_new.h"

namespace cloudstep {

inline constexpr int kSevenDayNew = 20028;
inline constexpr int kSevenNewDays = 7;

// The role's place in the seven days.
struct SevenNewProgress {
    int today = kSevenNewDays;  // The current day, 1 to 7; the last day while the role has no state.
    int opened = 0;             // Chests before the one that may be opened next.
    RoadMarks marks;

    static SevenNewProgress of(const ActivityState* state);
};

// A row of a day's list: a task, or the login reward with its choice of disciples.
struct SevenNewRow {
    enum class Kind { task, choice };
    int subId = 0;
    Kind kind = Kind::task;
};

// The rows of a day's list in the table's order; one the table lacks is logged and left out.
std::vector<SevenNewRow> sevenNewDayRows(int daySubId);
// The sub-ids a day row lists, in its order.
std::vector<int> sevenNewDayList(int daySubId);

bool sevenNewClaimed(const SevenNewRow& row, const RoadMarks& marks);
// Rows without a state and claimable ones first, then the unmet ones, each in list order; the claimed last, the one
// listed last first.
std::vector<SevenNewRow> orderSevenNewRows(const std::vector<SevenNewRow>& rows, const RoadMarks& marks);

// How far today's list is done: `done` of `all` rows, and its whole percent.
struct SevenNewCount {
    int done = 0;
    int all = 0;
    int percent = 0;
    bool whole() const { return done == all; }
};
// `listed` is the day's list of sub-ids; `rows` those of them the table has. An opened chest of the day counts it
// whole.
SevenNewCount sevenNewCount(const std::vector<int>& listed, const std::vector<SevenNewRow>& rows,
                            const RoadMarks& marks, std::optional<int> dayChest);

// Chests are counted from 1; `chest` is that chest's sub-id.
enum class SevenNewChest { closed, claimable, opened };
SevenNewChest sevenNewChest(int index, int chest, const SevenNewProgress& progress, const SevenNewCount& today);
// The bar's percent under the chests.
double sevenNewBar(int opened, int percent);
// Chests 1 and 2 have the first look, then two by two; the seventh the last.
int sevenNewChestLook(int index);

// "活动暂未开启" for a day to come, "该日任务已结束" for one past, nothing for today.
std::string sevenNewDayRefusal(int day, int today);

}  // namespace cloudstep
