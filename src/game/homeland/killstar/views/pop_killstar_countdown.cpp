// The floating button that counts down to the kill-star boss's escape; a tap opens the boss screen.
#include "game/base/guide.h"
#include "game/base/windows/main_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/common/countdown/floating_countdown.h"
#include "game/homeland/killstar/killstar_ctrl.h"
#include "game/homeland/killstar/killstar_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/open/function_open_model.h"

namespace cloudstep {
namespace {

class PopKillstarCountdown : public FloatingCountdown {
    SystemId gate() const override { return systemOf("btnKillstar2", sys_killstar_main.name); }

    // In special mode, where the boss is fought, it keeps whatever it showed.
    bool showsNow(bool shown) const override {
        if (viewMgr().findShowUI(sys_killstar_main.name) || battleGuard().getIsInBatter()) return false;
        return model<XuanJingModel>().getSpecialMode() ? shown : true;
    }

    void ticked(std::int64_t) override {
        if (battleGuard().getIsInBatter() || guide().isInGuideInterval()) return;
        if (viewMgr().findShowUI(sys_main.name) && button().isVisible()) guide().checkAppointUiGuide(getConfName());
    }

    // A guide step about the boss has nothing left to show once it has escaped.
    void ranOut() override { guide().endGuideTagged("killstar"); }

    void tapped() override {
        if (ctrl<BattleCtrl>().isInBattleStar()) {
            viewMgr().showTip("请上仙离开战斗后再查阅信息");
            return;
        }
        button().setVisible(false);
        ctrl<KillstarCtrl>().reqOpenSysData([](const KillStarRecord&) {
            const bool fromHomeland = viewMgr().findUI(sys_xuanjing.name) != nullptr;
            if (fromHomeland) viewMgr().closeUI(sys_xuanjing.name);
            viewMgr().showUI(sys_killstar_main, {.isFromXuanjing = fromHomeland});
        });
    }

    void initEventFunc() override {
        FloatingCountdown::initEventFunc();
        addModelEvent(model<KillstarModel>().EVENT_KILLSTAR_SYNC,
                      [this] { viewMgr().closePermanentView(getConfName()); });
    }
};

}  // namespace

VIEW_CLASS(pop_killstar_countdown, PopKillstarCountdown,
           {.desc = "煞星倒计时", .wtype = VC::SYS_POPUP, .mask = false, .z = 22, .noreport = true})

}  // namespace cloudstep
