/*
 * Keeps the day's message and answers questions about it. The task list is a working copy taken
 * out of the message: pushes and claims change the copy, which is kept sorted for the windows.
 * Camps, tasks and rewards are looked up in the config tables at the time of asking, with an empty
 * result when a row is missing. Changes from the server end by firing EVENT_LUNDAO_UPDATA, after
 * the fields are set, so listeners read the new state.
 */
#include "game/challenges/lundao/lundao_model.h"

#include <algorithm>

#include "game/base/task_config.h"
#include "game/challenges/lundao/lundao_config.h"
#include "pb/goods.h"
#include "runtime/log.h"

namespace cloudstep {

void LunDaoModel::setData(const M_TXLD::DayData& data) {
    _data = data;
    _received = true;
    // Camp and tasks are cleared first, so a day that comes without them does not keep those of
    // the day before.
    _camp.reset();
    if (data.roleCamps.has()) _camp = static_cast<int>(*data.roleCamps);
    _tasks.reset();
    if (data.TaskList.has()) takeTasks(*data.TaskList);
    EVENT_LUNDAO_UPDATA.fire();
}

// The reply brings the new share, reward and possibly tasks; a reply without a task list leaves
// the present one.
void LunDaoModel::setJoincamps(const M_TXLD::JoinReply& reply, int camp) {
    _data.leftRatio = reply.leftRatio;
    _data.taskReward = reply.taskReward;
    if (reply.TaskList.has()) takeTasks(*reply.TaskList);
    _camp = camp;
    _data.roleCamps = camp;
    EVENT_LUNDAO_UPDATA.fire();
}

GoodsAmounts LunDaoModel::setOnReqTaskRewards(std::int64_t taskId) {
    if (!_tasks) return {};
    const auto task = std::ranges::find_if(*_tasks, [taskId](const LunDaoTask& t) { return t.taskId() == taskId; });
    if (task == _tasks->end()) return {};
    task->record.finish = true;
    const TaskConditionRow* condition = config<TaskConditionRow>().find(task->condId());
    // The reward is copied before sortTasks runs, because sorting moves the elements and `task`
    // may then point at another one.
    GoodsAmounts rewards = condition ? condition->reward : GoodsAmounts{};
    sortTasks();
    EVENT_LUNDAO_UPDATA.fire();
    return rewards;
}

// Only the progress fields are taken over. The sort keys, condition and task id, stay as they
// were, so no new sorting is needed.
void LunDaoModel::setOnSynData(const M_TXLD::Tasks& push) {
    for (const M_TXLD::Task& record : push.list.orElse({})) {
        if (!_tasks) break;
        const std::int64_t id = record.taskId.orElse(0);
        const auto task = std::ranges::find_if(*_tasks, [id](const LunDaoTask& t) { return t.taskId() == id; });
        if (task == _tasks->end()) {
            logw("debate task {} is not among today's", id);
            continue;
        }
        task->record.complete = record.complete;
        task->record.finish = record.finish;
        task->record.progress = record.progress;
    }
    EVENT_LUNDAO_UPDATA.fire();
}

void LunDaoModel::setOnReqLastDayReward() {
    _data.lastDayData.edit().finish = true;
    EVENT_LUNDAO_UPDATA.fire();
}

// Searches by condition, which is not the table's key, so it walks the rows and takes the first
// match.
std::optional<int> LunDaoModel::getTaskType(int condId) {
    for (const LdTaskRow& row : config<LdTaskRow>()) {
        if (row.condId == condId) return row.type;
    }
    return std::nullopt;
}

bool LunDaoModel::isGetReward(std::int64_t taskId) const {
    if (!_tasks) return false;
    return std::ranges::any_of(
        *_tasks, [taskId](const LunDaoTask& t) { return t.taskId() == taskId && t.complete() && t.finish(); });
}

int LunDaoModel::getLeftRatio() const {
    const std::int64_t ratio = std::clamp<std::int64_t>(_data.leftRatio.orElse(0), 0, 10000);
    // Adding 99 before the division rounds up: 5001 gives 5100 / 100 = 51, 1 gives 1, and 10000
    // still gives 100. The clamp keeps the result within 0 to 100.
    return static_cast<int>((ratio + 99) / 100);
}

// Gives the first id whose row is of the main kind; ids without a row are passed over.
std::optional<std::int64_t> LunDaoModel::mainTaskOf(const std::vector<std::int64_t>& ids) {
    for (const std::int64_t id : ids) {
        const LdTaskRow* row = config<LdTaskRow>().find(static_cast<int>(id));
        if (row && row->type == LdTaskRow::kMainTask) return id;
    }
    return std::nullopt;
}

// The result holds one reward at most. A missing id, task row, condition or reward gives an empty
// list, which callers take as nothing to show.
GoodsAmounts LunDaoModel::getShowReward(std::optional<std::int64_t> taskId) {
    if (!taskId) return {};
    const LdTaskRow* task = config<LdTaskRow>().find(static_cast<int>(*taskId));
    if (!task || task->condId == 0) return {};
    const TaskConditionRow* condition = config<TaskConditionRow>().find(task->condId);
    if (!condition || condition->reward.empty()) return {};
    return {condition->reward.front()};
}

const LdImageRow* LunDaoModel::image() const {
    if (!_data.imageId.has()) return nullptr;
    const LdImageRow* row = config<LdImageRow>().find(static_cast<int>(*_data.imageId));
    if (!row) logw("the debate's picture {} has no row", *_data.imageId);
    return row;
}

std::optional<GoodsId> LunDaoModel::getLDisciple() const {
    const LdImageRow* row = image();
    return row ? std::optional(row->LDisciple) : std::nullopt;
}

std::optional<GoodsId> LunDaoModel::getRDisciple() const {
    const LdImageRow* row = image();
    return row ? std::optional(row->RDisple) : std::nullopt;
}

std::string LunDaoModel::getLdesc() const {
    const LdImageRow* row = image();
    return row ? row->Ldesc : std::string();
}

std::string LunDaoModel::getRdesc() const {
    const LdImageRow* row = image();
    return row ? row->Rdesc : std::string();
}

std::optional<GoodsAmount> LunDaoModel::amountOf(const Field<Goods>& goods) {
    // A default goods id counts as no reward, just like an absent one; a missing count becomes 0.
    if (!goods.has() || goods->goodsId.orElse(GoodsId{}) == GoodsId{}) return std::nullopt;
    return GoodsAmount{*goods->goodsId, goods->count.orElse(0)};
}

std::optional<GoodsAmount> LunDaoModel::getYesReward() const {
    return amountOf(_data.lastDayData->taskReward);
}

std::optional<GoodsAmount> LunDaoModel::getWinReward() const {
    return amountOf(_data.lastDayData->winReward);
}

bool LunDaoModel::getLastComplete() const {
    return _data.lastDayData->complete.orElse(false);
}

bool LunDaoModel::getLastIsWinner() const {
    return _data.lastDayData->isWinner.orElse(false);
}

bool LunDaoModel::isGetYesReward() const {
    return _data.lastDayData->finish.orElse(false);
}

void LunDaoModel::takeTasks(const std::vector<M_TXLD::Task>& records) {
    std::vector<LunDaoTask> tasks;
    tasks.reserve(records.size());
    for (const M_TXLD::Task& record : records) tasks.push_back({.record = record});
    _tasks = std::move(tasks);
    sortTasks();
}

// The camp's main task comes after the others; ties go by task id.
void LunDaoModel::sortTasks() {
    if (!_tasks) return;
    for (LunDaoTask& task : *_tasks) {
        // Worked out anew on each sort from the task table. With main task 5 and others 9 and 7,
        // the order becomes 7, 9, 5.
        task.sort = getTaskType(task.condId()) == LdTaskRow::kMainTask ? 2 : 1;
    }
    std::ranges::stable_sort(*_tasks, [](const LunDaoTask& a, const LunDaoTask& b) {
        return a.sort != b.sort ? a.sort < b.sort : a.taskId() < b.taskId();
    });
}

}  // namespace cloudstep
