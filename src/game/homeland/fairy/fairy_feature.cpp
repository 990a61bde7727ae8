#include "game/campaign/campaign_hooks.h"
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void installFairy() {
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
