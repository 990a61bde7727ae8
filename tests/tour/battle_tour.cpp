/*
 * Plays two battles from the same local report, one plain and one as a trial, and then walks a
 * newcomer through the prologue up to its first words. Both battles are started directly through
 * BattleCtrl, so no map or stage is passed on the way. The prologue is driven by taps alone once
 * startPrologue has set it going.
 */
#include "game/base/windows/story_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_updates.h"
#include "game/battle/report/local_report.h"
#include "game/stores/role/role_model.h"
#include "runtime/config.h"
#include "support/game/bubble_row.h"
#include "support/game/prologue.h"
#include "tour/tour.h"

namespace cloudstep {

// Under a full row of bubbles, which rests over the field while the battle is played.
TOUR(battle) {
    tour.enter("veteran");
    raiseFullBubbleRow();
    ctrl<BattleCtrl>().startBattle(loadLocalReport("res/db/local_report/showcase_report"), GAME_TYPED::ARGUE);
    tour.stop(sys_battle, "speed", 0.5);
    tour.watchBattle(1.5);
    tour.stop(sys_battle, "start", 0);
    tour.watchBattle(7.5);
    tour.stop(sys_battle, {}, 0);
    // The story window is opened over the running battle and must be left again before the fight
    // is watched to its end.
    viewMgr().showUI(pop_story_view, {.storyId = 41001});
    tour.stop(pop_story_view, "battle", 2);
    tour.leave(pop_story_view);
    tour.watchBattleUntil("sys_battle/maskLayout", 120);
    tour.stop(sys_battle, "master", 0.5);
}

TOUR(battle_trial) {
    dbMgr().replaceTable("elements_trial", R"([{"id": 1, "idx": 1, "name": "金", "typeShow": 2, "effect": 1}])");
    dbMgr().replaceTable("elements_level_conf", R"([{"levelId": 11, "chapterId": 1,
        "showReward": [[101003, 1], [101005, 1]], "rewardCondition": [[100, [101003, 50], [101005, 5]]]}])");
    tour.enter("veteran");
    // The ids must match the row put into elements_level_conf above, levelId 11 in chapterId 1,
    // and be set before the battle starts.
    model<RoleModel>().setNowChapterId(1);
    model<RoleModel>().setNowLevelId(11);
    ctrl<BattleCtrl>().startBattle(loadLocalReport("res/db/local_report/showcase_report"), GAME_TYPED::WXSL);
    tour.waitFor("sys_battle/pnlWXSL");
    tour.watchBattleUnderFullRow("trial");
}

TOUR(prologue) {
    startPrologue(tour, "newcomer");
    tour.stop(sys_xuzhang_pre, {}, 4);
    // The help picture comes only after a long scene, hence the limit of 120.
    tour.waitFor("sys_xuzhang_pre/imgHelp", 120);
    tour.stop(sys_xuzhang_pre, "help");
    tour.tap("sys_xuzhang_pre/imgHelp");
    tour.stop(pop_xuzhang_role, {}, 1.5);
    tour.tap("pop_xuzhang_role/imgFeMaleD");
    tour.stop(pop_xuzhang_role, "female", 1.5);
    tour.tap("pop_xuzhang_role/imgChoice");
    tour.expectText("sys_xuzhang_pre/txtDesc1", "从此展开", 120);
    tour.stop(sys_xuzhang_pre, "words", 0.1);
}

}  // namespace cloudstep
