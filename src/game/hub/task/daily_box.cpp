/*
 * Works out the state of the day's boxes from the points and claimed box ids that TaskModel holds
 * for the MRRW group. Nothing is kept here: each call reads the model again, so an answer is only
 * as fresh as the last sync. The box state in turn picks the picture and feeds hasDailyRewards().
 */
#include "game/hub/task/daily_box.h"

#include <algorithm>

#include "game/stores/task/task_model.h"

namespace cloudstep {
namespace {

// Before the daily group has arrived a blank record stands in, so callers need no null check.
M_Task::DailyData dailyData() {
    const M_Task::TaskList* daily = model<TaskModel>().getTsDataGroup(TaskType::MRRW);
    return daily ? *daily->dailyData : M_Task::DailyData{};
}

}  // namespace

const DailyBoxRow& dailyBox(int number) {
    return config<DailyBoxRow>().at(1000 + number);
}

std::int64_t dailyPoints() {
    return dailyData().dailyPoint;
}

bool isDailyBoxClaimed(const DailyBoxRow& box) {
    const M_Task::DailyData daily = dailyData();
    return std::count(daily.gotReward.begin(), daily.gotReward.end(), box.id) > 0;
}

DailyBoxState dailyBoxState(const DailyBoxRow& box) {
    if (dailyPoints() < box.needPoint) return DailyBoxState::closed;
    return isDailyBoxClaimed(box) ? DailyBoxState::opened : DailyBoxState::claimable;
}

// With four boxes, number 2 starts at 3 * (4 - 2) + 1 = 7, so closed is 0007, opened 0008 and
// claimable 0009.
std::string dailyBoxImage(int number, DailyBoxState state) {
    // Three images a box, from the last box to the first: closed, opened, claimable.
    int image = 3 * (kDailyBoxes - number) + 1;
    if (state != DailyBoxState::closed) image += state == DailyBoxState::opened ? 1 : 2;
    return fmt::format("res/csbimages/common/treasure/baoxiang_{:04}.png", image);
}

bool hasDailyRewards() {
    for (int number = 1; number <= kDailyBoxes; ++number) {
        if (dailyBoxState(dailyBox(number)) == DailyBoxState::claimable) return true;
    }
    // Only the first task is tested, so this relies on the order in which the model lists them.
    const std::vector<TaskRecord> tasks = model<TaskModel>().getTaskLsByType(TaskType::MRRW);
    return !tasks.empty() && tasks.front().complete && !tasks.front().finish;
}

}  // namespace cloudstep
