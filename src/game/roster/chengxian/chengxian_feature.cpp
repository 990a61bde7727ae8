/*
 * Ties the road to the rest of the game: it registers the controller, loads the road on entering,
 * and answers the role's and the lineup's questions from ChengXianModel. The hooks ask the model
 * at each call and keep no copy, so a switch or reload shows without installing them again.
 * Removed tasks and a change of gender flow the other way, into the model.
 */
#include "game/base/enter_game.h"
#include "game/base/windows/story_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "game/roster/chengxian/chengxian_ctrl.h"
#include "game/roster/chengxian/theurgy_show.h"
#include "game/stores/lineup/lineup_hooks.h"
#include "game/stores/role/role_model.h"
#include "game/stores/task/task_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kAfterGuideStory = 30070;

// Goes through getUseGondId, so with no skill in use the sex's default supplies the ultimate. 0
// means that no skill or no row was found.
int superSkill() {
    const std::optional<int> used = model<ChengXianModel>().getUseGondId();
    const UniqueSkillRow* row = used ? ChengXianModel::getDwmcfg(*used) : nullptr;
    return row ? row->superSkillId : 0;
}

// The guided demonstration ends in a story of its own; neither kind has a result window.
void endDemonstration() {
    ctrl<BattleCtrl>().closeCacheView();
    // The slot was filled by playTheurgyShow before the battle began.
    const TheurgyShow* show = model<ResultModel>().getSaveData().as<TheurgyShow>();
    if (show && show->isGuide) viewMgr().showUI(pop_story_view, {.storyId = kAfterGuideStory});
}

}  // namespace

void installChengXian() {
    registerCtrl<ChengXianCtrl>("chengxian");
    addLoad({.name = "chengxian", .rank = 430}, [] { ctrl<ChengXianCtrl>().getData(); });

    model<RoleModel>().getActiveWgid = [] { return model<ChengXianModel>().getFigureSkill(); };
    lineupHooks().superSkillId = [] { return superSkill(); };
    lineupHooks().roadSkill = [] { return model<ChengXianModel>().leaderRoadSkill(); };
    model<TaskModel>().EVENT_CHENGXIAN_REMOVED.subscribe(
        [](const std::vector<TaskRecord>& gone) { model<ChengXianModel>().setRemoveTask(gone); });
    // The unique skills are the sex's own.
    model<RoleModel>().EVENT_GENDER_CHANGED.subscribe([] { ctrl<ChengXianCtrl>().getData(); });
    addSettlement(GAME_TYPED::CHENGXIAN, {.onPlaybackEnd = [] { endDemonstration(); }});
}

}  // namespace cloudstep
