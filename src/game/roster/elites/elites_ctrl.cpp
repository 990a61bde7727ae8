/*
 * Carries the elite collection's requests to the server and hands replies and pushes to the model.
 */
#include "game/roster/elites/elites_ctrl.h"

namespace cloudstep {

void ElitesCtrl::init() {
    addEvent(M_SJJY::onSynData, [this](const M_SJJY::CombineInfo& push) { getModel().onSynData(push); });
}

void ElitesCtrl::getCombineInfo() {
    // The reply replaces both lists and fires no event, whereas a push is merged in and fires one.
    request(M_SJJY::getCombineInfo, [this](const M_SJJY::CombineInfo& reply) {
        getModel().setDiscipleInfo({reply.discipleInfo.begin(), reply.discipleInfo.end()});
        getModel().setRewardsInfo({reply.rewardsInfo.begin(), reply.rewardsInfo.end()});
    });
}

void ElitesCtrl::getRewards(int rewardId) {
    request(M_SJJY::getRewards, rewardId, [this](const M_SJJY::Reward& reply) { getModel().succeedGetRewards(reply); });
}

}  // namespace cloudstep
