// The floating button that counts down to the ghosts' going while they can be caught; a tap opens ghost catching.
#include "game/battle/battle_ctrl.h"
#include "game/common/countdown/floating_countdown.h"
#include "game/homeland/ghost/ghost_model.h"
#include "game/homeland/ghost/ghost_windows.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/open/function_open_model.h"

namespace cloudstep {
namespace {

class PopGhostCountdown : public FloatingCountdown {
    SystemId gate() const override { return systemOf("btnGhost2", sys_ghost_main.name); }

    bool showsNow(bool) const override {
        for (const std::string_view own : {sys_ghost_main.name, sys_ghost_spectrum.name, sys_xuanjing.name}) {
            if (viewMgr().findShowUI(own)) return false;
        }
        return !battleGuard().getIsInBatter();
    }

    void tapped() override {
        if (ctrl<BattleCtrl>().isInBattleStar()) {
            viewMgr().showTip("请上仙离开战斗后再查阅信息");
            return;
        }
        const bool fromHomeland = viewMgr().findUI(sys_xuanjing.name) != nullptr;
        if (fromHomeland) viewMgr().closeUI(sys_xuanjing.name);
        viewMgr().showUI(sys_ghost_main, {.isFromXuanjing = fromHomeland});
    }

    void initEventFunc() override {
        FloatingCountdown::initEventFunc();
        // The day is over: the ghosts went before the end time.
        addModelEvent(model<GhostModel>().EVENT_GHOST_UPDATA, [this] {
            if (model<GhostModel>().getGhostEndTim() == 0) viewMgr().closePermanentView(getConfName());
        });
    }
};

}  // namespace

// Over the screens and bars, under popups.
VIEW_CLASS(pop_ghost_countdown, PopGhostCountdown,
           {.desc = "捉鬼倒计时", .wtype = VC::SYS_POPUP, .mask = false, .z = 22, .noreport = true})

}  // namespace cloudstep
