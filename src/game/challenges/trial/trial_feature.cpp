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
#include "game/common/countdown/floating_countdown.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_ctrl.h"
#include "game/stores/role/role_hooks.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

constexpr int kBadgedTrials = 4;

// The campaign's trial button is badged while a trial that opens on this weekday has tries left. The trials' days
// count from Monday, 1, to Sunday, 7.
void temperingRd() {
    RedDotModel& dots = redDots();
    const int button = dots.idOf(sys_fuben.name, "btnShilian");
    dots.cleanRedDotId(RedDotId(button));
    const int weekday = (serverTime().getTimeDate().wday + 5) % 7 + 1;
    for (int trialId = 1; trialId <= kBadgedTrials; ++trialId) {
        const RedDotId key = subDotId(button, trialId);
        dots.createStartTable(key, std::nullopt);
        const ElementsTrialRow* trial = config<ElementsTrialRow>().find(trialId);
        if (!trial || std::ranges::count(trial->openDay, weekday) == 0) continue;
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
