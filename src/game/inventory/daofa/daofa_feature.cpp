#include "game/base/enter_game.h"
#include "game/inventory/daofa/daofa_ctrl.h"
#include "game/inventory/daofa/daofa_tips.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installDaofa() {
    registerCtrl<DaofaCtrl>("daofa");
    registerCtrl("daofaTips", [] { watchDaofaTips(); });
    addWindow<sys_daofa_main>({.desc = "道法背包", .file = "daofa/sys_daofa_main", .wtype = VC::SYSTEM});
    addWindow<unit_daofa_main_cell>({.desc = "道法条目", .file = "daofa/unit_daofa_main_cell"});
    addWindow<sys_daofa_info>(
        {.desc = "道法详情", .file = "daofa/sys_daofa_info", .wtype = VC::SYSTEM, .wneed = VC::NO});
    addWindow<sys_daofa_change>({.desc = "选择道法", .file = "daofa/sys_daofa_change", .wtype = VC::SYSTEM});
    addWindow<sys_daofa_strong_main>({.desc = "道法提升", .file = "daofa/sys_daofa_strong_main", .wtype = VC::SYSTEM});
    addWindow<sys_daofa_exp>(
        {.desc = "选择顿悟材料", .file = "daofa/sys_daofa_exp", .wtype = VC::SYSTEM, .wneed = VC::NO});
    addWindow<pop_daofa_once_stre>({.desc = "一键顿悟", .file = "daofa/pop_daofa_once_stre", .wtype = VC::POPUP});
    addWindow<pop_daofa_rfn_result>({.desc = "精研成功",
                                     .file = "daofa/pop_daofa_rfn_result",
                                     .wtype = VC::POPUP,
                                     .close = true,
                                     .maskText = 0.1F});
}

}  // namespace cloudstep
