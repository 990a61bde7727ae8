#include "game/base/enter_game.h"
#include "game/base/windows/evil_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/campaign/evil/evil_ctrl.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installEvil() {
    registerCtrl<EvilCtrl>("evil");
    addLoad(LoadStep::evil, [] { ctrl<EvilCtrl>().getDevilData(); });

    addWindow<sys_evil_invasion>({.desc = "邪灵入侵", .file = "evil/sys_evil_invasion", .wtype = VC::SYSTEM});
    addWindow<pop_evil_chechpoint>(
        {.desc = "邪灵挑战", .file = "evil/pop_evil_chechpoint", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true});
    addWindow<pop_evil_repuplse>(
        {.desc = "击退邪灵", .file = "evil/pop_evil_repuplse", .wtype = VC::POPUP, .open = VC::TOBIG});
    addWindow<unit_battle_evil>({.desc = "邪灵胜利条件", .file = "evil/unit_battle_evil"});
    addWindow<unit_evil_win>({.desc = "邪灵胜利", .file = "evil/unit_evil_win"});
    addWindow<unit_evil_failure>({.desc = "邪灵失败", .file = "result/unit_fuben_failure"});
    resultUnits().victory.add(GAME_TYPED::EVIL, unit_evil_win);
    resultUnits().defeat.add(GAME_TYPED::EVIL, unit_evil_failure);
}

}  // namespace cloudstep
