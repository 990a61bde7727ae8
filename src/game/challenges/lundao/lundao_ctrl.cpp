/*
 * Sends the debate's requests and hands the replies and pushes to the model, whose update event
 * then refreshes the windows and the badge.
 */
#include "game/challenges/lundao/lundao_ctrl.h"

#include "game/base/windows/reward_windows.h"
#include "pb/goods.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void LunDaoCtrl::init() {
    addEvent(M_TXLD::onSynTasks, [this](const M_TXLD::Tasks& push) { getModel().setOnSynData(push); });
    addEvent(M_TXLD::synRefresh, [this] { getData(); });
}

void LunDaoCtrl::getData() {
    request(M_TXLD::getData, [this](const M_TXLD::DayData& data) { getModel().setData(data); });
}

// The camp is captured because the model needs it along with the reply.
void LunDaoCtrl::joinCamps(int camp) {
    request(M_TXLD::joinCamps, camp,
            [this, camp](const M_TXLD::JoinReply& reply) { getModel().setJoincamps(reply, camp); });
}

void LunDaoCtrl::reqTaskReward(std::int64_t taskId) {
    request(M_TXLD::reqTaskReward, taskId, [this, taskId] {
        // This reply carries no goods, so the model looks the rewards up in the task's condition;
        // when it finds none, no window opens.
        const GoodsAmounts rewards = getModel().setOnReqTaskRewards(taskId);
        if (!rewards.empty()) viewMgr().showUI(pop_tips_goods_list, {.goodsList = rewards});
    });
}

void LunDaoCtrl::reqLastDayReward() {
    request(M_TXLD::reqLastDayReward, [this](const M_TXLD::Rewards& reply) {
        viewMgr().showUI(pop_tips_goods_list, {.goodsList = reply.list.orElse({})});
        getModel().setOnReqLastDayReward();
    });
}

}  // namespace cloudstep
