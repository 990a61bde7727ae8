#include "game/base/battle_const.h"
#include "game/base/windows/result_windows.h"
#include "game/base/windows/trial_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "game/common/countdown/floating_countdown.h"
#include "game/stores/role/role_ctrl.h"
#include "game/stores/role/role_hooks.h"

namespace cloudstep {

// The elements trial: its record and traffic are the player record's; its battles are played here.
void installTrial() {
    service<RoleHooks>().playTrial = [](const M_WXSL::TrialResult& result) {
        // A trial is scored, never lost.
        model<ResultModel>().setSaveData({.ret = static_cast<int>(BATTLE_RESULT::WIN), .payload = result});
        ctrl<BattleCtrl>().startBattle(*result.report, GAME_TYPED::WXSL);
    };
    addSettlement(GAME_TYPED::WXSL, {.onRealEnd = [] { ctrl<RoleCtrl>().showShiLianView(); }});
    resultUnits().victory.add(GAME_TYPED::WXSL, unit_tempering_win);
    resultUnits().defeat.add(GAME_TYPED::WXSL, unit_tempering_win);
    floatingCountdownCovers().add(sys_tempering_main.name);
}

}  // namespace cloudstep
