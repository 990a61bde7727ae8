/*
 * Drives the battle editor from its list of skills through a new skill and the stages of an
 * existing one, then its test windows and the check of its data; a second tour opens the battle
 * player. Neither has a player enter: they begin at the loading window. In the stage window the
 * same widgets are repeated for each stage, so they are looked up with findAll, chosen by index
 * and tapped at their centre. Settings made early are relied on later, so the order of the steps
 * matters.
 */
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "platform/files.h"
#include "tour/tour.h"

namespace cloudstep {

TOOL_TOUR(battle_edit, "BATTLE_EDIT=true") {
    // The game's sounds are not in the repository: a few stand in for the picker.
    for (const char* name : {"6101", "6120", "6125", "6203", "7001"}) {
        // The files are empty, since the picker only has to list their names. 6120 is the one
        // chosen further down.
        files().write(files().dataDir() + "res/voice/sound/" + name + ".mp3", "");
    }
    // The loading window does not last, so it is stopped at early, before the wait for its end.
    tour.stop(pop_battle_edit_loading, {}, 0.2);
    tour.waitForGone(pop_battle_edit_loading, 3);
    // The main window is first seen folded; btnExtend then opens it out, and half a second is left
    // for that.
    tour.stop(sys_battle_edit_main, "folded");
    tour.tap("sys_battle_edit_main/btnExtend");
    tour.wait(0.5);
    tour.type("sys_battle_edit_main/editSkillSearch", "21");
    tour.tap("sys_battle_edit_main/btnSearch");
    tour.stop(sys_battle_edit_main);
    tour.tap("sys_battle_edit_main/btnDel");
    tour.type("sys_battle_edit_main/editSkillDel", "51");
    tour.stop(sys_battle_edit_main, "delete");
    // The deletion is called off after the stop, so skill 51 stays.
    tour.tap("sys_battle_edit_main/btnCancelDel");

    // Two backups are made, two seconds apart, before the list to restore from is opened, so that
    // the list has entries to show.
    tour.tap("sys_battle_edit_main/btnBackup");
    tour.wait(2);
    tour.tap("sys_battle_edit_main/btnBackup");
    tour.tap("sys_battle_edit_main/btnRestore");
    tour.tap("pop_battle_edit_backup_list/btnItem");
    tour.type("pop_battle_edit_backup_list/editSkillId", "21");
    tour.wait(2);
    tour.stop(pop_battle_edit_backup_list);
    // The list is left without restoring anything.
    tour.leave(pop_battle_edit_backup_list);

    tour.tap("sys_battle_edit_main/btnNew");
    // The new skill is picked by the text of its entry and takes skill 21 as the one to copy.
    tour.tap("pop_battle_edit_skill_select/@29_连环火");
    tour.type("pop_battle_edit_skill_select/editSkillCopy", "21");
    tour.stop(pop_battle_edit_skill_select);
    tour.tap("pop_battle_edit_skill_select/btnConfirm");
    tour.wait(2);
    tour.stop(sys_battle_edit_stage, "new");
    tour.tap("sys_battle_edit_stage/btnClose");

    tour.tap("sys_battle_edit_main/btnItem1");
    // Indexes count from zero, so at(1) is the second stage's widget. If there are fewer stages,
    // at() throws and the tour ends there instead of tapping a wrong place.
    tour.tapAt(tour.findAll("sys_battle_edit_stage/txtStage").at(1)->getWorldBox().center());
    tour.stop(sys_battle_edit_stage);
    // The item is ticked first and then opened for its settings, both on the same stage. Items 6,
    // 9, 7, 8 and 3 go the same way below.
    tour.tapAt(tour.findAll("sys_battle_edit_stage/chkItem5").at(1)->getWorldBox().center());
    tour.tapAt(tour.findAll("sys_battle_edit_stage/btnItem5").at(1)->getWorldBox().center());
    tour.stop(pop_battle_edit_role_hide);
    tour.leave(pop_battle_edit_role_hide);
    tour.tapAt(tour.findAll("sys_battle_edit_stage/chkItem6").at(2)->getWorldBox().center());
    tour.tapAt(tour.findAll("sys_battle_edit_stage/btnItem6").at(2)->getWorldBox().center());
    tour.stop(pop_battle_edit_shake);
    tour.leave(pop_battle_edit_shake);
    // Items 2, 4 and 1 are opened without a tick before them.
    tour.tapAt(tour.findAll("sys_battle_edit_stage/btnItem2").at(0)->getWorldBox().center());
    tour.stop(pop_battle_edit_stage_over);
    tour.leave(pop_battle_edit_stage_over);
    tour.tapAt(tour.findAll("sys_battle_edit_stage/chkItem9").at(2)->getWorldBox().center());
    tour.tapAt(tour.findAll("sys_battle_edit_stage/btnItem9").at(2)->getWorldBox().center());
    tour.stop(pop_battle_edit_speed);
    tour.leave(pop_battle_edit_speed);
    tour.tapAt(tour.findAll("sys_battle_edit_stage/chkItem7").at(0)->getWorldBox().center());
    tour.tapAt(tour.findAll("sys_battle_edit_stage/btnItem7").at(0)->getWorldBox().center());
    tour.tap("pop_battle_edit_heti/btnEffect");
    tour.tap("pop_battle_edit_heti_select/@4002");
    tour.wait(0.5);
    tour.stop(pop_battle_edit_heti_select);
    // Confirming closes the picker and returns to the window that opened it, where the times are
    // typed next.
    tour.tap("pop_battle_edit_heti_select/btnConfirm");
    tour.type("pop_battle_edit_heti/editTimes", "2");
    tour.stop(pop_battle_edit_heti);
    tour.leave(pop_battle_edit_heti);

    tour.tapAt(tour.findAll("sys_battle_edit_stage/chkItem8").at(1)->getWorldBox().center());
    tour.tapAt(tour.findAll("sys_battle_edit_stage/btnItem8").at(1)->getWorldBox().center());
    tour.tap("pop_battle_edit_effect_ctrl/btnNew");
    tour.stop(pop_battle_edit_effect_ctrl);
    // The new entry is taken to be the last of the list. back() needs a list that is not empty, so
    // btnNew has to come first.
    tour.tapAt(tour.findAll("pop_battle_edit_effect_ctrl/btnItem").back()->getWorldBox().center());
    tour.tap("pop_battle_edit_effect_info/btnEffect");
    tour.type("pop_battle_edit_effect_select/editSearch", "5048");
    tour.tap("pop_battle_edit_effect_select/btnSearch");
    tour.wait(0.5);
    tour.stop(pop_battle_edit_effect_select);
    tour.tap("pop_battle_edit_effect_select/btnConfirm");
    tour.wait(0.5);
    tour.stop(pop_battle_edit_effect_info);
    // Confirming closes the details of the effect, which leaves only the list of effects to be
    // left.
    tour.tap("pop_battle_edit_effect_info/btnConfirm");
    tour.leave(pop_battle_edit_effect_ctrl);

    tour.tapAt(tour.findAll("sys_battle_edit_stage/btnItem4").at(2)->getWorldBox().center());
    tour.tap("pop_battle_edit_result/btnHurt");
    // The picker of models serves here for an action alone; the settings below use it for a model
    // and its action, hence the label.
    tour.tap("pop_battle_edit_models/@hurt_1");
    tour.wait(0.5);
    tour.stop(pop_battle_edit_models, "action");
    tour.tap("pop_battle_edit_models/btnConfirm");
    tour.stop(pop_battle_edit_result);
    tour.leave(pop_battle_edit_result);

    tour.tapAt(tour.findAll("sys_battle_edit_stage/chkItem3").at(0)->getWorldBox().center());
    tour.tapAt(tour.findAll("sys_battle_edit_stage/btnItem3").at(0)->getWorldBox().center());
    tour.tap("pop_battle_edit_sound/btnChoice");
    // This finds one of the empty sound files written at the start of the tour.
    tour.tap("pop_battle_edit_sound_select/@6120");
    tour.stop(pop_battle_edit_sound_select);
    tour.tap("pop_battle_edit_sound_select/btnConfirm");
    tour.type("pop_battle_edit_sound/editFramePlay", "6");
    tour.stop(pop_battle_edit_sound);
    tour.leave(pop_battle_edit_sound);

    tour.tap("sys_battle_edit_stage/btnSetting");
    // The sequence is ticked for the stop; the single target is ticked again before the settings
    // are left.
    tour.tap("pop_battle_edit_setting/chkTargetTypeSeq");
    tour.tap("pop_battle_edit_setting/btnStageMulAttackAdd");
    tour.wait(0.5);
    tour.stop(pop_battle_edit_setting);
    tour.tap("pop_battle_edit_setting/btnModelSub");
    // The model is chosen before its action. It becomes the sub model that the role control needs
    // further down.
    tour.tap("pop_battle_edit_models/@200801");
    tour.tap("pop_battle_edit_models/@skill_fit");
    tour.wait(0.5);
    tour.stop(pop_battle_edit_models);
    tour.tap("pop_battle_edit_models/btnConfirm");
    tour.tap("pop_battle_edit_setting/chkTargetTypeSingle");
    tour.leave(pop_battle_edit_setting);

    // With a sub model set, the role control shows the assistant's panel too.
    tour.tapAt(tour.findAll("sys_battle_edit_stage/btnItem1").at(0)->getWorldBox().center());
    tour.tap("pop_battle_edit_role_ctrl/chkSubMove");
    tour.tap("pop_battle_edit_role_ctrl/chkSubTarget2");
    tour.stop(pop_battle_edit_role_ctrl);
    tour.leave(pop_battle_edit_role_ctrl);

    tour.tap("sys_battle_edit_stage/btnPlay");
    // The battle is given a moment to get going, so that the stop catches it in play.
    tour.watchBattle(1.5);
    tour.stop(sys_battle_edit_stage, "playing", 0.2);
    tour.tap("sys_battle_edit_stage/btnClose");

    // The test windows are opened one by one from the main window, and each is closed before the
    // next button there is tapped.
    tour.tap("sys_battle_edit_main/btnActionTest");
    tour.wait(0.6);
    tour.stop(sys_battle_edit_action_test);
    tour.tap("sys_battle_edit_action_test/btnClose");
    tour.tap("sys_battle_edit_main/btnBlendTest");
    tour.wait(1);
    tour.stop(sys_battle_edit_blend_test);
    // The list is moved far to the left, which brings the masks into view for a second stop.
    tour.drag("sys_battle_edit_blend_test/listItems", {-1250, 0});
    tour.wait(1);
    tour.stop(sys_battle_edit_blend_test, "masks");
    tour.tap("sys_battle_edit_blend_test/btnClose");
    tour.tap("sys_battle_edit_main/btnHetiTest");
    // The test goes through the same picker as the stage's item 7, but with effect 4001 in place
    // of 4002.
    tour.tap("pop_battle_edit_heti_select/@4001");
    tour.tap("pop_battle_edit_heti_select/btnConfirm");
    tour.wait(0.8);
    tour.stop(sys_battle_edit_heti_test);
    tour.tap("sys_battle_edit_heti_test/btnClose");

    tour.tap("sys_battle_edit_main/btnCheckData");
    tour.tap("pop_battle_edit_check_data/btnHitCount");
    tour.stop(pop_battle_edit_check_data);
    tour.leave(pop_battle_edit_check_data);
}

// The battle player is started by a variable of its own, so it needs a separate tour. The loading
// window is only waited out here, having had its stop in the tour above.
TOOL_TOUR(battle_edit_player, "BATTLE_EDIT_PLAYER=true") {
    tour.waitForGone(pop_battle_edit_loading, 3);
    tour.stop(sys_battle_edit_player);
    tour.tap("sys_battle_edit_player/btnItem1");
    tour.watchBattle(1.5);
    tour.stop(sys_battle_edit_player, "playing", 0.2);
}

}  // namespace cloudstep
