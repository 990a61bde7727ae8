/*
 * Installs the xinfa feature: its main-screen button, controller and badge rules, the load step
 * that requests the role's list, and the tap on xinfa goods. The load step and the tap are stored
 * as callbacks and run later.
 */
#include "game/base/enter_game.h"
#include "game/base/goods/bag_config.h"
#include "game/base/windows/xinfa_windows.h"
#include "game/common/item/item_taps.h"
#include "game/roster/xinfa/xinfa_ctrl.h"
#include "game/roster/xinfa/xinfa_reddots.h"
#include "game/stores/open/main_buttons.h"
#include "ui/view_mgr.h"

namespace cloudstep {
void installXinFa() {
    addMainButton(
        {.key = "XinFa", .window = "sys_xinfa_get", .text = "心法", .strip = MainStrip::features, .rank = 50});
    registerCtrl<XinFaCtrl>("xinfa");
    installXinFaRedDots();
    addLoad({.name = "xinfa", .rank = 120}, [] { ctrl<XinFaCtrl>().reqXinFaList(); });
    // For goods of this type, param1 holds the xinfa's typeId. No level is passed, so the popup
    // shows the first one.
    addItemTap(GoodsType::XINFA, [](GoodsId goodsId) {
        viewMgr().showUI(pop_xinfa_all_effect, {.typeId = static_cast<int>(config<GoodsRow>().at(goodsId).param1)});
    });
}

}  // namespace cloudstep
