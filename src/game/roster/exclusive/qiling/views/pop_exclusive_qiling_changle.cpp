// One qiling's challenge: what beating it unlocks and gives, and what trying costs.
#include <algorithm>

#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/battle_const.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/res_type.h"
#include "game/base/windows/disciple_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/qiling_windows.h"
#include "game/common/widgets/cost_line.h"
#include "game/common/widgets/reward_row.h"
#include "game/roster/exclusive/exclusive_widgets.h"
#include "game/roster/exclusive/qiling/qiling_ctrl.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// An open forge would keep its own arguments, and its old knowledge of who is beaten.
void reopenForge(ItemId itemId, GoodsId goodsId) {
    viewMgr().closeUI(sys_exclusive_forge);
    viewMgr().showUI(sys_exclusive_forge,
                     {.opIndex = static_cast<int>(ForgeWork::recast), .itemId = itemId, .goodsId = goodsId});
    viewMgr().closeUI(sys_exclusive_qiling);
    // The board has just been closed and can't fetch on EVENT_CHALLENGED, so the model's list of
    // beaten qilings is refreshed here.
    ctrl<QilingCtrl>().reqFirstGetData();
}

// The popup draws everything from the challenge's config row, and the fight button leads through a
// check of the yuanbao cost to the request. A reply closes the popup whether the battle was won or
// lost; a refused request leaves it open for another try.
class PopExclusiveQilingChangle : public View<QilingChallenge> {
    void initWidget() override {
        const GoodsId equipId = config<GoodsRow>().at(challenge().disciple).equipId;
        const RecastResult awakening = previewAwakening(equipId);
        image("imgHalfPhoto").loadTexture(getIconById(challenge().disciple, MODEL_ICON_TYPE::HALFBODY));
        child<ItemCell>("itemView").show({equipId, 1});
        showRecastStep(getUiNode(), awakening);
        // Awakening ends on the row of recast level 1, which holds the talent's text. The piece
        // needs such a row: without it newRowId would be 0, and there would be nothing to look up.
        text("lblUnlockSkill").setString("解锁天赋：" + config<ExclusiveRecastRow>().at(awakening.newRowId).unLockDesc);
        child<RewardRow>("pnlGoodsItem").setGoods(challenge().winReward);
        child<CostLine>("lblRewards").setCosts(challenge().costItem);
    }

    void initEventFunc() override {
        onClick("btnLineup", [] { viewMgr().showUI(pop_lineup_embattle); });
        onClick("btnDown", [this] { fight(); });
    }

    const QilingChallengeRow& challenge() const { return config<QilingChallengeRow>().at(args().ID); }

    void fight() {
        // Saved before the request, because the settlement shows these rewards after the battle,
        // when this popup and its arguments are gone.
        model<QilingModel>().setSaveRewards(challenge().winReward);
        const GoodsAmounts& costs = challenge().costItem;
        const auto yuanbao = std::find_if(costs.begin(), costs.end(),
                                          [](const GoodsAmount& cost) { return cost.goodsId == ResType::YUANBAO; });
        // Only a cost in yuanbao is checked here. When the charge tip is shown, no request is
        // sent; a challenge that costs no yuanbao goes straight on.
        if (yuanbao != costs.end() && ctrl<RechargeCtrl>().isShowChargeTip(yuanbao->amount, std::string(getConfName()),
                                                                           guard([this] { close(); }))) {
            return;
        }
        ctrl<QilingCtrl>().reqChallengeQL(args().ID, guard([this](const M_QiLing::ChallengeReply& reply) {
                                              // The reply already carries the outcome, so the
                                              // windows are rearranged before the battle is
                                              // played.
                                              const bool isWon = reply.ret == static_cast<int>(BATTLE_RESULT::WIN);
                                              // The item id is set only for disciples in the
                                              // lineup grids. For one in a fate slot, or outside
                                              // the lineup, the forge isn't reopened.
                                              if (isWon && args().discItemId)
                                                  reopenForge(args().discItemId, challenge().disciple);
                                              close();
                                          }));
    }
};

}  // namespace

VIEW_CLASS(pop_exclusive_qiling_changle, PopExclusiveQilingChangle,
           {.desc = "挑战器灵", .file = "equip/pop_exclusive_qiling_changle", .wtype = VC::POPUP})

}  // namespace cloudstep
