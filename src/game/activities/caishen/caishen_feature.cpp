/*
 * Installs the caishen treasure: its main button, its controller and the rule for its red dots.
 * The rule works the three dots out afresh from the activity's current state and configuration,
 * and keeps nothing between runs. It shares the row reading and the charge logic of caishen_rules
 * with the windows.
 */
#include "game/activities/activity/activity_buttons.h"
#include "game/activities/activity/activity_model.h"
#include "game/activities/caishen/caishen_ctrl.h"
#include "game/activities/caishen/caishen_rules.h"
#include "game/base/enter_game.h"
#include "game/base/shop/shop_config.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// The one-dig button while free digs are left; the store's tabs while a charge row is claimable, or an exchange
// open with exchanges left.
constexpr int kFreeDigDot = 2801;
constexpr int kGoldKeyDot = 2802;
constexpr int kFindDragonDot = 2803;

void limitCaiShenRd() {
    const ActivityModel& acts = model<ActivityModel>();
    const ActivityState* state = acts.getLimitDataById(kCaishen);
    if (!state || state->subList->empty()) {
        // Ended, or not yet known: nothing is to be had.
        for (const int dot : {kFreeDigDot, kGoldKeyDot, kFindDragonDot}) redDots().cleanRedDotId(dot, true);
        return;
    }
    const CaishenRows rows = readCaishenRows(acts.getActConfigById(kCaishen));
    bool charge = false;
    bool exchange = false;
    {
        for (const ActivityConfRow* row : rows.charges) {
            const ActivitySubState* sub = acts.setSubData(kCaishen, row->id);
            // A row without a sub state counts as never claimed and never recharged.
            const std::int64_t claims = sub ? *sub->joinTimes : 0;
            const std::int64_t made = sub && !sub->extraData.empty() ? sub->extraData[0] : 0;
            // One claimable row lights the dot: with times 3, a row with 2 recharges and 1 claim
            // is enough.
            charge = charge || chargeLook(made, claims, row->number("times")) == ChargeLook::claimable;
        }
        for (const ActivityConfRow* row : rows.exchanges) {
            // front() needs a non-empty list, and readCaishenRows lets no exchange row through
            // without one.
            const ActShopRow* sold = config<ActShopRow>().find(static_cast<int>((*row)["params"].numbers().front()));
            const ActivitySubState* sub = acts.setSubData(kCaishen, row->id);
            // A missing shop row, or one without selfTimes, counts as having no exchanges left.
            const bool left = sold && sold->selfTimes.value_or(0) > (sub ? *sub->joinTimes : 0);
            exchange = exchange || (left && caishenTreasure(state) >= row->number("lvLimit"));
        }
    }
    redDots().setRedDot(kFreeDigDot, rows.freeTimes > caishenFreeUsed(state));
    redDots().setRedDot(kGoldKeyDot, charge);
    redDots().setRedDot(kFindDragonDot, exchange);
    // Sent once, after the three dots have their new values.
    redDots().sendUpEvent();
}

}  // namespace

void installCaiShen() {
    addMainButton({.key = "CaiShen",
                   .window = "sys_caishenbaozang",
                   .text = "财神宝藏",
                   .rank = 140,
                   .open = limitedRunning<kCaishen>});
    registerCtrl<CaishenCtrl>("caishen");
    redDotRules().onLimit(kCaishen, [] { limitCaiShenRd(); });
}

}  // namespace cloudstep
