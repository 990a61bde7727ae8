#include "game/base/enter_game.h"
#include "game/base/windows/runes_windows.h"
#include "game/roster/runes/runes_ctrl.h"
#include "game/roster/runes/runes_reddots.h"
#include "ui/view_conf.h"

namespace cloudstep {
namespace {

void addRuneWindows() {
    addWindow<sys_runes>({.desc = "符纹", .file = "runes/sys_runes", .wtype = VC::SYSTEM});
    addWindow<unit_runes_main_cell>({.desc = "符纹条目", .file = "runes/unit_runes_main_cell"});
    addWindow<sys_runes_choose>(
        {.desc = "选择符纹", .file = "runes/sys_runes_choose", .wtype = VC::SYSTEM, .wneed = VC::BOTTON});
    addWindow<sys_runes_upgrade>({.desc = "符纹升级", .file = "runes/sys_runes_upgrade", .wtype = VC::SYSTEM});
    addWindow<sys_runes_learn>({.desc = "绘纹", .file = "runes/sys_runes_learn", .wtype = VC::SYSTEM});
    addWindow<pop_runes_equipped>(
        {.desc = "符纹详情", .file = "runes/pop_runes_equipped", .wtype = VC::POPUP, .close = true});
    addWindow<pop_runes_up_quality>({.desc = "符纹升品", .file = "runes/pop_runes_up_quality", .wtype = VC::POPUP});
    addWindow<pop_runes_full_tips>({.desc = "符纹已满", .file = "runes/pop_runes_full_tips", .wtype = VC::POPUP});
}

}  // namespace

void installRunes() {
    registerCtrl<RunesCtrl>("runes");
    installRunesRedDots();
    addRuneWindows();
}

}  // namespace cloudstep
