#include "game/editor/battle_edit/battle_edit_windows.h"
#include "tour/tour.h"

namespace cloudstep {

TOOL_TOUR(battle_edit, "BATTLE_EDIT=true") {
    tour.stop(pop_battle_edit_loading, {}, 0.2);
    tour.waitForGone(pop_battle_edit_loading, 3);
    tour.type("sys_battle_edit_main/editSkillSearch", "21");
    tour.tap("sys_battle_edit_main/btnSearch");
    tour.stop(sys_battle_edit_main);
    tour.tap("sys_battle_edit_main/btnDel");
    tour.type("sys_battle_edit_main/editSkillDel", "51");
    tour.stop(sys_battle_edit_main, "delete");
    tour.tap("sys_battle_edit_main/btnCancelDel");

    tour.tap("sys_battle_edit_main/btnBackup");
    tour.wait(2);
    tour.tap("sys_battle_edit_main/btnBackup");
    tour.tap("sys_battle_edit_main/btnRestore");
    tour.tap("pop_battle_edit_backup_list/btnItem");
    tour.type("pop_battle_edit_backup_list/editSkillId", "21");
    tour.wait(2);
    tour.stop(pop_battle_edit_backup_list);
    tour.leave(pop_battle_edit_backup_list);

    tour.tap("sys_battle_edit_main/btnNew");
    tour.tap("pop_battle_edit_skill_select/@29_连环火");
    tour.type("pop_battle_edit_skill_select/editSkillCopy", "21");
    tour.stop(pop_battle_edit_skill_select);
    tour.tap("pop_battle_edit_skill_select/btnConfirm");
    tour.wait(2);
    tour.stop(sys_battle_edit_stage, "new");
    tour.tap("sys_battle_edit_stage/btnClose");

    tour.tap("sys_battle_edit_main/btnItem1");
    tour.tapAt(tour.findAll("sys_battle_edit_stage/txtStage").at(1)->getWorldBox().center());
    tour.stop(sys_battle_edit_stage);
    tour.tapAt(tour.findAll("sys_battle_edit_stage/chkItem5").at(1)->getWorldBox().center());
    tour.tapAt(tour.findAll("sys_battle_edit_stage/btnItem5").at(1)->getWorldBox().center());
    tour.stop(pop_battle_edit_role_hide);
    tour.leave(pop_battle_edit_role_hide);
    tour.tapAt(tour.findAll("sys_battle_edit_stage/chkItem6").at(2)->getWorldBox().center());
    tour.tapAt(tour.findAll("sys_battle_edit_stage/btnItem6").at(2)->getWorldBox().center());
    tour.stop(pop_battle_edit_shake);
    tour.leave(pop_battle_edit_shake);
    tour.tapAt(tour.findAll("sys_battle_edit_stage/btnItem2").at(0)->getWorldBox().center());
    tour.stop(pop_battle_edit_stage_over);
    tour.leave(pop_battle_edit_stage_over);
    tour.tapAt(tour.findAll("sys_battle_edit_stage/chkItem9").at(2)->getWorldBox().center());
    tour.tapAt(tour.findAll("sys_battle_edit_stage/btnItem9").at(2)->getWorldBox().center());
    tour.stop(pop_battle_edit_speed);
    tour.leave(pop_battle_edit_speed);
    tour.tap("sys_battle_edit_stage/btnPlay");
    tour.watchBattle(1.5);
    tour.stop(sys_battle_edit_stage, "playing", 0.2);
    tour.tap("sys_battle_edit_stage/btnClose");

    tour.tap("sys_battle_edit_main/btnCheckData");
    tour.tap("pop_battle_edit_check_data/btnHitCount");
    tour.stop(pop_battle_edit_check_data);
    tour.leave(pop_battle_edit_check_data);
}

TOOL_TOUR(battle_edit_player, "BATTLE_EDIT_PLAYER=true") {
    tour.waitForGone(pop_battle_edit_loading, 3);
    tour.stop(sys_battle_edit_player);
    tour.tap("sys_battle_edit_player/btnItem1");
    tour.watchBattle(1.5);
    tour.stop(sys_battle_edit_player, "playing", 0.2);
}

}  // namespace cloudstep
