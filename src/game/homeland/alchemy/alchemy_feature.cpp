/*
 * Connects the alchemy to the rest of the game: its main button, its controller, its load step,
 * the homeland's questions and the taps on its items. The callbacks look up the controller or the
 * model when they run, not at installation.
 */
#include "game/base/enter_game.h"
#include "game/base/goods/bag_config.h"
#include "game/common/item/item_taps.h"
#include "game/homeland/alchemy/alchemy_ctrl.h"
#include "game/homeland/alchemy/alchemy_windows.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/xuanjing_reddots.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/reddot/reddot_rules.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void installAlchemy() {
    addMainButton({.key = "LianDan2", .window = "sys_alchemy", .text = "炼丹", .rank = 240, .shownUntil = "XuanJing"});
    registerCtrl<AlchemyCtrl>("alchemy");
    // The reply reaches setSlagInfo(), whose event runs the red dot check subscribed below.
    addLoad({.name = "alchemy", .rank = 200}, [] { ctrl<AlchemyCtrl>().reqGetSlogInfo(); });
    HomelandPeers::Alchemy& peer = homelandPeers().alchemy;
    // The homeland asks through these two functions and so needs no knowledge of the alchemy
    // model.
    peer.isCanExchange = [] { return model<AlchemyModel>().isCanExchange(); };
    peer.isCanCompose = [] { return model<AlchemyModel>().isCanCompose(); };
    // What the pavilion can do decides what the homeland map suggests.
    redDotRules().watch([] { model<AlchemyModel>().UPDATE_SET_SLAG.subscribe([] { xuanjingCanDoSomethingRd(); }); });
    // The goods type alone is not enough: the row must also have subType 3 for this tap to open
    // the compose window.
    addItemTap(
        GoodsType::ZHOUFANG, [](GoodsId id) { viewMgr().showUI(pop_danfang_compose, {.goodsId = id}); },
        [](const GoodsRow& row) { return row.subType == 3; });
    addItemTap(
        GoodsType::PILLDETAILS, [](GoodsId id) { viewMgr().showUI(pop_danfang_track_des, {.goodsId = id}); },
        [](const GoodsRow& row) { return row.subType == 2; });
}

}  // namespace cloudstep
