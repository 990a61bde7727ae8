#include "game/base/enter_game.h"
#include "game/base/windows/xiahun_windows.h"
#include "game/inventory/xiahun/xiahun_ctrl.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installXiahun() {
    registerCtrl<XiahunCtrl>("xiahun");
    addWindow<unit_xiahun>({.desc = "万魂殿", .file = "xiahun/unit_xiahun"});
    addWindow<pop_xia_tips>({.desc = "兑换确认", .file = "xiahun/pop_xia_tips", .wtype = VC::POPUP, .open = VC::TOBIG});
    addWindow<pop_xiahun_once>(
        {.desc = "刷新提醒", .file = "xiahun/pop_xiahun_once", .wtype = VC::POPUP, .open = VC::TOBIG});
}

}  // namespace cloudstep
