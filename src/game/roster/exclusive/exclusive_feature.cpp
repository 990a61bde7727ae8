#include "game/base/enter_game.h"
#include "game/roster/exclusive/exclusive_tips.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "game/stores/open/jump_model.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installExclusive() {
    registerCtrl("exclusiveTips", [] { watchExclusiveTips(); });
    addWindow<sys_exclusive_equip>({.desc = "专属装备背包", .file = "equip/sys_exclusive_equip", .wtype = VC::SYSTEM});
    addWindow<pop_exclusive_details>(
        {.desc = "专属装备详情", .file = "equip/pop_exclusive_details", .wtype = VC::POPUP, .close = true});
    addWindow<sys_exclusive_forge>(
        {.desc = "专属装备淬炼与重铸", .file = "equip/sys_exclusive_forge", .wtype = VC::SYSTEM});
    addWindow<unit_exclusive_lock>({.desc = "专属装备未解锁", .file = "equip/unit_exclusive_lock"});
    addWindow<unit_exclusive_cl>({.desc = "淬炼", .file = "equip/unit_exclusive_cl"});
    addWindow<unit_exclusive_cz>({.desc = "重铸", .file = "equip/unit_exclusive_cz"});
    addWindow<pop_cl_goods_select>({.desc = "选择淬炼材料", .file = "equip/pop_cl_goods_select", .wtype = VC::POPUP});
    addWindow<pop_once_cl>({.desc = "一键淬炼", .file = "equip/pop_once_cl", .wtype = VC::POPUP});
    addWindow<pop_hardening_tips>(
        {.desc = "淬炼精通", .file = "equip/pop_hardening_tips", .wtype = VC::POPUP, .close = true});
    addWindow<pop_recast_success>(
        {.desc = "重铸成功", .file = "equip/pop_recast_success", .wtype = VC::POPUP, .close = true, .maskText = 0.1F});

    model<JumpModel>().addJumpTarget(sys_exclusive_forge, [](const JumpParam& param) {
        return param.index ? ExclusiveForgeArgs{.opIndex = param.index} : ExclusiveForgeArgs{};
    });
}

}  // namespace cloudstep
