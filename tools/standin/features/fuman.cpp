// The fuman celebration: gifts counted from single recharges, gifts for the first three days that a missed day can
// buy back, play goals counted from the role's own counters, and a role shop of exchanges for its tokens and of
// discounts that close a day before the end.
#include <algorithm>
#include <map>

#include "game/activities/activity/activity_config.h"
#include "game/activities/activity/activity_model.h"
#include "game/activities/fuman/fuman_rules.h"
#include "game/activities/recharge/recharge_config.h"
#include "game/base/shop/shop_config.h"
#include "game/base/task_config.h"
#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/activity.h"
#include "standin/features/bag.h"
#include "standin/features/recharge.h"
#include "standin/features/shop.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

using M_Activity::ActivityState;
using M_Activity::SubState;

constexpr int kFirstDiscount = 8201;

// How far each goal's counter has risen since the celebration began, and where it stood when last looked at.
struct FumanBook {
    std::map<std::string, std::int64_t> since;
    std::map<std::string, std::int64_t> lastSeen;
};

std::int64_t risenSince(Player& player, const std::string& counter) {
    FumanBook& book = player.state<FumanBook>();
    const std::int64_t present = counterOf(player, counter);
    const auto seen = book.lastSeen.find(counter);
    if (seen != book.lastSeen.end()) book.since[counter] += std::max<std::int64_t>(0, present - seen->second);
    book.lastSeen[counter] = present;
    return book.since[counter];
}

ActConfView viewOfFuman(Player& player) {
    const M_Activity::ConfRecord* record = limitedConfOf(player, kFuman);
    ActConfView view{.data = actRowsOf(player, kFuman)};
    if (record && record->bTime.has()) view.bTime = *record->bTime;
    if (record && record->eTime.has()) view.eTime = *record->eTime;
    return view;
}

bool playingFuman(Player& player) {
    const std::optional<std::int64_t> end = fumanPlayEnd(viewOfFuman(player));
    return limitedStateOf(player, kFuman) && end && now() <= *end;
}

SubState& subOf(ActivityState& state, int subId) {
    SubState& sub = state.subList.edit()[subId];
    sub.subId = subId;
    return sub;
}

void pushRow(Player& player, const SubState& sub) {
    player.push(M_Activity::synSubData, {.actId = kFuman, .subList = {{*sub.subId, sub}}});
}

M_Activity::OperateReply claimSingleFuman(Player& player, ActivityState& state, const ActivityConfRow& row) {
    SubState& sub = subOf(state, row.id);
    const std::int64_t made = sub.extraData->empty() ? 0 : sub.extraData->front();
    require(sub.joinTimes < row.number("times"), ActivityError::youGotAll);
    require(made > sub.joinTimes, ActivityError::notFinish);
    sub.joinTimes = sub.joinTimes + 1;
    const std::vector<Goods> granted = grant(player, row.rewardColumns(5));
    pushRow(player, sub);
    return {.goodsList = granted};
}

// Today's row is free; an earlier day of the three is bought back at its price while the play lasts.
M_Activity::OperateReply claimDated(Player& player, ActivityState& state, const ActivityConfRow& row) {
    SubState& sub = subOf(state, row.id);
    require(!sub.finish, ActivityError::hadFinish);
    const DatedDay day = fumanDatedDay(viewOfFuman(player).bTime.value_or(0), row.number("params"), now());
    require(day != DatedDay::before, ActivityError::notOpen);
    require(day != DatedDay::expired, ActivityError::invalidTime);
    if (day == DatedDay::after) {
        require(playingFuman(player), ActivityError::invalidTime);
        const GoodsAmounts price = row["price"].goods();
        require(!price.empty() || !row.has("price"), ActivityError::cantJoin);
        requireGoods(player, price);
        spend(player, price);
    }
    sub.finish = true;
    sub.complete = true;
    const std::vector<Goods> granted = grant(player, row.rewardColumns(5));
    pushRow(player, sub);
    return {.goodsList = granted};
}

M_Activity::OperateReply claimGoal(Player& player, ActivityState& state, const ActivityConfRow& row) {
    SubState& sub = subOf(state, row.id);
    require(sub.complete, ActivityError::notFinish);
    require(!sub.finish, ActivityError::hadFinish);
    sub.finish = true;
    const std::vector<Goods> granted = grant(player, row.rewardColumns(5));
    pushRow(player, sub);
    return {.goodsList = granted};
}

M_Activity::OperateReply operateFuman(Player& player, ActivityState& state, const M_Activity::OperateRequest& claim) {
    require(claim.subId.has(), ActivityError::cantJoin);
    const SharedActRows table = actRowsOf(player, kFuman);
    const auto found = table->find(static_cast<int>(claim.subId));
    require(found != table->end(), ActivityError::cantJoin);
    const ActivityConfRow& row = found->second;
    switch (fumanKind(row).value_or(FumanKind::exchange)) {
        case FumanKind::single: return claimSingleFuman(player, state, row);
        case FumanKind::dated: return claimDated(player, state, row);
        case FumanKind::condition: return claimGoal(player, state, row);
        case FumanKind::exchange:
        case FumanKind::discount: break;
    }
    refuse(ActivityError::cantJoin);
}

