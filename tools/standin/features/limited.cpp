// The limited events that count the role's recharges: each row's condition names the total to reach.
#include <array>

#include "game/activities/activity/activity_config.h"
#include "game/activities/recharge/recharge_config.h"
#include "game/base/task_config.h"
#include "pb/activity.h"
#include "pb/charge.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/activity.h"
#include "standin/features/recharge.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

using M_Activity::ActivityState;
using M_Activity::SubState;

// Cumulative recharge, of VIP levels, of equipment, of daofa gear and of exclusive gear.
constexpr std::array kRechargeTotals{20011, 20024, 20025, 20017, 20016};

struct RechargeTotal {
    Amount yuanbao = 0;  // Bought while the events run.
};

// Each row's progress towards its condition, the yuanbao bought or the VIP level; rows reached are complete.
void countTotal(Player& player, ActivityState& state, bool push) {
    ActivityState changed{.actId = state.actId};
    for (const auto& [subId, row] : *localActRows(static_cast<int>(state.actId))) {
        if (subId <= 0) continue;
        const TaskConditionRow* condition = config<TaskConditionRow>().find(static_cast<int>(row.number("params")));
        if (!condition) continue;
        const Amount total =
            condition->counter == "vipLevel" ? vipLevelOf(player) : player.state<RechargeTotal>().yuanbao;
        SubState& sub = state.subList.edit()[subId];
        const SubState before = sub;
        sub.subId = subId;
        sub.progress = M_Activity::Progress{.num = total, .targetNum = condition->param1.value_or(0)};
        sub.complete = total >= condition->param1.value_or(0);
        sub.finish = *sub.finish;
        if (!(sub == before)) changed.subList.edit()[subId] = sub;
    }
    if (push && changed.subList.has()) player.push(M_Activity::synSubData, changed);
}

void seedVeteran(Player& player) {
    player.state<RechargeTotal>().yuanbao = 980;
    for (const int actId : kRechargeTotals) {
        ActivityState state{.actId = actId};
        countTotal(player, state, false);
        state.subList.edit()[1].finish = true;
        seedLimited(player, state, now() - 2 * kSecondsPerDay, now() + 3 * kSecondsPerDay + 4 * 3600 + 5 * 60 + 6);
    }
}

void charged(Player& player, std::int64_t productId) {
    const ChargeProduct* product = config<ChargeProduct>("charge_products").find(static_cast<int>(productId));
    if (!product) return;
    player.state<RechargeTotal>().yuanbao += product->diamon;
    for (const int actId : kRechargeTotals) {
        if (ActivityState* state = limitedStateOf(player, actId)) countTotal(player, *state, true);
    }
}

}  // namespace

STANDIN_FEATURE(limited) {
    onVeteran(seedVeteran);
    onCharged("limited", [](Player& player, std::int64_t productId, const M_Charge::ChargeRecord&) {
        charged(player, productId);
    });
}

}  // namespace cloudstep::standin
