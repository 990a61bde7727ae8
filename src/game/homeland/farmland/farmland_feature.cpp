/*
 * Plugs the farmland into the rest of the game at start: its main button, controller, red dots,
 * enter-game hook and invitation bubble. The homeland reaches the farmland through the functions
 * set on homelandPeers, which look up the model only when called.
 */
#include "game/base/enter_game.h"
#include "game/common/bubbles/bubbles.h"
#include "game/homeland/farmland/farmland_ctrl.h"
#include "game/homeland/farmland/farmland_reddots.h"
#include "game/homeland/farmland/farmland_windows.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/stores/open/main_buttons.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void installFarmLand() {
    addMainButton(
        {.key = "LingTian2", .window = "sys_xuanjing_farmland", .text = "灵田", .rank = 230, .shownUntil = "XuanJing"});
    registerCtrl<FarmLandCtr>("farmland");
    installFarmLandRedDots();
    addEnterHook({.name = "farmland", .rank = 120}, [] { ctrl<FarmLandCtr>().onEnterGame(); });
    // The farmland reads the homeland's own record of the plots, so there is nothing of its own to read again.
    HomelandPeers::Farmland& peer = homelandPeers().farmland;
    peer.isHaveReclaimAble = [] { return model<FarmLandModel>().isHaveReclaimAble(); };
    // Counts the god farm as well as the eight farms.
    peer.isHaveMature = [] { return model<FarmLandModel>().isHaveMature(); };
    peer.isHaveFarmAble = [] { return model<FarmLandModel>().isHaveFarmAble(); };
    peer.openAfterVisit = [] { viewMgr().showUI(sys_xuanjing_farmland, {.isPlayEffect = true}); };
    // The name must match the one FarmLandCtr gives to addPao; the title here is the general one,
    // while each invitation brings its own.
    service<BubbleTags>().add({.name = "lingtianHelp",
                               .number = 11,
                               .title = "灵田邀请",
                               .icon = "res/csbimages/farmland/xjlingtian_0019.png",
                               .gate = BubbleGate{"btnLingTian", "sys_xuanjing_farmland"}});
}

}  // namespace cloudstep
