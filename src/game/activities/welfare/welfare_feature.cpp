#include <algorithm>

#include "game/activities/activity/activity_pages.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/settlement.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {

namespace {

// The weekly gifts' tab is badged while one offered is not bought; looking at it clears the badge.
void weekGiftRd() {
    const ActivityState* state = model<ActivityModel>().getDailyDataById(kVipWelfareAct);
    if (!state) return;
    const bool waits = std::ranges::any_of(
        *state->subList, [](const auto& entry) { return entry.first > kWeeklyGiftFrom && !entry.second.finish; });
    if (!waits) return;
    redDots().setRedDot(redDots().idOf(unit_daily_welfare.name, "btn2"), true);
    redDots().sendUpEvent();
}

}  // namespace

void cleanWeekGiftRd() {
    redDots().cleanRedDotId(redDots().idOf(unit_daily_welfare.name, "btn2"), true);
}

void installWelfare() {
    redDotRules().startUp.add(StartRule::weekGiftRd, [] { weekGiftRd(); });
    addActivityPage(ActKind::Daily, kSignInAct);
    addActivityPage(ActKind::Daily, kLoginDaysAct);
    addActivityPage(ActKind::Daily, 10004);
    addActivityPage(ActKind::Daily, kVipGiftAct);
    addActivityPage(ActKind::Daily, kCardAct);
    addActivityPage(ActKind::Daily, kServerWelfareAct);
    addActivityPage(ActKind::Daily, kVipWelfareAct);
    addActivityPage(ActKind::Daily, kBanquetAct);
    addActivityPage(ActKind::Daily, 10014);
    // A demo battle of the first recharge ends straight back on its window, with nothing to settle.
    addSettlement(GAME_TYPED::FIRST_FLUSH, {.onPlaybackEnd = [] { ctrl<BattleCtrl>().closeCacheView(); }});
    // The main screen's buttons of the two recharges follow their purchase states.
    for (const int actId : {kFirstFlushAct, kSecondFlushAct}) {
        model<ActivityModel>().EVENT_ACT({ActKind::Daily, actId}).subscribe([](const ActivityState&) {
            model<OpenModel>().onSystemChange();
        });
    }
}

}  // namespace cloudstep
