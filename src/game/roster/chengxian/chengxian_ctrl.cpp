/*
 * Sends the road's three requests and passes what comes back to ChengXianModel. Loading fires its
 * event inside the model's setter. The switch and the claim store first, open their windows next
 * and announce last, so listeners find the new state already in place.
 */
#include "game/roster/chengxian/chengxian_ctrl.h"

#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/roster/chengxian/chengxian_windows.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void ChengXianCtrl::getData() {
    request(M_CXZL::getData, [this](const M_CXZL::RoadData& reply) { getModel().setGetData(reply); });
}

void ChengXianCtrl::replaceXF(int skillId) {
    request(M_CXZL::replaceXF, skillId, [this, skillId] {
        // Stored ahead of announceSwitch, because isGongUse and getFigureSkill answer from this
        // value.
        getModel().setOnReplaceXF(skillId);
        viewMgr().showUI(pop_chengxian_cut, {.id = skillId});
        getModel().announceSwitch();
    });
}

void ChengXianCtrl::reqReward(int stageId) {
    request(M_CXZL::reqReward, stageId, [this, stageId](const M_CXZL::RewardReply& reply) {
        getModel().setOnReqReward(stageId, reply);
        followClaim(stageId);
        getModel().announceReward();
    });
}

// What the player is offered after a claim: the theurgy, the unique skill, or the goods.
void ChengXianCtrl::followClaim(int stageId) {
    const RoadStageRow* stage = config<RoadStageRow>().find(stageId);
    // A stage without a row gets no offer, but reqReward still announces the claim.
    if (!stage) return;
    if (stage->type == static_cast<int>(RoadType::theurgy)) {
        viewMgr().showUI(
            pop_two_btn,
            {.desc = "您是否要前往上仙仙术", .cb2 = [] { viewMgr().showUI(sys_chengxian_theurgy); }, .textWidth = 400});
    } else if (stage->type == static_cast<int>(RoadType::uniqueSkill)) {
        // Worked out at the claim and captured by value, so a later change in the model doesn't
        // move the row that the dialog opens.
        const int index = getModel().getJumpIndex(stageId);
        viewMgr().showUI(pop_two_btn,
                         {.desc = "您是否要前往独门功法",
                          .cb2 = Callback<>(guard([index] { viewMgr().showUI(sys_chengxian_go, {.index = index}); })),
                          .textWidth = 400});
        viewMgr().showTip("功法已激活");
    } else if (stage->rewardItem) {
        viewMgr().showUI(pop_tips_goods_list,
                         {.goodsList = RewardList{{stage->rewardItem->goodsId, stage->rewardItem->amount}}});
    }
}

}  // namespace cloudstep
