// Fetches task lists and claims their rewards. A window that gives its name hears of the reply by its name.
#pragma once

#include <string>

#include "game/base/ctrl_base.h"
#include "game/stores/task/task_model.h"

namespace cloudstep {

class TaskCtrl : public Ctrl<TaskModel> {
public:
    void init();

    void reqTaskList(TaskType type, const std::string& uiName = {});
    // The reward is shown only when a window is named.
    void reqTaskReward(const M_Task::RewardRequest& claim, const std::string& uiName = {});
    void reqAllTaskReward(TaskType type, const std::string& uiName = {});
    void reqDailyReward(int boxId, const GoodsAmounts& rewards);
    // The reply becomes the salary data, then `onPaid` hears it.
    void reqGetSalary(Callback<M_Task::SalaryData> onPaid = {});

private:
    void onReward(const M_Task::RewardRequest& claim, const M_Task::RewardReply& reply, const std::string& uiName);
};

}  // namespace cloudstep
