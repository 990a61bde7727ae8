#include "game/challenges/penglai/penglaixianyu_ctrl.h"

#include "game/base/windows/friend_windows.h"
#include "pb/relation.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void PenglaixianyuCtrl::init() {
    addEvent(M_QingLongGuan::synData,
             [this](const M_QingLongGuan::PalaceData& data) { getModel().onSynData_biYouGong(data); });
}

void PenglaixianyuCtrl::seqData_baigudong() {
    request(M_BaiGuDong::getData, [this](const M_BaiGuDong::GridData& data) { getModel().setData_baigudong(data); });
}

void PenglaixianyuCtrl::seqData_biYouGong() {
    request(M_QingLongGuan::getData,
            [this](const M_QingLongGuan::PalaceData& data) { getModel().setData_biYouGong(data); });
}

void PenglaixianyuCtrl::seqRewardInfo_biYouGong(Callback<> then) {
    request(M_QingLongGuan::getRewardInfo, [this, then](const M_QingLongGuan::RewardInfo& info) {
        getModel().setRewardInfo_biYouGong(info);
        if (then) then();
    });
}

void PenglaixianyuCtrl::showPlayerLineup(RoleId roleId) {
    request(M_Relation::reqPlayerLineupShow, roleId, [](const M_Relation::LineupShow& shown) {
        if (shown.gridList.has()) viewMgr().showUI(pop_friend_lineup, shown);
    });
}

}  // namespace cloudstep
