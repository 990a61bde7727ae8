// The camp debate's traffic: the day's data, joining a camp, the task claims and yesterday's claim, and the pushes
// of task progress and of a new day. Everything it learns goes into the model.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/challenges/lundao/lundao_model.h"

namespace cloudstep {

class LunDaoCtrl : public Ctrl<LunDaoModel> {
public:
    void init();

    void getData();
    void joinCamps(int camp);
    void reqTaskReward(std::int64_t taskId);
    void reqLastDayReward();
};

}  // namespace cloudstep