// A goal's progress is its counter's rise since the celebration began.
void countGoalsFuman(Player& player, bool push) {
    ActivityState* state = limitedStateOf(player, kFuman);
    if (!state) return;
    ActivityState changed{.actId = kFuman};
    const ActConfView view = viewOfFuman(player);
    const FumanTabs tabs = groupFumanRows(view);
    for (const ActivityConfRow* row : tabs[2]) {
        const TaskConditionRow* goal = config<TaskConditionRow>().find(static_cast<int>(row->number("params")));
        if (!goal || goal->counter.empty()) continue;
        const std::int64_t since = risenSince(player, goal->counter);
        const std::int64_t target = goal->param1.value_or(1);
        SubState& sub = subOf(*state, row->id);
        const SubState before = sub;
        sub.progress = M_Activity::Progress{.num = std::clamp<std::int64_t>(since, 0, target), .targetNum = target};
        sub.complete = since >= target;
        sub.finish = *sub.finish;
        if (!(sub == before)) changed.subList.edit()[row->id] = sub;
    }
    if (push && changed.subList.has()) player.push(M_Activity::synSubData, changed);
}

// A single recharge counts for the largest amount that it reaches.
void chargedFuman(Player& player, std::int64_t productId) {
    ActivityState* state = limitedStateOf(player, kFuman);
    const ChargeProduct* product = config<ChargeProduct>("charge_products").find(static_cast<int>(productId));
    if (!state || !product || !playingFuman(player)) return;
    const ActivityConfRow* best = nullptr;
    const ActConfView view = viewOfFuman(player);
    const FumanTabs tabs = groupFumanRows(view);
    for (const ActivityConfRow* row : tabs[0]) {
        if (fumanKind(*row) != FumanKind::single || product->money < static_cast<double>(row->number("params")))
            continue;
        if (!best || row->number("params") > best->number("params")) best = row;
    }
    if (!best) return;
    SubState& sub = subOf(*state, best->id);
    const std::int64_t made = sub.extraData->empty() ? 0 : sub.extraData->front();
    if (made >= best->number("times")) return;
    sub.extraData = {made + 1};
    pushRow(player, sub);
}

// Discounts close with the play; exchanges stay open until the end.
bool isDiscount(Player& player, int shopId) {
    const ActConfView view = viewOfFuman(player);
    const FumanTabs tabs = groupFumanRows(view);
    for (const ActivityConfRow* row : tabs[3]) {
        if (row->number("params") == shopId) return true;
    }
    return false;
}

ActivityState freshStateFuman() {
    ActivityState state{.actId = kFuman};
    for (const auto& [subId, row] : *localActRows(kFuman)) {
        const std::optional<FumanKind> kind = fumanKind(row);
        if (kind == FumanKind::single) state.subList.edit()[subId] = {.subId = subId, .joinTimes = 0, .extraData = {0}};
        if (kind == FumanKind::dated || kind == FumanKind::condition) {
            state.subList.edit()[subId] = {.subId = subId, .finish = false, .complete = false};
        }
    }
    return state;
}

// The veteran came in the celebration's second day: yesterday's gift waits to be bought back and today's to be taken;
// the 30-yuan gift is taken, the 98-yuan one earned, the 198-yuan one earned twice and taken once; 25 stages cleared
// since the start, the first goal taken; some exchanges made and the first discount sold out.
void seedVeteranFuman(Player& player) {
    ActivityState state = freshStateFuman();
    auto& rows = state.subList.edit();
    rows[1] = {.subId = 1, .joinTimes = 1, .extraData = {1}};
    rows[2] = {.subId = 2, .joinTimes = 0, .extraData = {1}};
    rows[3] = {.subId = 3, .joinTimes = 1, .extraData = {2}};
    const std::int64_t start = serverTime().getDayTime(0, 0, 0, now() - kSecondsPerDay) + 10 * kSecondsPerHour;
    seedLimited(player, state, start, start + 6 * kSecondsPerDay);
    player.state<FumanBook>().since["clearStage"] = 25;
    limitedStateOf(player, kFuman)->subList.edit()[201].finish = true;
    grant(player, {{ActivityModel::getYinLingGoodsId(), 180}, {ActivityModel::getJinLingGoodsId(), 12}});
    recordPurchases(player, 8101, 3);
    recordPurchases(player, 8105, 5);
    recordPurchases(player, kFirstDiscount, 3);
}

}  // namespace

STANDIN_FEATURE(fuman) {
    onVeteran(seedVeteranFuman);
    onActivityClaim(kFuman, operateFuman);
    // What the counters did before this login is not the celebration's.
    onLogin([](Player& player) {
        player.state<FumanBook>().lastSeen.clear();
        countGoalsFuman(player, false);
    });
    onCounted([](Player& player) { countGoalsFuman(player, true); });
    onCharged("fuman", [](Player& player, std::int64_t productId, const M_Charge::ChargeRecord&) {
        chargedFuman(player, productId);
    });
    setShopRules(kFumanShop, {.forEver = true, .rowOpen = [](Player& player, int rowId) {
                                  if (!limitedStateOf(player, kFuman)) return false;
                                  return !isDiscount(player, rowId) || playingFuman(player);
                              }});
}

}  // namespace cloudstep::standin
