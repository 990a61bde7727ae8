// The way into the tower: asks for the day and, once it is known, opens the screen that fits the run.
#include "game/activities/recharge/recharge_model.h"
#include "game/base/guide.h"
#include "game/base/vip_config.h"
#include "game/challenges/bloody/views/bloody_screen.h"

namespace cloudstep {

class SysBloodyMain : public View<> {
    void initEventFunc() override {
        addModelEvent(bloody::tower().EVENT_STATE_CHANGE, [this] { routeOnce(); });
    }

    void onEnter() override {
        ctrl<BloodyCtrl>().getData();
        // A VIP level that skips the tower's fights says so once, and turns the skip on at every visit.
        model<RechargeModel>().isVipOpenBloodySkip([](int vipLevel) {
            if (const std::optional<int> id = BloodyModel::getFuncIdVip(VipTyped52))
                viewMgr().showUI(pop_skip_open, {.id = *id, .vipLv = vipLevel});
        });
    }

    void routeOnce() {
        if (_routed) return;
        _routed = true;
        BloodyModel& tower = bloody::tower();
        const std::optional<int> state = tower.getStated();
        const bool running = state == BloodyConst::STATE2 || state == BloodyConst::STATE4;
        if (tower.isHaveYestarReward() || state == BloodyConst::STATE1 || state == BloodyConst::STATE3 ||
            state == BloodyConst::STATE4) {
            image("imgBg").loadTexture("res/csbimages/bloody/shijuezhen_0070.png");
        } else if (state == BloodyConst::STATE2) {
            image("imgBg").loadTexture("res/csbimages/bloody/shijuezhen_0071.png");
        }
        const std::optional<std::string_view> screen = tower.routedScreen();
        tower.closeBloodyView();
        BloodyCtrl::route(screen);
        if (screen != sys_bloody_battle.name && state == BloodyConst::STATE4 && tower.isFiveLevel() &&
            !viewMgr().findShowUI(pop_bloody_five_reward.name)) {
            viewMgr().showUI(pop_bloody_five_reward, {.isClose = false});
        }
        // The guide's step into the tower is done already when a run is under way.
        if (running && guide().getIsInGuide()) guide().passGuideStep();
        close();
    }

    void destroy() override { bloody::tower().setAttrActionNum(0); }

    bool _routed = false;
};

VIEW_CLASS(sys_bloody_main, SysBloodyMain, {.desc = "十绝阵", .wtype = VC::SYSTEM})

}  // namespace cloudstep
