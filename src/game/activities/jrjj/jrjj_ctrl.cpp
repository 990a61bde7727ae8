/*
 * Turns a confirmed exchange into one activity request that carries the unit count as the single
 * entry of extraData.
 */
#include "game/activities/jrjj/jrjj_ctrl.h"

#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/jrjj/jrjj_rules.h"

namespace cloudstep {

void JrjjCtrl::exchange(int subId, Amount count) {
    ctrl<ActivityCtrl>().reqOperate(
        {.actId = kJrjj, .subId = subId, .extraData = std::vector<std::int64_t>{count}, .fromUI = "sys_limit_jrjj"});
}

}  // namespace cloudstep
