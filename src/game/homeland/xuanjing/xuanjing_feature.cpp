/*
 * Ties the homeland to the rest of the game at start-up: it registers the controller and red dots,
 * adds two data loads, and fills in hooks through which other parts ask about homeland level,
 * training disciples and transmigration. The hooks are lambdas that look up the controller or
 * model when they are called, so installing them reads no homeland data. Questions go straight to
 * the model, requests and the bottom bar's press go to the controller, and guide effects are
 * passed to the homeland view by its system name.
 */
#include "game/base/enter_game.h"
#include "game/base/guide.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/settlement.h"
#include "game/common/bars/bar_windows.h"
#include "game/common/bubbles/bubbles.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_reddots.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/roster/disciple/transmigration.h"
#include "game/roster/recycle/recycle_model.h"
#include "game/stores/open/open_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void installXuanJing() {
    registerCtrl<XuanJingCtrl>("xuanjing");
    installXuanJingRedDots();
    addLoad({.name = "homeland", .rank = 170}, [] { ctrl<XuanJingCtrl>().reqHomelandData(); });
    addLoad({.name = "homelandChange", .rank = 360}, [] { ctrl<XuanJingCtrl>().getChangeData(); });
    mainHooks().reqHomelandData = [] { ctrl<XuanJingCtrl>().reqHomelandData(); };
    // The bottom bar's homeland button always leads to the player's own homeland.
    barHooks().EVENT_HOMELAND_PRESSED.subscribe([] { ctrl<XuanJingCtrl>().goHome(VisitEnd::bottomBar); });
    service<OpenFacts>().getHomeLv = [] { return model<XuanJingModel>().getHomeLv(); };
    // Without a change held by the model the answer is a default-made ItemId, so the caller gets a
    // plain id and no optional.
    service<Transmigration>().getNowChangeData = [] {
        const auto& change = model<XuanJingModel>().getNowChangeData();
        return change ? *change->itemId : ItemId{};
    };
    service<RecycleBusyHooks>().isFairyDisciple = [](ItemId itemId) {
        return model<XuanJingModel>().isFairyDisciple(itemId);
    };
    service<GuideHosts>().beginGuideEffect = [] {
        viewMgr().updateData(sys_xuanjing.name, XuanJingGuide::beginGuideEffect);
    };
    service<GuideHosts>().xianjingGuide = [] { viewMgr().updateData(sys_xuanjing.name, XuanJingGuide::xianjingGuide); };
    service<BubbleTags>().add({.name = "direct",
                               .number = 13,
                               .title = "化仙莲点拨",
                               .icon = "res/csbimages/tofairy/houshanxiuxing_0019.png",
                               .gate = BubbleGate{"btnXiuXing", "sys_fairy_main"}});
    addSettlement(GAME_TYPED::THIEF, {});
    // The thief battle type is registered twice, for its settlement and here for its victory unit.
    resultUnits().victory.add(GAME_TYPED::THIEF, unit_wanted_win);
}

}  // namespace cloudstep
