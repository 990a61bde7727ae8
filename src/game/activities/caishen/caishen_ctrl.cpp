/*
 * Sends the caishen treasure's requests. Key purchases and exchanges both use the activity
 * controller's operate request, told apart by subId, and only the key purchase adds a count in
 * extraData. A lineup is requested directly, and its reply opens the popup.
 */
#include "game/activities/caishen/caishen_ctrl.h"

#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/caishen/caishen_rules.h"
#include "game/base/windows/friend_windows.h"
#include "pb/relation.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void CaishenCtrl::showPlayerLineup(RoleId roleId) {
    request(M_Relation::reqPlayerLineupShow, roleId, [](const M_Relation::LineupShow& shown) {
        // A reply without a gridList opens nothing.
        if (shown.gridList.has()) viewMgr().showUI(pop_friend_lineup, shown);
    });
}

void CaishenCtrl::buyKeys(int subId, Amount count) {
    ctrl<ActivityCtrl>().reqOperate({.actId = kCaishen,
                                     .subId = subId,
                                     .extraData = std::vector<std::int64_t>{count},
                                     .fromUI = "pop_caishen_store_key"});
}

void CaishenCtrl::exchange(int subId) {
    ctrl<ActivityCtrl>().reqOperate({.actId = kCaishen, .subId = subId, .fromUI = "pop_caishen_store_find_drag"});
}

}  // namespace cloudstep
