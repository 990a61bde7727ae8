#include "game/campaign/campaign_hooks.h"
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/fairy/fairy_reddots.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/open/jump_ctrl.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void installFairy() {
    installFairyRedDots();
    // A jump names the tab to open; divine fate is reached so, having no tab of its own.
    ctrl<JumpCtrl>().addJumpTarget(sys_fairy_main, [](const JumpParam& param) { return FairyMainArgs{param.index}; });
    // After a won battle and a sweep, a lotus found on the way is shown.
    campaignHooks().EVENT_ANNOUNCE_FINDS.subscribe([] {
        if (model<XuanJingModel>().getSaveFairyData()) viewMgr().showUI(pop_fairy_into, {});
    });
    campaignHooks().EVENT_FORGET_FINDS.subscribe([] {
        model<XuanJingModel>().setSaveFairyData(std::nullopt);
        viewMgr().closeUI("pop_fairy_into1");
    });
}

}  // namespace cloudstep
