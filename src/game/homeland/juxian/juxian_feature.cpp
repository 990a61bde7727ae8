/*
 * Wires the hall into the rest of the game: it registers the controller, loads the hall's data and
 * fills the hooks through which the homeland, roster and recycling code ask about it. The hooks
 * look up the model or controller at each call, so their answers follow the current data.
 */
#include "game/base/enter_game.h"
#include "game/homeland/juxian/juxian_ctrl.h"
#include "game/homeland/juxian/juxian_windows.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/roster/disciple/disciple_growth.h"
#include "game/roster/recycle/recycle_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void installJuXian() {
    registerCtrl<JuXiaCtrl>("juxian");
    addLoad({.name = "juxian", .rank = 370}, [] { ctrl<JuXiaCtrl>().getMercenaryData(); });
    HomelandPeers::Mercenary& peer = homelandPeers().juxian;
    peer.getDispatchData = [](int speciality) -> std::optional<HomelandPeers::Dispatch> {
        const JuXianBuilding* building = model<JuXianModel>().getDispatchData(speciality);
        // Nothing means the server's data has no such building; a building that lacks a field is
        // still returned, with 0 or an empty id in its place.
        if (!building) return std::nullopt;
        return HomelandPeers::Dispatch{.speciality = speciality,
                                       .discItemId = building->discItemId.orElse(ItemId{}),
                                       .skillId = building->skillId.orElse(0),
                                       .flag = static_cast<int>(building->flag.orElse(0))};
    };
    peer.isPnlIConFlag = [] { return model<JuXianModel>().isPnlIConFlag(); };
    peer.isPnlIconTask = [] { return model<JuXianModel>().isPnlIconTask(); };
    peer.tapDispatch = [](int speciality) {
        // Only a known flag of 0 leads to the fatigue prompt. A building without data gives
        // nullopt, which is not equal to 0, so the dispatch window opens.
        if (model<JuXianModel>().getFlag(speciality) == 0) {
            ctrl<JuXiaCtrl>().onSetFlag(speciality);
        } else {
            viewMgr().showUI(pop_juxian_dispatch, {.speciality = speciality});
        }
    };
    // One change in the model is passed on to two listeners' events, so the homeland and the
    // roster need not know the model.
    model<JuXianModel>().EVENT_UPDATA_DISPATCH.subscribe([] {
        homelandPeers().juxian.EVENT_UPDATA_DISPATCH.fire();
        service<StationedCopies>().EVENT_UPDATA_DISPATCH.fire();
    });
    service<StationedCopies>().isInDispatch = [](ItemId copy) { return model<JuXianModel>().isInDispatch(copy); };
    // The hall's own question; the server refuses a busy disciple as well.
    service<RecycleBusyHooks>().isCanResycle = [](ItemId disciple) {
        return model<JuXianModel>().isCanResycle(disciple);
    };
}

}  // namespace cloudstep
