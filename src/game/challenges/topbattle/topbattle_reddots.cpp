#include "game/challenges/topbattle/topbattle_reddots.h"

#include "game/base/windows/main_windows.h"
#include "game/challenges/topbattle/sanzhenrong_ctrl.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

constexpr int kRewardHour = 21;

// The day's stage reward waits from nine in the evening until it is claimed.
void szrRd() {
    RedDotModel& dots = redDots();
    const int reward = dots.idOf(sys_top_battle.name, "btnStageReward");
    const int entry = dots.idOf(sys_main.name, "btnDianFeng");
    const bool before = dots.isLit(entry);
    const bool late = serverTime().getTimeDate().hour >= kRewardHour;
    const bool waiting = late && !model<SanzhenrongModel>().isGotDailyReware();
    if (!late) ctrl<SanzhenrongCtrl>().refreshAtNine();
    dots.setRedDot(reward, waiting);
    dots.setRedDot(entry, waiting);
    if (before != dots.isLit(entry)) dots.sendUpEvent();
}

}  // namespace

void installTopBattleRedDots() {
    RedDotRules& rules = redDotRules();
    rules.startUp.add(StartRule::szrRd, [] { szrRd(); });
    rules.watch([] {
        ctrl<SanzhenrongCtrl>().reqSZRData();
        model<SanzhenrongModel>().EVENT_REWARD.subscribe([] { szrRd(); });
        model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe([](const NumberInfo&) { szrRd(); });
    });
}

}  // namespace cloudstep
