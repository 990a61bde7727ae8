#include "game/battle/settlement.h"
#include "game/campaign/result/result_model.h"
#include "game/campaign/result/result_windows.h"
#include "game/role/role/role_model.h"
#include "ui/view_conf.h"

namespace cloudstep {

void installResult() {
    addWindow<pop_fuben_win>({.desc = "战斗胜利", .file = "result/pop_fuben_win", .wtype = VC::POPUP});
    addWindow<pop_fuben_failure>({.desc = "战斗失败", .file = "result/pop_fuben_failure", .wtype = VC::POPUP});
    addWindow<unit_fuben_win>({.desc = "征途胜利", .file = "result/unit_fuben_win"});
    addWindow<unit_fuben_failure>({.desc = "征途失败", .file = "result/unit_fuben_failure"});
    resultUnits().victory.add(GAME_TYPED::FUBEN, unit_fuben_win);
    settlements().setResultWindow([] { model<ResultModel>().openJieSuanView(); });

    // A trial is scored, never lost.
    model<RoleModel>().EVENT_TRIAL_FOUGHT.subscribe([](const M_WXSL::TrialResult& trial) {
        model<ResultModel>().setSaveData({.ret = static_cast<int>(BATTLE_RESULT::WIN), .payload = trial});
    });
}

}  // namespace cloudstep
