#include <algorithm>

#include "game/base/battle_const.h"
#include "game/base/trial_config.h"
#include "game/base/windows/fuben_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/base/windows/trial_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "game/campaign/campaign_hooks.h"
#include "game/challenges/trial/trial_rules.h"
#include "game/common/countdown/floating_countdown.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_ctrl.h"
#include "game/stores/role/role_hooks.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

constexpr int kBadgedTrials = 4;

// The campaign's trial button is badged while a trial that the screen opens today has tries left. The rows' days
// name Monday to Saturday only: on Sundays, and on the day the trials opened for the role, all four are open.
void temperingRd() {
    RedDotModel& dots = redDots();
    const int button = dots.idOf(sys_fuben.name, "btnShilian");
    dots.cleanRedDotId(RedDotId(button));
    const std::vector<int> open =
        trialsOpenAt(serverTime().getTime(), model<RoleModel>().getShiLianList().openTime.orElse(0));
    for (int trialId = 1; trialId <= kBadgedTrials; ++trialId) {
        const RedDotId key = subDotId(button, trialId);
        dots.createStartTable(key, std::nullopt);
        const ElementsTrialRow* trial = config<ElementsTrialRow>().find(trialId);
        if (!trial || std::ranges::count(open, trialId) == 0) continue;
        if (model<NumberModel>().getCurCountByType(NumberType(trial->numberId)) <= 0) continue;
        dots.retainRedDotId(RedDotId(button));
        dots.retainRedDotId(key);
    }
}

}  // namespace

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
    campaignHooks().temperingRd = [] { temperingRd(); };
}

}  // namespace cloudstep
