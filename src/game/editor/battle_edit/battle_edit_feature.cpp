/*
 * Registers a start action for each of two desktop tools; each action opens the tool's own view
 * first and the shared loading popup second.
 */
#include "game/base/desktop_start.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void installBattleEdit() {
    addDesktopStart(DesktopTool::battleEditor, [] {
        viewMgr().showUI(sys_battle_edit_main);
        viewMgr().showUI(pop_battle_edit_loading);
    });
    addDesktopStart(DesktopTool::battlePlayer, [] {
        viewMgr().showUI(sys_battle_edit_player);
        viewMgr().showUI(pop_battle_edit_loading);
    });
}

}  // namespace cloudstep
