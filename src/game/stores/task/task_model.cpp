/*
 * Keeps two views of the server's tasks: _tasks maps each type's ids to records for lookups and
 * sorted copies, and _lists holds the reply as the server ordered it, with its daily and salary
 * data. A full reply or a change writes to both views, but a deletion or a silent replacement
 * touches _tasks alone. A change joins a list only once that type has one. Pointers handed out
 * lead into these maps, so they do not outlive the removal of their entry.
 */
#include "game/stores/task/task_model.h"

#include <algorithm>
#include <tuple>

namespace cloudstep {
namespace {

// A new task goes right after the one before it in its chain.
void placeInList(std::vector<TaskRecord>& list, const TaskRecord& task) {
    const auto withId = [&list](std::int64_t id) {
        return std::ranges::find_if(list, [id](const TaskRecord& listed) { return listed.taskId == id; });
    };
    if (const auto same = withId(task.taskId); same != list.end()) {
        *same = task;
    } else if (const auto previous = withId(task.taskId - 1); previous != list.end()) {
        // The chain is read from the ids: 12 goes between 11 and 30 in a list of 11, 30, while 50
        // would go to the end.
        list.insert(previous + 1, task);
    } else {
        list.push_back(task);
    }
}

}  // namespace

TaskModel::TaskModel() = default;
TaskModel::~TaskModel() = default;

void TaskModel::setTaskList(TaskType type, const M_Task::TaskList& reply) {
    _lists[type] = reply;
    auto& tasks = _tasks[type];
    // Tasks known before and absent from the reply stay in the map, since nothing is cleared here.
    for (const TaskRecord& task : reply.list) tasks[task.taskId] = task;
}

void TaskModel::mergeTasks(const M_Task::TaskList& change) {
    const TaskType type = change.category;
    auto& tasks = _tasks[type];
    for (const TaskRecord& task : change.list) tasks[task.taskId] = task;

    if (const auto found = _lists.find(type); found != _lists.end()) {
        M_Task::TaskList& listed = found->second;
        // Clearing must come before the placing below, or the new tasks would go too. The map
        // keeps the old ones.
        if (type == TaskType::DMFL && change.salaryData.has()) listed.list.clear();
        for (const TaskRecord& task : change.list) placeInList(listed.list, task);
        if (change.dailyData.has()) listed.dailyData = change.dailyData;
    }
    EVENT_DAILY_TASK_REDDOT.fire();
}

void TaskModel::deleteTasks(const M_Task::TaskList& gone) {
    // The road keeps its tasks itself, so it hears of their removal though none of them came here.
    if (gone.category == TaskType::CHENGXIAN && !gone.list.empty()) EVENT_CHENGXIAN_REMOVED.fire(gone.list);
    const auto tasks = _tasks.find(gone.category);
    if (tasks == _tasks.end()) return;
    for (const TaskRecord& task : gone.list) tasks->second.erase(task.taskId);
    EVENT_DAILY_TASK_REDDOT.fire();
}

void TaskModel::updateDailyData(const M_Task::DailyData& daily) {
    // Creates the entry when there is none, so getTsDataGroup() then returns an empty list with
    // this data instead of null.
    _lists[TaskType::MRRW].dailyData = daily;
    EVENT_DAILY_TASK.fire(TaskType::MRRW);
}

void TaskModel::updateSalaryData(const M_Task::SalaryData& salary) {
    _lists[TaskType::DMFL].salaryData = salary;
    EVENT_SALARY_DATA.fire();
}

const M_Task::TaskList* TaskModel::getTsDataGroup(TaskType type) const {
    const auto found = _lists.find(type);
    return found == _lists.end() ? nullptr : &found->second;
}

const TaskRecord* TaskModel::getTaskData(std::int64_t taskId, std::optional<TaskType> type) const {
    // A type without an entry in the map does not narrow the search: all types are searched then.
    const bool onlyThatType = type && _tasks.contains(*type);
    for (const auto& [listedType, tasks] : _tasks) {
        if (onlyThatType && listedType != *type) continue;
        if (const auto found = tasks.find(taskId); found != tasks.end()) return &found->second;
    }
    return nullptr;
}

bool TaskModel::isComplete(std::int64_t taskId) const {
    const TaskRecord* task = getTaskData(taskId);
    return task && task->complete;
}

bool TaskModel::isFinish(std::int64_t taskId) const {
    const TaskRecord* task = getTaskData(taskId);
    return task && task->finish;
}

bool TaskModel::isXinFaComplete(std::int64_t taskId) const {
    const TaskRecord* task = getTaskData(taskId);
    return !task || task->complete;
}

std::vector<TaskRecord> TaskModel::tasksOf(TaskType type) const {
    std::vector<TaskRecord> list;
    if (const auto tasks = _tasks.find(type); tasks != _tasks.end()) {
        for (const auto& [id, task] : tasks->second) list.push_back(task);
    }
    return list;
}

std::vector<TaskRecord> TaskModel::getSortTaskListByType(TaskType type) const {
    std::vector<TaskRecord> list = tasksOf(type);
    // False sorts before true, hence the negations. With 3 claimed, 7 and 9 claimable and 8 open,
    // the order is 3, 9, 7, 8.
    std::ranges::sort(list, {},
                      [](const TaskRecord& task) { return std::tuple(!task.finish, !task.complete, -task.taskId); });
    return list;
}

std::vector<TaskRecord> TaskModel::getTaskLsByType(TaskType type) const {
    std::vector<TaskRecord> list = tasksOf(type);
    std::ranges::sort(list, {}, [](const TaskRecord& task) {
        const bool claimable = task.complete && !task.finish;
        // The same four tasks come out as 7, 9, 8, 3 here. A claimed task counts as not claimable.
        return std::tuple(*task.finish, !claimable, *task.taskId);
    });
    return list;
}

const TaskConditionRow& TaskModel::getTaskCondition(std::int64_t taskId) {
    return config<TaskConditionRow>().at(config<TaskRow>().at(taskId).condId);
}

}  // namespace cloudstep
