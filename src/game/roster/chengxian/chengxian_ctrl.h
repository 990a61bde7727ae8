// The road to immortality's traffic: the road itself, the claim of a stage and the switch of the unique skill.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/roster/chengxian/chengxian_model.h"

namespace cloudstep {

class ChengXianCtrl : public Ctrl<ChengXianModel> {
public:
    void getData();
    void replaceXF(int skillId);
    void reqReward(int stageId);

private:
    void followClaim(int stageId);
};

}  // namespace cloudstep
