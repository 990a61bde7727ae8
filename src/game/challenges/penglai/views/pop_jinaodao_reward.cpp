// The reward of an island gate: shown while the gate is held, claimed once it is cleared.
#include "game/base/windows/reward_windows.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/common/widgets/reward_row.h"
#include "ui/view.h"

namespace cloudstep {

class PopJinaodaoReward : public View<IslandGateRewardArgs> {
    void initWidget() override {
        const IslandGateRewardArgs& gate = args();
        child<RewardRow>("pnlRewards").setGoods(gate.rewardLst);
        Button& claim = button("btnSure");
        const bool claimable = !gate.rewardLst.empty() && !gate.isGetReward && gate.isAccess;
        claim.setVisible(claimable);
        claim.setTouchEnabled(claimable);
        widget("imgComplete").setVisible(gate.isGetReward);
        widget("btnClose").setVisible(!claimable);
        // The claimed stamp says so itself.
        text("txtGet").setVisible(claimable);
        if (gate.isGetReward) text("txtGet").setString("已领取");
        if (claimable) text("txtGet").setString("领  取");
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { claim(); });
    }

    // The reward is shown at once; once its list closes the chapter is fetched, whatever the server answered.
    void claim() {
        PenglaixianyuCtrl& realm = ctrl<PenglaixianyuCtrl>();
        realm.getRewardJinAoDao(args().place);
        viewMgr().showUI(
            pop_tips_goods_list,
            {.goodsList = args().rewardLst, .cb = realm.guard([] { ctrl<PenglaixianyuCtrl>().getCurrGateDataJAD(); })});
        close();
    }
};

VIEW_CLASS(pop_jinaodao_reward, PopJinaodaoReward, {.desc = "金鳌岛关卡奖励", .wtype = VC::POPUP})

}  // namespace cloudstep
