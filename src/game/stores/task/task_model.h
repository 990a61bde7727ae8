// Every task that the server keeps for the role, by type, for the task screen and each feature with tasks of its own.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/base/task_config.h"
#include "pb/task.h"
#include "runtime/model_base.h"

namespace cloudstep {

using TaskRecord = M_Task::TaskRecord;

// The list or claim that a window asked for was answered. Only a daily claim names its type.
struct TasksAnswered {
    std::string uiName;  // Of the window that asked.
    std::optional<TaskType> taskType;
};

// How a feature below the hub asks for its tasks and claims them; the hub's task controller fills them in. The reply
// comes as EVENT_TASKS_ANSWERED to the window named.
struct TaskRequests {
    std::function<void(TaskType, const std::string& uiName)> reqTaskList = [](TaskType, const std::string&) {};
    std::function<void(const M_Task::RewardRequest&, const std::string& uiName)> reqTaskReward =
        [](const M_Task::RewardRequest&, const std::string&) {};
    // Claims the salary that waits; the reply is stored as the salary data before `onPaid` runs with it.
    std::function<void(Callback<M_Task::SalaryData> onPaid)> reqGetSalary = [](Callback<M_Task::SalaryData>) {};
};

class TaskModel : public ModelBase {
public:
    // Out of line, as each source that reaches the model would otherwise compile the making and unmaking of all its
    // members again.
    TaskModel();
    ~TaskModel();

    using TaskMaps = std::map<TaskType, std::map<std::int64_t, TaskRecord>>;

    // The day's points or claimed boxes changed.
    Event<TaskType> EVENT_DAILY_TASK;
    // Tasks of any type changed or went.
    Event<> EVENT_DAILY_TASK_REDDOT;
    Event<> EVENT_SALARY_DATA;
    // The salary was claimed.
    Event<> EVENT_SALARY_PAID;
    // Tasks of the road to immortality went; it keeps a list of its own.
    Event<std::vector<TaskRecord>> EVENT_CHENGXIAN_REMOVED;
    Event<TasksAnswered> EVENT_TASKS_ANSWERED;

    void setTaskList(TaskType type, const M_Task::TaskList& reply);
    void mergeTasks(const M_Task::TaskList& change);
    // Silently, and not in the type's list.
    void replaceTask(TaskType type, const TaskRecord& task) { _tasks[type][task.taskId] = task; }
    void deleteTasks(const M_Task::TaskList& gone);
    void updateDailyData(const M_Task::DailyData& daily);
    void updateSalaryData(const M_Task::SalaryData& salary);

    // The type's last list in the server's order, with later changes merged in; null before the first.
    const M_Task::TaskList* getTsDataGroup(TaskType type) const;
    const TaskMaps& getTaskLs() const { return _tasks; }
    // Among all types, unless one is given of which tasks are known.
    const TaskRecord* getTaskData(std::int64_t taskId, std::optional<TaskType> type = {}) const;
    bool isComplete(std::int64_t taskId) const;
    bool isFinish(std::int64_t taskId) const;
    // Also true for a task that the server no longer keeps.
    bool isXinFaComplete(std::int64_t taskId) const;
    // Claimed first, then claimable, the highest id first.
    std::vector<TaskRecord> getSortTaskListByType(TaskType type) const;
    // Claimable first, claimed last, the lowest id first.
    std::vector<TaskRecord> getTaskLsByType(TaskType type) const;

    // The condition of a task, with its text, reward and jump; throws when the tables lack it.
    static const TaskConditionRow& getTaskCondition(std::int64_t taskId);

private:
    std::vector<TaskRecord> tasksOf(TaskType type) const;

    TaskMaps _tasks;
    std::map<TaskType, M_Task::TaskList> _lists;
};

}  // namespace cloudstep
