/*
 * Sends the task requests and writes replies and server pushes into TaskModel. Claims of one task
 * and of a whole category both end in onReward(), which updates the model, then fires
 * EVENT_TASKS_ANSWERED and last shows the reward, so listeners already read the new records. The
 * window name travels with a request into its callback, and an empty name keeps the reply silent.
 */
#include "game/hub/task/task_ctrl.h"

#include "game/base/goods/goods_info.h"
#include "game/base/windows/reward_windows.h"
#include "game/hub/task/task_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The homeland's level-up popup shows a reward as a toast, unless that of the homeland title is due.
void toastHomelandReward(const GoodsAmount& reward) {
    constexpr int homelandTitle = 13;
    const auto& change = model<RoleModel>().getChangeTitleInfo();
    // A title change with an empty list, or with the homeland title in front, holds the toast
    // back; one led by another title does not.
    if (change && (change->list.empty() || change->list.front().titleId == homelandTitle)) return;
    viewMgr().showTip(fillText("恭喜获得$1$2", reward.amount, getGoodsName(reward.goodsId)));
}

void showReward(const M_Task::RewardRequest& claim, const M_Task::RewardReply& reply, const std::string& uiName) {
    if (reply.goodsList.has()) {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = toAmounts(reply.goodsList)});
        return;
    }
    // Without a goods list the reward comes from a condition: the claimed one, else the reply's
    // lastCondId. The reply's condId comes last, because onReward() stores it as the task's
    // condition after the claim.
    const auto* condition = config<TaskConditionRow>().find(claim.condId.orElse(reply.lastCondId.orElse(reply.condId)));
    // The front() calls below need a reward that is not empty, so an unknown or empty condition
    // shows nothing.
    if (!condition || condition->reward.empty()) return;
    if (uiName == "pop_xuanjing_lvup1") {
        toastHomelandReward(condition->reward.front());
    } else {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = GoodsAmounts{condition->reward.front()}});
    }
}

}  // namespace

void TaskCtrl::init() {
    TaskModel& tasks = getModel();
    addEvent(M_Task::onSynTasks, [&tasks](const M_Task::TaskList& change) {
        if (!change.blank()) tasks.mergeTasks(change);
    });
    addEvent(M_Task::onDelTasks, [&tasks](const M_Task::TaskList& gone) { tasks.deleteTasks(gone); });
    addEvent(M_Task::onSynDailyData, [&tasks](const M_Task::DailyData& daily) {
        if (!daily.blank()) tasks.updateDailyData(daily);
    });
    addEvent(M_Task::onSynSalaryData, [&tasks](const M_Task::SalaryData& salary) {
        if (!salary.blank()) tasks.updateSalaryData(salary);
    });
}

void TaskCtrl::reqTaskList(TaskType type, const std::string& uiName) {
    request(M_Task::reqTaskList, type, [this, type, uiName](const M_Task::TaskList& reply) {
        getModel().setTaskList(type, reply);
        // No task type is given here, so a listener can tell only which window had asked.
        if (!uiName.empty()) getModel().EVENT_TASKS_ANSWERED.fire({uiName});
    });
}

void TaskCtrl::reqTaskReward(const M_Task::RewardRequest& claim, const std::string& uiName) {
    request(M_Task::reqTaskReward, claim,
            [this, claim, uiName](const M_Task::RewardReply& reply) { onReward(claim, reply, uiName); });
}

void TaskCtrl::reqAllTaskReward(TaskType type, const std::string& uiName) {
    // Only the category is set. With no claimed condition to go by, showReward() has to use the
    // ids in the reply.
    const M_Task::RewardRequest claim{.category = type};
    request(M_Task::reqAllTaskReward, claim,
            [this, claim, uiName](const M_Task::RewardReply& reply) { onReward(claim, reply, uiName); });
}

void TaskCtrl::onReward(const M_Task::RewardRequest& claim, const M_Task::RewardReply& reply,
                        const std::string& uiName) {
    // A reply takes one of two shapes: a task id replaces that single task, while a category or
    // list is merged as a group. With neither, the model stays as it is, but a named window still
    // gets its answer.
    if (reply.taskId.has()) {
        getModel().replaceTask(claim.category, {.taskId = reply.taskId,
                                                .condId = reply.condId,
                                                .complete = reply.complete,
                                                .finish = reply.finish,
                                                .progress = reply.progress});
    } else if (reply.category.has() || reply.list.has()) {
        // A reply that leaves out its category is merged under the one that was claimed.
        getModel().mergeTasks({.category = reply.category.orElse(claim.category),
                               .list = reply.list,
                               .dailyData = reply.dailyData,
                               .salaryData = reply.salaryData});
    }
    if (uiName.empty()) return;
    // The type is passed on for daily claims alone, which lets the task screen refresh its daily
    // page even while the other tab is open.
    const std::optional<TaskType> daily =
        claim.category == TaskType::MRRW ? std::optional(TaskType::MRRW) : std::nullopt;
    getModel().EVENT_TASKS_ANSWERED.fire({uiName, daily});
    showReward(claim, reply, uiName);
}

void TaskCtrl::reqDailyReward(int boxId, const GoodsAmounts& rewards) {
    // The callback receives no goods from the reply, so the popup shows a copy of the rewards that
    // the caller passed in.
    request(M_Task::reqDailyReward, boxId,
            [rewards] { viewMgr().showUI(pop_tips_goods_list, {.goodsList = rewards}); });
}

void TaskCtrl::reqGetSalary(Callback<M_Task::SalaryData> onPaid) {
    request(M_Task::reqGetSalary, [this, onPaid](const M_Task::SalaryData& salary) {
        // The model is updated first, so both `onPaid` and the listeners of EVENT_SALARY_PAID can
        // read the new salary from it.
        getModel().updateSalaryData(salary);
        if (onPaid) onPaid(salary);
        getModel().EVENT_SALARY_PAID.fire();
    });
}

}  // namespace cloudstep
