// The way into the tower: asks for the day and, once it is known, opens the screen that fits the run.
#include "game/challenges/bloody/views/bloody_screen.h"

namespace cloudstep {

class SysBloodyMain : public View<> {
    void initEventFunc() override {
        addModelEvent(bloody::tower().EVENT_STATE_CHANGE, [this] { routeOnce(); });
    }

    void onEnter() override { ctrl<BloodyCtrl>().getData(); }

    void routeOnce() {
        if (_routed) return;
        _routed = true;
        BloodyModel& tower = bloody::tower();
        const std::optional<std::string_view> screen = tower.routedScreen();
        tower.EVENT_CLOSE_SCREENS.fire();
        BloodyCtrl::route(screen);
        if (screen != sys_bloody_battle.name && tower.getStated() == BloodyConst::STATE4 && tower.isFiveLevel() &&
            !viewMgr().findShowUI(pop_bloody_five_reward.name)) {
            viewMgr().showUI(pop_bloody_five_reward, {.isClose = false});
        }
        close();
    }

    void destroy() override { bloody::tower().setAttrActionNum(0); }

    bool _routed = false;
};

VIEW_CLASS(sys_bloody_main, SysBloodyMain, {.desc = "十绝阵", .wtype = VC::SYSTEM})

}  // namespace cloudstep
