#include "game/base/desktop_start.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "ui/view_conf.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void installBattleEdit() {
    addWindow<sys_battle_edit_main>(
        {.desc = "技能编辑器", .file = "battle_edit/sys_battle_edit_main", .wtype = VC::SYSTEM, .wneed = VC::NO});
    addWindow<sys_battle_edit_player>(
        {.desc = "技能播放器", .file = "battle_edit/sys_battle_edit_player", .wtype = VC::SYSTEM, .wneed = VC::NO});
    addWindow<pop_battle_edit_loading>(
        {.desc = "编辑器封面", .file = "battle_edit/pop_battle_edit_loading", .wtype = VC::SYS_POPUP, .mask = false});
    addWindow<pop_battle_edit_backup_list>(
        {.desc = "备份列表", .file = "battle_edit/pop_battle_edit_backup_list", .wtype = VC::POPUP});
    addWindow<pop_battle_edit_skill_select>(
        {.desc = "新建技能", .file = "battle_edit/pop_battle_edit_skill_select", .wtype = VC::POPUP});
    addWindow<pop_battle_edit_check_data>(
        {.desc = "数据检查", .file = "battle_edit/pop_battle_edit_check_data", .wtype = VC::POPUP});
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
