#include "game/base/enter_game.h"
#include "game/base/goods/bag_config.h"
#include "game/base/windows/xinfa_windows.h"
#include "game/common/item/item_taps.h"
#include "game/roster/xinfa/xinfa_ctrl.h"
#include "game/roster/xinfa/xinfa_reddots.h"
#include "ui/view_conf.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

void addXinFaWindows() {
    addWindow<sys_xinfa_get>({.desc = "心法", .file = "xinfa/sys_xinfa_get", .wtype = VC::SYSTEM});
    addWindow<sys_xinfa_change>(
        {.desc = "更换心法", .file = "xinfa/sys_xinfa_change", .wtype = VC::SYSTEM, .wneed = VC::BOTTON});
    addWindow<pop_xinfa_select>({.desc = "选择心法", .file = "xinfa/pop_xinfa_select", .wtype = VC::POPUP});
    addWindow<pop_xinfa_get>({.desc = "心法激活", .file = "xinfa/pop_xinfa_get", .wtype = VC::POPUP});
    addWindow<pop_xinfa_des>({.desc = "心法详情", .file = "xinfa/pop_xinfa_des", .wtype = VC::POPUP, .close = true});
    addWindow<pop_xinfa_effect>(
        {.desc = "各重特效", .file = "xinfa/pop_xinfa_effect", .wtype = VC::POPUP, .close = true});
    addWindow<pop_xinfa_all_effect>(
        {.desc = "心法特效", .file = "xinfa/pop_xinfa_all_effect", .wtype = VC::POPUP, .close = true});
}

}  // namespace

void installXinFa() {
    registerCtrl<XinFaCtrl>("xinfa");
    installXinFaRedDots();
    addLoad(LoadStep::xinfa, [] { ctrl<XinFaCtrl>().reqXinFaList(); });
    addXinFaWindows();
    addItemTap(GoodsType::XINFA, [](GoodsId goodsId) {
        viewMgr().showUI(pop_xinfa_all_effect, {.typeId = static_cast<int>(config<GoodsRow>().at(goodsId).param1)});
    });
}

}  // namespace cloudstep
