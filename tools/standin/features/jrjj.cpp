// The festival retreats: free retreats and then retreats for an exchange item, drawn from the ordinary drop and on
// every tenth from the sure one; chests along the count; the exchange item for yuanbao at the steps' prices; and
// rewards for single recharges.
#include <algorithm>
#include <map>

#include "game/activities/activity/activity_config.h"
#include "game/activities/jrjj/jrjj_rules.h"
#include "game/activities/recharge/recharge_config.h"
#include "game/base/goods/bag_config.h"
#include "game/base/res_type.h"
#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "pb/errors/game.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/activity.h"
#include "standin/features/bag.h"
#include "standin/features/recharge.h"

namespace cloudstep::standin {
namespace {

using M_Activity::ActivityState;
using M_Activity::SubState;

// The recharges that each reward row has seen, and the claims taken.
struct JrjjBook {
    // Keyed by the reward row's id: first is how many recharges counted for the row, second how
    // many rewards were claimed. Neither is ever lowered here, so the difference is what still
    // waits to be claimed.
    std::map<int, std::pair<std::int64_t, std::int64_t>> charges;
};

// The returned rows are pointers into the table that `keep` holds, so the caller must keep `keep`
// alive for as long as it uses them.
JrjjRows rowsOfJrjj(Player& player, SharedActRows& keep) {
    keep = actRowsOf(player, kJrjj);
    return readJrjjRows({.data = keep});
}

// Play stops a day before the record's end: with an end 3 days and 6 hours away, 2 days and 6
// hours of play remain. Without a record or an end time there is no play.
bool playingJrjj(Player& player) {
    const M_Activity::ConfRecord* record = limitedConfOf(player, kJrjj);
    return record && record->eTime.has() && now() < record->eTime - kSecondsPerDay;
}

// The activity's counters, in order: free retreats used, all retreats made, exchange items bought.
// A shorter list is filled up with zeros, so callers may index 0 to 2; the reference points into
// `state`, so changes through it are kept.
std::vector<std::int64_t>& numbersOfJrjj(ActivityState& state) {
    std::vector<std::int64_t>& numbers = state.extraData.edit();
    numbers.resize(std::max<std::size_t>(numbers.size(), 3), 0);
    return numbers;
}

// The chests that the count reaches are complete; a claimed one stays claimed.
void countChestsJrjj(ActivityState& state, const JrjjRows& rows, ActivityState& changed) {
    const std::int64_t retreats = numbersOfJrjj(state)[1];
    for (const ActivityConfRow* row : rows.chests) {
        SubState& sub = state.subList.edit()[row->id];
        const bool reached = retreats >= row->number("params");
        // A chest with no sub id yet goes into `changed` even when it is not reached; after that,
        // only a chest whose completion flips does.
        if (sub.subId.has() && sub.complete == reached) continue;
        sub.subId = row->id;
        sub.complete = reached;
        sub.finish = *sub.finish;
        changed.subList.edit()[row->id] = sub;
    }
}

// A reward row is claimable while it has seen more recharges than claims, used up at its times.
SubState chargeState(Player& player, const ActivityConfRow& row) {
    // Indexing the map adds a row not seen before as 0 and 0, so it reads as neither complete nor
    // finished while `times` is positive.
    const auto& [made, taken] = player.state<JrjjBook>().charges[row.id];
    const std::int64_t times = row.number("times");
    // With 3 times, 2 recharges and 1 claim, the row is claimable with 2 times left. With 5
    // recharges and 3 claims it is finished, not claimable, and shows 0 left, as recharges beyond
    // the times earn nothing.
    return {.subId = row.id,
            .finish = taken >= times,
            .complete = made > taken && taken < times,
            .extraData = {std::max<std::int64_t>(0, times - taken)}};
}

M_Activity::OperateReply retreat(Player& player, ActivityState& state, const JrjjRows& rows) {
    require(playingJrjj(player), ActivityError::invalidTime);
    const ActivityConfRow& row = *rows.retreat;
    std::vector<std::int64_t>& numbers = numbersOfJrjj(state);
    // Free retreats go first and raise both counters; a paid one raises only the total.
    if (numbers[0] < rows.freeRetreats()) {
        ++numbers[0];
    } else {
        const GoodsAmounts cost = row["params"].goods();
        // A row without a price must not turn into endless free retreats once the free ones are
        // gone.
        require(!cost.empty(), ActivityError::cantJoin);
        requireGoods(player, cost);
        spend(player, cost);
    }
    ++numbers[1];
    // Tested after the count is raised, so the 10th and 20th retreats take the sure drop, free
    // ones included. From 75 retreats, the fifth one more is sure.
    const bool sure = numbers[1] % 10 == 0;
    const int drop = static_cast<int>(row.number(sure ? "tenDrop" : "normalDrop"));
    const std::vector<Goods> granted = grant(player, {rollDrop(drop)});
    ActivityState changed{.actId = kJrjj, .extraData = numbers};
    // Runs after the count is raised, so a chest that this very retreat reaches goes out in the
    // same push.
    countChestsJrjj(state, rows, changed);
    player.push(M_Activity::synSubData, changed);
    return {.goodsList = granted};
}

M_Activity::OperateReply exchangeJrjj(Player& player, ActivityState& state, const JrjjRows& rows,
                                      const M_Activity::OperateRequest& claim) {
    require(playingJrjj(player), ActivityError::invalidTime);
    require(claim.extraData.size() == 1 && claim.extraData[0] > 0, SystemError::argument);
    std::vector<std::int64_t>& numbers = numbersOfJrjj(state);
    const Amount count = claim.extraData[0];
    require(numbers[2] + count <= rows.exchangeTimes(), ActivityError::overBuyLimit);
    const std::vector<Amount> prices = jrjjPriceList(*rows.exchange);
    Amount cost = 0;
    for (Amount unit = numbers[2]; unit < numbers[2] + count; ++unit) {
        // Each unit is priced by how many were bought before it, and the last price repeats beyond
        // the list. With prices 10, 20, 30 and one already bought, three more cost 20 + 30 + 30 =
        // 80.
        cost += prices.empty() ? 0 : prices[static_cast<std::size_t>(std::min<Amount>(unit, std::ssize(prices) - 1))];
    }
    requireGoods(player, {{ResType::YUANBAO, cost}});
    spend(player, {{ResType::YUANBAO, cost}});
    numbers[2] += count;
    const std::vector<Goods> granted = grant(player, {{rows.exchangeGoods(), count}});
    player.push(M_Activity::synSubData, {.actId = kJrjj, .extraData = numbers});
    return {.goodsList = granted};
}

// Unlike the other claims, this one does not ask whether play is on, so chests earned earlier can
// still be claimed on the closing day.
M_Activity::OperateReply claimChest(Player& player, ActivityState& state, const ActivityConfRow& row) {
    SubState& sub = state.subList.edit()[row.id];
    require(sub.complete, ActivityError::notFinish);
    require(!sub.finish, ActivityError::hadFinish);
    sub.finish = true;
    const std::vector<Goods> granted = grant(player, row.rewardColumns(4));
    player.push(M_Activity::synSubData, {.actId = kJrjj, .subList = {{row.id, sub}}});
    return {.goodsList = granted};
}

M_Activity::OperateReply claimChargeJrjj(Player& player, ActivityState& state, const ActivityConfRow& row) {
    require(playingJrjj(player), ActivityError::invalidTime);
    // This local hides the clock function `now()` for the rest of the method.
    const SubState now = chargeState(player, row);
    // Checked before completeness, because a used-up row is never complete and would otherwise be
    // refused as not finished.
    require(!now.finish, ActivityError::youGotAll);
    require(now.complete, ActivityError::notFinish);
    ++player.state<JrjjBook>().charges[row.id].second;
    // Worked out again after the claim is counted, so the row stays claimable if further recharges
    // and times are left.
    const SubState after = chargeState(player, row);
    state.subList.edit()[row.id] = after;
    const std::vector<Goods> granted = grant(player, row.rewardColumns(4));
    player.push(M_Activity::synSubData, {.actId = kJrjj, .subList = {{row.id, after}}});
    return {.goodsList = granted};
}

M_Activity::OperateReply operateJrjj(Player& player, ActivityState& state, const M_Activity::OperateRequest& claim) {
    require(claim.subId.has(), ActivityError::cantJoin);
    SharedActRows keep;
    const JrjjRows rows = rowsOfJrjj(player, keep);
    const int subId = static_cast<int>(claim.subId);
    // The retreat and exchange rows may be missing from the table, so each pointer is tested
    // before use; the handlers dereference them without asking again.
    if (rows.retreat && subId == rows.retreat->id) return retreat(player, state, rows);
    if (rows.exchange && subId == rows.exchange->id) return exchangeJrjj(player, state, rows, claim);
    for (const ActivityConfRow* row : rows.chests) {
        if (row->id == subId) return claimChest(player, state, *row);
    }
    for (const ActivityConfRow* row : rows.charges) {
        if (row->id == subId) return claimChargeJrjj(player, state, *row);
    }
    refuse(ActivityError::cantJoin);
}

// What the retreats draw from, for the goods list.
std::vector<Goods> poolOf(const JrjjRows& rows) {
    std::vector<Goods> pool;
    if (!rows.retreat) return pool;
    for (const char* column : {"tenDrop", "normalDrop"}) {
        // Goods that stand in both drops are listed twice, as nothing is merged.
        for (const GoodsAmount& goods : getDropGoods(static_cast<int>(rows.retreat->number(column)))) {
            pool.push_back({.goodsId = goods.goodsId, .count = goods.amount});
        }
    }
    return pool;
}

// The veteran has retreated 75 times, the first chest waiting; one free retreat used, three items bought; the
// 30-yuan reward taken and a 98-yuan recharge made.
void seedVeteranJrjj(Player& player) {
    const SharedActRows table = localActRows(kJrjj);
    const JrjjRows rows = readJrjjRows({.data = table});
    ActivityState state{.actId = kJrjj, .extraData = {1, 75, 3}, .goodsList = poolOf(rows)};
    // Must be set before the loop below, since `chargeState` reads the flags from this book.
    player.state<JrjjBook>().charges = {{1, {1, 1}}, {2, {1, 0}}};
    for (const ActivityConfRow* row : rows.charges) state.subList.edit()[row->id] = chargeState(player, *row);
    // Only takes the list of changed chests, which nobody needs while seeding.
    ActivityState unused{.actId = kJrjj};
    countChestsJrjj(state, rows, unused);
    seedLimited(player, state, now() - kSecondsPerDay, now() + 3 * kSecondsPerDay + 6 * 3600 + 40);
}

void chargedJrjj(Player& player, std::int64_t productId) {
    ActivityState* state = limitedStateOf(player, kJrjj);
    const ChargeProduct* product = config<ChargeProduct>("charge_products").find(static_cast<int>(productId));
    if (!state || !product || !playingJrjj(player)) return;
    SharedActRows keep;
    ActivityState changed{.actId = kJrjj};
    // The temporary rows live through the whole loop because the range binds to their member; the
    // table behind them lives in `keep`.
    for (const ActivityConfRow* row : rowsOfJrjj(player, keep).charges) {
        // One recharge counts for every row whose threshold it meets: 98 raises both a 30 row and
        // a 98 row.
        if (product->money < static_cast<double>(row->number("params"))) continue;
        ++player.state<JrjjBook>().charges[row->id].first;
        state->subList.edit()[row->id] = chargeState(player, *row);
        changed.subList.edit()[row->id] = state->subList->at(row->id);
    }
    if (changed.subList.has()) player.push(M_Activity::synSubData, changed);
}

}  // namespace

STANDIN_FEATURE(jrjj) {
    onVeteran(seedVeteranJrjj);
    onActivityClaim(kJrjj, operateJrjj);
    onCharged("jrjj", [](Player& player, std::int64_t productId, const M_Charge::ChargeRecord&) {
        chargedJrjj(player, productId);
    });
}

}  // namespace cloudstep::standin
