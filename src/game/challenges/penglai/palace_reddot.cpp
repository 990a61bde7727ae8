/*
 * Keeps two palace badges current: the reward button, lit by a damage reward that is reached but
 * unclaimed, and the hub button, lit by that or by free tries. Both are set together in one pass,
 * which runs at the start of the watch, on the palace model's update event and when the tries
 * counter changes.
 */
#include "game/challenges/penglai/palace_reddot.h"

#include <algorithm>

#include "game/challenges/penglai/palace_rules.h"
#include "game/challenges/penglai/palace_windows.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

NumberType triesCounterPalaceReddot() {
    return NumberType{config<PhoenixSingRow>().at(1).timesId};
}

// One reached and unclaimed row is enough. Without a health figure the boss counts as full, at
// 10000, so a row that asks for any damage is not reached.
bool rewardWaits(const M_QingLongGuan::RewardInfo* info) {
    if (!info) return false;
    const std::int64_t left = palace::healthLeft(info->enemyHPRatio);
    return std::ranges::any_of(palace::rewardRows(*info), [left](const palace::RewardRow& row) {
        return !row.claimed && palace::isReached(*row.row, left);
    });
}

// Without the palace's data it is asked for, and the rule runs again once it has come.
void palaceRd() {
    // Checked first, so that a closed palace sends no request and leaves both badges as they are.
    if (!model<OpenModel>().systemIsOpen(systemOf("btnBiYouGong", sys_yongchuangbiyougong.name))) return;
    PenglaixianyuCtrl& realm = ctrl<PenglaixianyuCtrl>();
    const M_QingLongGuan::PalaceData* palace = realm.getModel().getData_biYouGong();
    if (!palace) return realm.seqData_biYouGong();
    const bool reward = rewardWaits(realm.getModel().getRewardInfo_biYouGong());
    const NumberInfo* tries = model<NumberModel>().getNumberInfoByType(triesCounterPalaceReddot());
    // A palace without a state counts as state 1, in which free tries light the badge.
    const std::int64_t state = palace->state.orElse(1);
    const bool fights = tries && tries->freeNumber > 0 && (state == 1 || state == 2);
    redDots().setRedDot(redDots().idOf(sys_yongchuangbiyougong.name, "btnReward"), reward);
    // The state limits only the tries: a waiting reward lights the hub button in any state.
    redDots().setRedDot(redDots().idOf(sys_penglaixianyu.name, "btnBiYouGong"), fights || reward);
    redDots().sendUpEvent();
}

}  // namespace

void watchPalaceBadges() {
    redDotRules().watch([] {
        ctrl<PenglaixianyuCtrl>().getModel().EVENT_UPDATE_CURRGATE.subscribe([] { palaceRd(); });
        model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe([](const NumberInfo& info) {
            // Only the palace's own counter matters here; the event reports other number types as
            // well.
            if (info.numberType == triesCounterPalaceReddot()) palaceRd();
        });
        // Sets the badges from the data at hand, or requests that data if there is none yet.
        palaceRd();
    });
}

}  // namespace cloudstep
