// The limited events that count the role's recharges, each row's condition naming the total to reach, and the two
// races: rows of power to reach, and tower goals counted as the tower's stars come in.
#include <array>

#include "game/activities/activity/activity_config.h"
#include "game/activities/activity/activity_const.h"
#include "game/activities/recharge/recharge_config.h"
#include "game/base/shop/shop_config.h"
#include "game/base/task_config.h"
#include "pb/activity.h"
#include "pb/charge.h"
#include "pb/errors/activity.h"
#include "pb/errors/system.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/activity.h"
#include "standin/features/bag.h"
#include "standin/features/limited.h"
#include "standin/features/recharge.h"
#include "standin/features/role.h"
#include "standin/features/shop.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

using M_Activity::ActivityState;
using M_Activity::SubState;

// Cumulative recharge, of VIP levels, of equipment, of daofa gear and of exclusive gear, and the two rebates.
constexpr std::array kRechargeTotals{20011, 20024, 20025, 20017, 20016, 20022, 20023};

// One sum per player serves every event in kRechargeTotals. chargedLimited raises it by the
// product's diamon before the events are recounted, and rows whose condition counts the VIP level
// ignore it.
struct RechargeTotal {
    Amount yuanbao = 0;  // Bought while the events run.
};

// Each row's progress towards its condition, the yuanbao bought or the VIP level; rows reached are complete.
void countTotal(Player& player, ActivityState& state, bool push) {
    // Rows that differ after the recount are gathered here, so the client gets one message with
    // the changes and none when nothing moved.
    ActivityState changed{.actId = state.actId};
    for (const auto& [subId, row] : *localActRows(static_cast<int>(state.actId))) {
        // Rows with a sub-id of zero or below are not claimable rewards; claimPower, for one,
        // reads event-wide settings from row -1.
        if (subId <= 0) continue;
        const TaskConditionRow* condition = config<TaskConditionRow>().find(static_cast<int>(row.number("params")));
        if (!condition) continue;
        const Amount total =
            condition->counter == "vipLevel" ? vipLevelOf(player) : player.state<RechargeTotal>().yuanbao;
        // The row's state is created on first use and edited in place. The copy taken next is what
        // the result is compared with to decide whether it must be sent.
        SubState& sub = state.subList.edit()[subId];
        const SubState before = sub;
        sub.subId = subId;
        sub.progress = M_Activity::Progress{.num = total, .targetNum = condition->param1.value_or(0)};
        // A condition without param1 has a target of 0, so its row is complete at once.
        sub.complete = total >= condition->param1.value_or(0);
        // The flag is assigned from its own value, so a recount does not change whether the row
        // has been taken.
        sub.finish = *sub.finish;
        if (!(sub == before)) changed.subList.edit()[subId] = sub;
    }
    // Seeding passes push as false, because the state is then still a local one that has not been
    // handed to seedLimited.
    if (push && changed.subList.has()) player.push(M_Activity::synSubData, changed);
}

constexpr int kPowerRace = 20001;
constexpr int kStarRace = 20005;
// Highest sub-id that counts as a reward row in the races and the counted events; rows above it
// are neither counted nor claimable there.
constexpr int kLastClaimRow = 100;

// The power race keeps a state of a row only once it is taken.
M_Activity::OperateReply claimPower(Player& player, ActivityState& state, const M_Activity::OperateRequest& claim) {
    const int subId = static_cast<int>(claim.subId);
    const SharedActRows rows = localActRows(kPowerRace);
    const auto row = rows->find(subId);
    // The iterator is read only after this line has shown that the row exists. Row -1 is not shut
    // out by the upper bound; it is the sub-id's presence in the table that is tested here.
    require(claim.subId.has() && row != rows->end() && subId <= kLastClaimRow, ActivityError::cantJoin);
    const auto general = rows->find(-1);
    // Claims close this many hours before the event's end: with advanceSend at 2, the last claim
    // is accepted 7200 seconds before eTime. Without row -1 the margin is 0.
    const std::int64_t hours = general == rows->end() ? 0 : general->second.number("advanceSend");
    const M_Activity::ConfRecord* record = limitedConfOf(player, kPowerRace);
    // An event with no record, or with no end time in it, has no deadline to check.
    require(!record || !record->eTime.has() || now() <= record->eTime - hours * 3600, ActivityError::actEnd);
    // Having a state is itself the mark of a claim in this race, so nothing may create one for a
    // row that has not been taken.
    require(!state.subList.contains(subId), ActivityError::hadFinish);
    // Power is compared at the moment of the claim. No progress is stored for this race, which is
    // why it has no counting function.
    require(roleOf(player).fightPoint >= row->second.number("params"), ActivityError::notFinish);
    const SubState taken{.subId = subId, .finish = true, .complete = true, .joinTimes = 1};
    // The state is stored before the goods are granted, so a repeated claim meets the hadFinish
    // test above.
    state.subList.edit()[subId] = taken;
    const std::vector<Goods> granted = grant(player, row->second.rewardColumns(6));
    player.push(M_Activity::synSubData, {.actId = kPowerRace, .subList = {{subId, taken}}});
    return {.goodsList = granted};
}

// The events whose rows count what the role does: the tower goals of the star race, campaign battles, soul-hall
// refreshes and divinations. Each row's progress is its condition's counter.
constexpr std::array kCountedEvents{kStarRace, 20006, 20007, 20008};

void countGoalsLimited(Player& player, ActivityState& state, bool push) {
    const int actId = static_cast<int>(state.actId);
    ActivityState changed{.actId = actId};
    for (const auto& [subId, row] : *localActRows(actId)) {
        // The first number in params is the id of the condition that supplies counter and target.
        // A row without numbers has nothing to count and is passed over before front() is read.
        if (subId <= 0 || subId > kLastClaimRow || row["params"].numbers().empty()) continue;
        const TaskConditionRow* goal =
            config<TaskConditionRow>().find(static_cast<int>(row["params"].numbers().front()));
        if (!goal) continue;
        const Amount need = goal->param1.value_or(0);
        // The counter is shown as it stands and is not capped: 36 stars against a target of 30
        // give 36 of 30, and the row is complete.
        const Amount done = counterOf(player, goal->counter);
        SubState& sub = state.subList.edit()[subId];
        const SubState before = sub;
        sub.subId = subId;
        sub.progress = M_Activity::Progress{.num = done, .targetNum = need};
        sub.complete = done >= need;
        sub.finish = *sub.finish;
        if (!(sub == before)) changed.subList.edit()[subId] = sub;
    }
    if (push && changed.subList.has()) player.push(M_Activity::synSubData, changed);
}

void seedCounts(Player& player) {
    // The counters have to be raised before the states are built, since countGoalsLimited reads
    // them to fill in progress.
    countTask(player, "refreshSoulHall", 12);
    countTask(player, "divine", 20);
    for (const int actId : {20007, 20008}) {
        ActivityState state{.actId = actId};
        countGoalsLimited(player, state, false);
        // Marked after the count, which fills in progress and completion but leaves the taken flag
        // as it finds it.
        state.subList.edit()[1].finish = true;
        seedLimited(player, state, now() - kSecondsPerDay, now() + 6 * kSecondsPerDay);
    }
    // The campaign's event is running already.
    if (ActivityState* journey = limitedStateOf(player, 20006)) countGoalsLimited(player, *journey, false);
}

void seedRaces(Player& player) {
    // Both races end together, 3 days, 2 hours and 15 minutes from the seeding.
    const std::int64_t ends = now() + 3 * kSecondsPerDay + 2 * 3600 + 15 * 60;
    ActivityState power{.actId = kPowerRace};
    // Row 1 alone gets a state, which claimPower takes to mean that it has been claimed; the other
    // rows stay open to claims.
    power.subList.edit()[1] = {.subId = 1, .finish = true, .complete = true, .joinTimes = 1};
    seedLimited(player, power, now() - 4 * kSecondsPerDay, ends);
    // The stars are counted first so that the star race's rows, built just below, already show 36.
    countTask(player, "towerStars", 36);
    ActivityState stars{.actId = kStarRace};
    countGoalsLimited(player, stars, false);
    stars.subList.edit()[1].finish = true;
    seedLimited(player, stars, now() - 4 * kSecondsPerDay, ends);
}

constexpr int kSingleRecharge = 20012;

// Each row of single recharges counts the purchases that reached its amount in yuan, and is claimed once for each
// up to its times.
void countSingle(Player& player, const ChargeProduct& product) {
    ActivityState* state = limitedStateOf(player, kSingleRecharge);
    // Purchases made while the event is not among the player's limited events leave no trace in
    // it.
    if (!state) return;
    ActivityState changed{.actId = kSingleRecharge};
    for (const auto& [subId, row] : *localActRows(kSingleRecharge)) {
        // One purchase counts for every row whose amount it reaches: 30 yuan counts for rows of 6
        // and of 30, but not for one of 98. Separate purchases are not added together.
        if (subId <= 0 || product.money < row.number("params")) continue;
        SubState& sub = state->subList.edit()[subId];
        sub.subId = subId;
        // The single extra number is how many purchases qualified, while joinTimes is how many
        // were claimed; the gap between them is what can still be claimed. An empty list counts as
        // 0, so the first purchase makes it 1.
        sub.extraData = {(sub.extraData->empty() ? 0 : sub.extraData->front()) + 1};
        changed.subList.edit()[subId] = sub;
    }
    if (changed.subList.has()) player.push(M_Activity::synSubData, changed);
}

M_Activity::OperateReply claimSingleLimited(Player& player, ActivityState& state,
                                            const M_Activity::OperateRequest& claim) {
    const int subId = static_cast<int>(claim.subId);
    const SharedActRows rows = localActRows(kSingleRecharge);
    const auto row = rows->find(subId);
    require(claim.subId.has() && subId > 0 && row != rows->end(), ActivityError::cantJoin);
    // A reference into the stored list: the changes to joinTimes below take effect without a
    // write-back, so they must come after the checks.
    SubState& sub = state.subList.edit()[subId];
    const std::int64_t limit = row->second.number("limitTimes");
    // Purchases beyond the row's limit earn nothing. With a limit of 3, five purchases count as 3;
    // with two purchases and one claim, made is 2 and one claim is left.
    const std::int64_t made = std::min(sub.extraData->empty() ? 0 : sub.extraData->front(), limit);
    // Tested before the purchases, so a row claimed up to its limit is reported as used up and not
    // as unmet.
    require(sub.joinTimes < limit, ActivityError::timesNotEnough);
    require(made > sub.joinTimes, ActivityError::notFinish);
    sub.subId = subId;
    sub.joinTimes = sub.joinTimes + 1;
    const std::vector<Goods> granted = grant(player, row->second.rewardColumns(6));
    player.push(M_Activity::synSubData, {.actId = kSingleRecharge, .subList = {{subId, sub}}});
    return {.goodsList = granted};
}

void seedSingle(Player& player) {
    ActivityState state{.actId = kSingleRecharge};
    for (const auto& [subId, row] : *localActRows(kSingleRecharge)) {
        // Every reward row starts with an explicit zero count, and the three lines below overwrite
        // the first rows.
        if (subId > 0) state.subList.edit()[subId] = {.subId = subId, .joinTimes = 0, .extraData = {0}};
    }
    // Two of three taken of the smallest, the second used up, the third waiting to be claimed.
    state.subList.edit()[1] = {.subId = 1, .joinTimes = 1, .extraData = {2}};
    // As many claims as purchases: a further claim on this row is refused.
    state.subList.edit()[2] = {.subId = 2, .joinTimes = 2, .extraData = {2}};
    state.subList.edit()[3] = {.subId = 3, .joinTimes = 0, .extraData = {1}};
    seedLimited(player, state, now() - kSecondsPerDay, now() + 4 * kSecondsPerDay);
}

constexpr std::array kDailyRecharges{20002, 20018};

// The daily recharge: extra numbers are the day of the event, the days whose amount was reached, and today's yuan.
struct DailyRecharge {
    std::int64_t& at(ActivityState& state, std::size_t index) {
        // The list is brought to three numbers on each access, so indexes 0 to 2 are valid even
        // for a state that began with fewer. Missing numbers start at 0.
        state.extraData.edit().resize(3, 0);
        return state.extraData.edit()[index];
    }
};

// The rows of days needed in the order the client counts them: by days, then by sub-id.
std::vector<int> totalsOrder(const ActRows& rows) {
    // Pairs sort by days and then by sub-id. Rows 12 and 11 for 3 days and row 15 for 2 days come
    // out as 15, 11, 12; claimDaily checks the client's position against this order.
    std::vector<std::pair<std::int64_t, int>> order;
    for (const auto& [subId, row] : rows) {
        if (row.number("rewardType") == 2) order.emplace_back(row.number("extraData"), subId);
    }
    std::ranges::sort(order);
    std::vector<int> ids;
    for (const auto& [days, subId] : order) ids.push_back(subId);
    return ids;
}

void countDaily(Player& player, const ChargeProduct& product) {
    for (const int actId : kDailyRecharges) {
        ActivityState* state = limitedStateOf(player, actId);
        if (!state) continue;
        DailyRecharge daily;
        const std::int64_t day = daily.at(*state, 0);
        const SharedActRows rows = actRowsOf(player, actId);
        // The row of a day has the day's number as its sub-id. A day without a row has an amount
        // of 0, and so cannot add to the days reached.
        const auto today = rows->find(static_cast<int>(day));
        const std::int64_t need = today == rows->end() ? 0 : today->second.number("recharge");
        const std::int64_t before = daily.at(*state, 2);
        daily.at(*state, 2) = before + static_cast<std::int64_t>(product.money);
        // A day is added only by the purchase that crosses the amount. With 10 needed and 6 paid,
        // 6 more make 12 and add the day; the next purchase starts at 12 and adds nothing.
        if (need > 0 && before < need && daily.at(*state, 2) >= need) daily.at(*state, 1) += 1;
        // Sent after each purchase, even when no day was reached, because today's yuan has
        // changed.
        player.push(M_Activity::synLimitTimeData, {.actId = actId, .extraData = state->extraData});
    }
}

M_Activity::OperateReply claimDaily(Player& player, ActivityState& state, const M_Activity::OperateRequest& claim) {
    const int actId = static_cast<int>(state.actId);
    const int subId = static_cast<int>(claim.subId);
    const SharedActRows rows = actRowsOf(player, actId);
    const auto row = rows->find(subId);
    require(claim.subId.has() && row != rows->end() && subId > 0, ActivityError::cantJoin);
    // A state that exists but is not finished does not block the claim.
    require(!state.subList.contains(subId) || !*state.subList->at(subId).finish, ActivityError::hadFinish);
    DailyRecharge daily;
    GoodsAmounts goods = row->second.rewardColumns(5);
    if (row->second.number("rewardType") == 1) {
        // A day's own reward can be claimed only on that day, for its sub-id must equal the
        // current day. Once the day moves on, this test refuses the earlier rows.
        require(subId == daily.at(state, 0), ActivityError::cantJoin);
        require(daily.at(state, 2) >= row->second.number("recharge"), ActivityError::notFinish);
    } else {
        // Rows for a number of days look at the days reached so far, not at which days they were,
        // so gaps between them do no harm.
        require(daily.at(state, 1) >= row->second.number("extraData"), ActivityError::notFinish);
        require(claim.extraData.size() == 1, SystemError::argument);
        // The client counts from 1, hence the bounds from 1 to the size and the minus one when
        // indexing. Picking 1 gives the first disciple listed.
        const std::int64_t picked = claim.extraData[0];
        if (row->second.has("disciples")) {
            const ActValue::Numbers choices = row->second["disciples"].numbers();
            require(picked >= 1 && picked <= std::ssize(choices), SystemError::argument);
            goods = {{GoodsId(choices[static_cast<std::size_t>(picked - 1)]), 1}};
        } else {
            // The position names the row in the client's order; it must be this row.
            const std::vector<int> order = totalsOrder(*rows);
            // With the order 15, 11, 12, a claim of row 12 must bring position 3; any other
            // position is refused, even if it names a real row.
            require(picked >= 1 && picked <= std::ssize(order) && order[static_cast<std::size_t>(picked - 1)] == subId,
                    SystemError::argument);
            goods = row->second.rewardColumns(2);
        }
    }
    const SubState taken{.subId = subId, .finish = true, .complete = true, .joinTimes = 1};
    // All checks are behind this point. The row is marked as taken first, then the goods are
    // granted and the client is told.
    state.subList.edit()[subId] = taken;
    const std::vector<Goods> granted = grant(player, goods);
    player.push(M_Activity::synSubData, {.actId = actId, .subList = {{subId, taken}}});
    return {.goodsList = granted};
}

void seedDailyLimited(Player& player) {
    // Day 3: the first two days reached and the first taken, nothing paid today yet.
    ActivityState cac{.actId = 20002, .extraData = std::vector<std::int64_t>{3, 2, 0}};
    // Written directly instead of through claimDaily, so no goods are granted for this row while
    // seeding.
    cac.subList.edit()[1] = {.subId = 1, .finish = true, .complete = true, .joinTimes = 1};
    seedLimited(player, cac, now() - 2 * kSecondsPerDay, now() + 4 * kSecondsPerDay + 5 * 3600);
    // The second runs beside it from a day later: the first day reached, six of today's ten yuan paid.
    ActivityState two{.actId = 20018, .extraData = std::vector<std::int64_t>{2, 1, 6}};
    seedLimited(player, two, now() - kSecondsPerDay, now() + 5 * kSecondsPerDay + 2 * 3600);
}

constexpr int kSevenDay = 20003;
constexpr int kMonth = 20004;
constexpr std::array kCelebrations{kSevenDay, kMonth};
constexpr int kSevenScorePerRow = 10;       // What each task or reward taken adds to the event's score.
constexpr std::int64_t kOthersBought = 20;  // The purchases of a day's discount by the server's other players.

// The day is what stands above the last four digits: 10201 belongs to day 1 and 20305 to day 2.
// Chest ids such as 1001 give 0, so callers must sort out chests before asking.
int dayOfEntry(int subId) {
    return subId / 10000;
}
bool isSevenChest(int subId) {
    return std::ranges::count(ActivityConst::TreasureIds, subId) > 0;
}
// The type alone is not enough: rows with ids below 10000, where the chests lie, are kept out of
// the discounts.
bool isSevenDiscount(const ActivityConfRow& row) {
    return row.id >= 10000 && row.number("type") == 3;
}

// Extra numbers: the day of the event and its score. A task is met by its counter on its day or after, a reward
// and goods for sale by the day coming, a chest by the score.
void countSeven(Player& player, ActivityState& state, bool push) {
    // The list is brought to two numbers, which makes the reads at 0 and 1 valid; a fresh state
    // starts at day 0 and score 0.
    state.extraData.edit().resize(2, 0);
    const int actId = static_cast<int>(state.actId);
    const std::int64_t day = state.extraData->at(0);
    const std::int64_t score = state.extraData->at(1);
    ActivityState changed{.actId = actId};
    for (const auto& [subId, row] : *localActRows(actId)) {
        if (subId < 1000) continue;
        SubState& sub = state.subList.edit()[subId];
        const SubState before = sub;
        sub.subId = subId;
        // Chests are tested first. Their ids give day 0, so in the last branch they would be
        // complete from the start whatever the score.
        if (isSevenChest(subId)) {
            sub.complete = score >= row.number("extraData");
        } else if (row.number("type") == 2) {
            const TaskConditionRow* goal = config<TaskConditionRow>().find(static_cast<int>(row.number("extraData")));
            const Amount need = goal ? goal->param1.value_or(0) : 0;
            // A task whose condition is not found shows 0 of 0. Since 0 reaches 0, the test for
            // goal below is what keeps such a row incomplete.
            const Amount done = goal ? counterOf(player, goal->counter) : 0;
            sub.progress = M_Activity::Progress{.num = done, .targetNum = need};
            // Progress is filled in before the task's day has come, but completion waits for it: a
            // day 3 task with its target met stays incomplete on day 2.
            sub.complete = goal && dayOfEntry(subId) <= day && done >= need;
        } else {
            sub.complete = dayOfEntry(subId) <= day;
        }
        sub.finish = *sub.finish;
        if (!(sub == before)) changed.subList.edit()[subId] = sub;
    }
    if (push && changed.subList.has()) player.push(M_Activity::synSubData, changed);
}

// Kept apart from the event's state so that sevenQuota can answer from it. The keys are the
// sub-ids of the discount rows, not day numbers.
struct SevenDayBook {
    std::map<int, std::int64_t> bought;  // The role's own purchases of each day's discount.
};

M_Activity::OperateReply claimSeven(Player& player, ActivityState& state, const M_Activity::OperateRequest& claim) {
    const int actId = static_cast<int>(state.actId);
    const int subId = static_cast<int>(claim.subId);
    const SharedActRows rows = localActRows(actId);
    const auto found = rows->find(subId);
    // A state must already exist, so countSeven has to have run over the event before a claim;
    // sub-ids below 1000 get none from it and are refused here.
    require(claim.subId.has() && found != rows->end() && state.subList.contains(subId), ActivityError::cantJoin);
    const ActivityConfRow& row = found->second;
    // Worked on as a copy and written back after the checks and the payment, so a refused claim
    // leaves the stored row as it was.
    SubState sub = state.subList->at(subId);
    const bool sale = isSevenDiscount(row);
    // Purchases and rewards share the same two flags, and only the error sent back tells them
    // apart.
    require(!*sub.finish, sale ? ActivityError::hadBuy : ActivityError::hadFinish);
    require(*sub.complete, sale ? ActivityError::notOpen : ActivityError::notFinish);
    GoodsAmounts goods = row.rewardColumns(6);
    bool scores = !isSevenChest(subId);
    if (sale) {
        const ActShopRow* sold = config<ActShopRow>().find(static_cast<int>(row.number("extraData")));
        require(sold != nullptr, ActivityError::cantJoin);
        std::int64_t& own = player.state<SevenDayBook>().bought[subId];
        // The others' 20 purchases and the role's own share one limit. With a limit of 21 the
        // first purchase passes as 20 is below 21, and after it the sum is 21 and the test fails.
        // A row without serverTimes has no limit.
        if (sold->serverTimes) require(kOthersBought + own < *sold->serverTimes, ActivityError::overLimit);
        // The current price is used if there is one, then the old price, and 0 if neither is set.
        const GoodsAmounts price{{sold->moneyId, sold->nowPrice.value_or(sold->oldPrice.value_or(0))}};
        // The full price is checked before any of it is spent, and both come before the purchase
        // is recorded.
        requireGoods(player, price);
        spend(player, price);
        ++own;
        goods = {{sold->item, sold->num}};
        // Buying a discount adds nothing to the score, and neither does opening a chest; tasks and
        // rewards do.
        scores = false;
    } else if (row.has("disciples")) {
        const ActValue::Numbers choices = row["disciples"].numbers();
        // Exactly one choice, counted from 1, must come with the claim. It replaces the row's
        // ordinary goods with one of the chosen disciple.
        require(claim.extraData.size() == 1 && claim.extraData[0] >= 1 && claim.extraData[0] <= std::ssize(choices),
                SystemError::argument);
        goods = {{GoodsId(choices[static_cast<std::size_t>(claim.extraData[0] - 1)]), 1}};
    }
    sub.finish = true;
    sub.joinTimes = sub.joinTimes + 1;
    state.subList.edit()[subId] = sub;
    player.push(M_Activity::synSubData, {.actId = actId, .subList = {{subId, sub}}});
    if (scores) {
        state.extraData.edit()[1] += kSevenScorePerRow;
        player.push(M_Activity::synLimitTimeData, {.actId = actId, .extraData = state.extraData});
        // The new score may open a chest, so the rows are counted again: going from 20 to 30
        // completes a chest that asks for 30. The row just taken was stored above, so the recount
        // sees it as finished.
        countSeven(player, state, true);
    }
    return {.goodsList = grant(player, goods)};
}

M_Activity::BuyNum sevenQuota(Player& player, const M_Activity::SubRequest& asked) {
    // Looked up with find so that merely asking does not create an entry. A row the role has not
    // bought answers 20, the others' purchases alone.
    const auto own = player.state<SevenDayBook>().bought.find(static_cast<int>(asked.subId));
    return {.totalBuyNum = kOthersBought + (own == player.state<SevenDayBook>().bought.end() ? 0 : own->second)};
}

void seedSeven(Player& player) {
    // The third day: the first day's rewards taken, its chest among them.
    ActivityState state{.actId = kSevenDay, .extraData = std::vector<std::int64_t>{3, 20}};
    // The count must come before the flags, as it creates the states with their progress. The
    // score of 20 matches the two rewards marked below at 10 each, the chest adding nothing.
    countSeven(player, state, false);
    for (const int subId : {10101, 10201, 1001}) state.subList.edit()[subId].finish = true;
    seedLimited(player, state, now() - 2 * kSecondsPerDay, now() + 5 * kSecondsPerDay + 3 * 3600);
    // The half-month's second day.
    ActivityState month{.actId = kMonth, .extraData = std::vector<std::int64_t>{2, 10}};
    countSeven(player, month, false);
    // One reward taken accounts for the 10 points this event starts with.
    month.subList.edit()[10101].finish = true;
    seedLimited(player, month, now() - kSecondsPerDay, now() + 6 * kSecondsPerDay + 7 * 3600);
}

constexpr int kDiscount = 10013;
constexpr int kDiscountShop = 11000;
// Ten units bought from the discount shop fill the progress from 0 to 100.
constexpr std::int64_t kProgressPerPurchase = 10;
constexpr std::int64_t kFullProgress = 100;
constexpr int kDiscountBonusRow = 1002;

// The discount's extra numbers: the progress, when the bonus began, and the row that describes it.
void discountBought(Player& player, Amount count) {
    ActivityState& state = dailyStateOf(player, kDiscount);
    state.extraData.edit().resize(3, 0);
    std::vector<std::int64_t>& extra = state.extraData.edit();
    // Purchases made while the progress is full change nothing, so the time the bonus began is not
    // moved. Counting starts again after endDiscountBonus sets the numbers back to 0.
    if (extra[0] >= kFullProgress) return;
    // Capped at full: from the seeded 80, three units would make 110 and are stored as 100, which
    // starts the bonus. What goes beyond is not carried over.
    extra[0] = std::min(kFullProgress, extra[0] + kProgressPerPurchase * count);
    if (extra[0] >= kFullProgress) {
        extra[1] = now();
        extra[2] = kDiscountBonusRow;
    }
    player.push(M_Activity::synDailyData, state);
}

// The new god road: titles that open at role levels, each holding tasks counted by their conditions, and boxes
// for the titles whose tasks are all complete. A box has a state only once it is claimed.
constexpr int kLimitedNewGodRoad = 10017;

// The counting callback skips the road until seedGodRoad sets this flag, so a role without the
// road is not given states for it.
struct GodRoadBook {
    bool running = false;  // The role has the road among its daily activities.
};

void countGodRoad(Player& player, ActivityState& state, bool push) {
    ActivityState changed{.actId = kLimitedNewGodRoad};
    for (const auto& [subId, row] : *localActRows(kLimitedNewGodRoad)) {
        // Type 3 rows are the tasks. Titles and boxes get no state here, which matters for boxes
        // because claimGodRoad takes a box's state to mean it was claimed.
        if (row.number("type") != 3) continue;
        const TaskConditionRow* goal = config<TaskConditionRow>().find(static_cast<int>(row.number("extraData")));
        if (!goal) continue;
        SubState& sub = state.subList.edit()[subId];
        const SubState before = sub;
        const Amount need = goal->param1.value_or(0);
        sub.subId = subId;
        // Progress is capped at the target, so 12 done out of 10 is shown as 10 of 10, and
        // counting past the target changes nothing worth sending.
        sub.progress = M_Activity::Progress{.num = std::min(counterOf(player, goal->counter), need), .targetNum = need};
        // A task already taken stays complete even if its counter should later stand below the
        // target, so passedGodRoad keeps counting it.
        sub.complete = *sub.finish || sub.progress->num >= need;
        sub.finish = *sub.finish;
        if (!(sub == before)) changed.subList.edit()[subId] = sub;
    }
    if (push && changed.subList.has()) player.push(M_Activity::synSubData, changed);
}

std::int64_t passedGodRoad(Player& player, const ActivityState& state) {
    std::int64_t passed = 0;
    for (const auto& [subId, row] : *localActRows(kLimitedNewGodRoad)) {
        if (row.number("type") != 1) continue;
        // The walk ends at the first title above the role's level, which relies on titles being
        // listed by rising level.
        if (row.number("params") > levelOf(player)) break;
        const ActValue::Numbers tasks = row["extraData"].numbers();
        // A task without a state counts as not complete, while a title with no tasks passes. Tasks
        // need only be complete, not taken.
        const bool done = std::ranges::all_of(tasks, [&](std::int64_t task) {
            const auto sub = state.subList->find(task);
            return sub != state.subList->end() && *sub->second.complete;
        });
        // This is a count and not an unbroken run: a later title can count while an earlier one is
        // unfinished.
        if (done) ++passed;
    }
    return passed;
}

M_Activity::OperateReply claimGodRoad(Player& player, ActivityState& state, const M_Activity::OperateRequest& claim) {
    const SharedActRows rows = localActRows(kLimitedNewGodRoad);
    const int subId = static_cast<int>(claim.subId);
    const auto found = rows->find(subId);
    require(claim.subId.has() && found != rows->end(), ActivityError::cantJoin);
    const ActivityConfRow& row = found->second;
    const std::int64_t type = row.number("type");
    // Titles are in the same table but hold no reward to claim, so just boxes, type 2, and tasks,
    // type 3, get through.
    require(type == 2 || type == 3, ActivityError::cantJoin);
    const auto sub = state.subList->find(subId);
    SubState claimed{.subId = subId, .finish = true, .complete = true};
    if (type == 3) {
        require(sub != state.subList->end(), ActivityError::cantJoin);
        require(!*sub->second.finish, ActivityError::hadFinish);
        require(*sub->second.complete, ActivityError::notFinish);
        // The stored state is copied so that its progress survives; the bare record built above is
        // meant for boxes, which have none.
        claimed = sub->second;
        claimed.finish = true;
    } else {
        require(sub == state.subList->end(), ActivityError::hadFinish);
        // For a box, params is the number of titles to be passed: a box asking for 2 opens once
        // any two of the reached titles have their tasks complete.
        require(passedGodRoad(player, state) >= row.number("params"), ActivityError::notFinish);
    }
    state.subList.edit()[subId] = claimed;
    player.push(M_Activity::synSubData, {.actId = kLimitedNewGodRoad, .subList = {{subId, claimed}}});
    return {.goodsList = grant(player, row.rewardColumns(5))};
}

void seedGodRoad(Player& player) {
    // Set so that later counter changes recount the road; the count here is called directly and
    // does not look at the flag.
    player.state<GodRoadBook>().running = true;
    ActivityState& state = dailyStateOf(player, kLimitedNewGodRoad);
    countGodRoad(player, state, false);
    // Two of the first title's tasks already taken, and the first box.
    for (const int subId : {11001, 11002}) state.subList.edit()[subId].finish = true;
    state.subList.edit()[1001] = {.subId = 1001, .finish = true, .complete = true};
}

// The new-server seven days. Extra numbers: the day of the event and the chests opened. Each task of the days come
// has a state counted by its condition; the login reward and a chest have one only once taken.
constexpr int kLimitedSevenDayNew = 20028;
constexpr std::int64_t kSevenNewTask = 3;
constexpr std::int64_t kSevenNewChoice = 4;
// Chest ids follow one another from here: after two chests are opened, the next is 1003.
constexpr int kSevenNewFirstChest = 1001;

// The row whose sub-id is the day's number lists the day's entries in extraData. A missing row, or
// one that holds no number list, gives an empty day instead of an error.
std::vector<int> sevenNewDay(int day) {
    const SharedActRows rows = localActRows(kLimitedSevenDayNew);
    const auto found = rows->find(day);
    std::vector<int> listed;
    if (found == rows->end() || !found->second["extraData"].isNumbers()) return listed;
    for (const std::int64_t subId : found->second["extraData"].numbers()) listed.push_back(static_cast<int>(subId));
    return listed;
}

void countSevenNew(Player& player, ActivityState& state, bool push) {
    state.extraData.edit().resize(2, 0);
    // The day is held between 1 and 7: a fresh state with 0 counts as day 1, and a 9 as day 7.
    const std::int64_t today = std::clamp<std::int64_t>(state.extraData->at(0), 1, 7);
    const SharedActRows rows = localActRows(kLimitedSevenDayNew);
    ActivityState changed{.actId = kLimitedSevenDayNew};
    // Every day up to today is counted again, not just the current one, so tasks left over from
    // earlier days can still be completed.
    for (std::int64_t day = 1; day <= today; ++day) {
        for (const int subId : sevenNewDay(static_cast<int>(day))) {
            const auto row = rows->find(subId);
            // The day's lists also name rows that are not tasks. They must be left without a
            // state, since for them a state means already taken.
            if (row == rows->end() || row->second.number("type") != kSevenNewTask) continue;
            const TaskConditionRow* goal =
                config<TaskConditionRow>().find(static_cast<int>(row->second.number("extraData")));
            const Amount need = goal ? goal->param1.value_or(0) : 0;
            const Amount done = goal ? std::min(counterOf(player, goal->counter), need) : 0;
            SubState& sub = state.subList.edit()[subId];
            const SubState before = sub;
            sub.subId = subId;
            sub.progress = M_Activity::Progress{.num = done, .targetNum = need};
            // Once taken, a task stays complete. Without a known condition the count is 0 of 0,
            // and the test for goal keeps it from passing.
            sub.complete = *sub.finish || (goal && done >= need);
            sub.finish = *sub.finish;
            if (!(sub == before)) changed.subList.edit()[subId] = sub;
        }
    }
    if (push && changed.subList.has()) player.push(M_Activity::synSubData, changed);
}

// A day is whole when each of its tasks is met; the login reward does not hold it back.
bool sevenNewDayWhole(const ActivityState& state, int day) {
    const SharedActRows rows = localActRows(kLimitedSevenDayNew);
    // Entries that are not tasks answer true and so do not matter. A task without a state fails
    // the day, but a day that lists no tasks is whole.
    return std::ranges::all_of(sevenNewDay(day), [&](int subId) {
        const auto row = rows->find(subId);
        if (row == rows->end() || row->second.number("type") != kSevenNewTask) return true;
        const auto sub = state.subList->find(subId);
        return sub != state.subList->end() && *sub->second.complete;
    });
}

M_Activity::OperateReply claimSevenNew(Player& player, ActivityState& state, const M_Activity::OperateRequest& claim) {
    const SharedActRows rows = localActRows(kLimitedSevenDayNew);
    const int subId = static_cast<int>(claim.subId);
    const auto found = rows->find(subId);
    require(claim.subId.has() && found != rows->end(), ActivityError::cantJoin);
    const ActivityConfRow& row = found->second;
    state.extraData.edit().resize(2, 0);
    const std::int64_t today = std::clamp<std::int64_t>(state.extraData->at(0), 1, 7);
    // Besides being a count, this says which chest is next in line.
    const std::int64_t opened = state.extraData->at(1);
    const std::int64_t type = row.number("type");
    const auto sub = state.subList->find(subId);
    SubState taken{.subId = subId, .finish = true, .complete = true, .joinTimes = 1};
    GoodsAmounts goods = row.rewardColumns(6);
    if (type == kSevenNewTask) {
        // countSevenNew makes states for tasks up to the current day, so a task without one has
        // not opened yet.
        require(sub != state.subList->end(), ActivityError::notOpen);
        require(!*sub->second.finish, ActivityError::hadFinish);
        require(*sub->second.complete, ActivityError::notFinish);
        taken = sub->second;
        taken.finish = true;
    } else if (type == kSevenNewChoice) {
        require(sub == state.subList->end(), ActivityError::hadFinish);
        // The login reward must be in today's list; those of earlier days can no longer be
        // claimed. No condition is counted for it.
        require(std::ranges::count(sevenNewDay(static_cast<int>(today)), subId) > 0, ActivityError::notOpen);
        const ActValue::Numbers choices = row["disciples"].numbers();
        require(claim.extraData.size() == 1 && claim.extraData[0] >= 1 && claim.extraData[0] <= std::ssize(choices),
                SystemError::argument);
        goods = {{GoodsId(choices[static_cast<std::size_t>(claim.extraData[0] - 1)]), 1}};
    } else {
        // Chests open one after another, each once the day's tasks are all met.
        require(subId >= kSevenNewFirstChest && sub == state.subList->end(), ActivityError::hadFinish);
        // With two chests opened, 1003 is the one accepted; 1004 has to wait for it.
        require(subId == kSevenNewFirstChest + opened, ActivityError::notOpen);
        // The tasks tested are those of the current day, whichever chest is being opened, and they
        // need only be met, not taken.
        require(sevenNewDayWhole(state, static_cast<int>(today)), ActivityError::notFinish);
        // The count moves on after the checks, as it decides which chest the next claim may open.
        state.extraData.edit()[1] = opened + 1;
        goods = row.rewardColumns(2);
    }
    state.subList.edit()[subId] = taken;
    player.push(M_Activity::synSubData, {.actId = kLimitedSevenDayNew, .subList = {{subId, taken}}});
    // Opening a chest is the one claim that alters the extra numbers, so just that case sends
    // them.
    if (type != kSevenNewTask && type != kSevenNewChoice)
        player.push(M_Activity::synLimitTimeData, {.actId = kLimitedSevenDayNew, .extraData = state.extraData});
    return {.goodsList = grant(player, goods)};
}

void seedSevenNew(Player& player) {
    // The third day: the first two days' tasks taken and their chests opened.
    ActivityState state{.actId = kLimitedSevenDayNew, .extraData = std::vector<std::int64_t>{3, 2}};
    countSevenNew(player, state, false);
    for (const int day : {1, 2}) {
        for (const int subId : sevenNewDay(day)) {
            // Rows without a state are passed over: writing to one would create it, and for a
            // login reward that would read as taken.
            if (state.subList->contains(subId)) state.subList.edit()[subId].finish = true;
        }
    }
    for (const int chest : {kSevenNewFirstChest, kSevenNewFirstChest + 1})
        state.subList.edit()[chest] = {.subId = chest, .finish = true, .complete = true, .joinTimes = 1};
    seedLimited(player, state, now() - 2 * kSecondsPerDay, now() + 4 * kSecondsPerDay + 5 * 3600);
}

// The daily god road: each page opens when the role reaches its level and stays open for its hours; its tasks are
// counted by their conditions, its goods sold once for yuanbao. A page's state holds its end.
constexpr int kDailyGodRoad = 10010;
constexpr std::int64_t kRoadTask = 1;
constexpr std::int64_t kRoadSale = 2;
constexpr std::int64_t kRoadPage = 3;

// countDailyGodRoad returns at once while this is unset, before it asks for the road's state.
struct DailyGodRoadBook {
    bool running = false;
};

std::vector<int> roadPageRows(const ActivityConfRow& page) {
    std::vector<int> listed;
    if (page["params2"].isNumbers()) {
        for (const std::int64_t subId : page["params2"].numbers()) listed.push_back(static_cast<int>(subId));
    }
    return listed;
}

void countDailyGodRoad(Player& player, bool push) {
    if (!player.state<DailyGodRoadBook>().running) return;
    ActivityState& state = dailyStateOf(player, kDailyGodRoad);
    const SharedActRows rows = localActRows(kDailyGodRoad);
    ActivityState changed{.actId = kDailyGodRoad};
    // Stores a row and notes it for the push only if it differs from what is held, so an unchanged
    // recount sends nothing.
    const auto put = [&](int subId, const SubState& sub) {
        SubState& stored = state.subList.edit()[subId];
        if (stored == sub) return;
        stored = sub;
        changed.subList.edit()[subId] = sub;
    };
    for (const auto& [pageId, page] : *rows) {
        if (page.number("type") != kRoadPage || page.number("levelLimit") > levelOf(player)) continue;
        // The end is fixed the first time the page is seen open and is not touched by later
        // counts, so recounting does not prolong it. With params at 2, the page closes 7200
        // seconds from then.
        if (!state.subList->contains(pageId)) {
            put(pageId,
                {.subId = pageId, .extraData = std::vector<std::int64_t>{now() + page.number("params") * 3600}});
        }
        for (const int subId : roadPageRows(page)) {
            const auto row = rows->find(subId);
            if (row == rows->end()) continue;
            // Goods for sale get a plain state as well, without progress, because
            // claimDailyGodRoad refuses any row that has none.
            SubState sub = state.subList->contains(subId) ? state.subList->at(subId) : SubState{.subId = subId};
            sub.finish = *sub.finish;
            if (row->second.number("type") == kRoadTask) {
                const TaskConditionRow* goal =
                    config<TaskConditionRow>().find(static_cast<int>(row->second.number("extraData")));
                const Amount need = goal ? goal->param1.value_or(0) : 0;
                sub.progress = M_Activity::Progress{.num = goal ? std::min(counterOf(player, goal->counter), need) : 0,
                                                    .targetNum = need};
                // Tasks are counted even after their page has closed; it is the claim that checks
                // the time, through roadRowOpen.
                sub.complete = *sub.finish || (goal && sub.progress->num >= need);
            }
            put(subId, sub);
        }
    }
    if (push && changed.subList.has()) player.push(M_Activity::synSubData, changed);
}

// The page that lists a row, while it is open.
bool roadRowOpen(const ActivityState& state, int subId) {
    for (const auto& [pageId, page] : *localActRows(kDailyGodRoad)) {
        if (page.number("type") != kRoadPage || std::ranges::count(roadPageRows(page), subId) == 0) continue;
        // The first page that lists the row decides. A page without a state, or without an end
        // stored in it, counts as closed, and so does one whose end is the present second.
        const auto sub = state.subList->find(pageId);
        return sub != state.subList->end() && !sub->second.extraData->empty() && now() < sub->second.extraData->at(0);
    }
    return false;
}

M_Activity::OperateReply claimDailyGodRoad(Player& player, ActivityState& state,
                                           const M_Activity::OperateRequest& claim) {
    const SharedActRows rows = localActRows(kDailyGodRoad);
    const int subId = static_cast<int>(claim.subId);
    const auto found = rows->find(subId);
    require(claim.subId.has() && found != rows->end() && state.subList->contains(subId), ActivityError::cantJoin);
    // Applies to goods as well as tasks: once the page's end has passed, a completed but unclaimed
    // task can no longer be taken.
    require(roadRowOpen(state, subId), ActivityError::notOpen);
    SubState sub = state.subList->at(subId);
    GoodsAmounts goods;
    if (found->second.number("type") == kRoadSale) {
        require(!*sub.finish, ActivityError::hadBuy);
        const ActShopRow* sold = config<ActShopRow>().find(static_cast<int>(found->second.number("extraData")));
        require(sold != nullptr, ActivityError::cantJoin);
        const GoodsAmounts price{{sold->moneyId, sold->nowPrice.value_or(0)}};
        // The price must be there in full before it is spent, and the row is marked as bought only
        // afterwards.
        requireGoods(player, price);
        spend(player, price);
        goods = {{sold->item, sold->num}};
    } else {
        // What is not for sale must be a task; a page itself has a state too, but nothing to
        // claim.
        require(found->second.number("type") == kRoadTask, ActivityError::cantJoin);
        require(!*sub.finish, ActivityError::hadFinish);
        require(*sub.complete, ActivityError::notFinish);
        goods = found->second.rewardColumns(4);
    }
    sub.finish = true;
    state.subList.edit()[subId] = sub;
    player.push(M_Activity::synSubData, {.actId = kDailyGodRoad, .subList = {{subId, sub}}});
    return {.goodsList = grant(player, goods)};
}

void seedDailyGodRoad(Player& player) {
    // Must precede the count, which does nothing while the flag is unset; the pages would then
    // have no states for the ends below.
    player.state<DailyGodRoadBook>().running = true;
    countDailyGodRoad(player, false);
    // The early pages are over; the last three still run, the middle one for 49 hours and 5 minutes more.
    ActivityState& state = dailyStateOf(player, kDailyGodRoad);
    const std::map<int, std::int64_t> ends{
        {15, now() + 10 * 3600}, {16, now() + 49 * 3600 + 5 * 60}, {17, now() + 2 * kSecondsPerDay + 3 * 3600}};
    for (const auto& [pageId, page] : *localActRows(kDailyGodRoad)) {
        // Pages above the role's level have no state and keep none, so their hours start when the
        // level is reached.
        if (!state.subList->contains(pageId) || page.number("type") != kRoadPage) continue;
        const auto end = ends.find(pageId);
        // Replaces the end that the count has just given. A page missing from the map gets an end
        // one day past, which roadRowOpen treats as closed.
        state.subList.edit()[pageId].extraData =
            std::vector<std::int64_t>{end == ends.end() ? now() - kSecondsPerDay : end->second};
    }
    for (const int subId : {14001, 15001}) state.subList.edit()[subId].finish = true;
}

// The big packs: a single-recharge pack's tier is met when its own product is bought; a cumulative pack counts the
// yuan recharged since it began, its first extra number, and a tier is met once that reaches its amount.
constexpr std::array kSinglePacks{20029, 20030};
constexpr std::array kCumulativePacks{20026, 20027};

// Both kinds of pack are claimed through claimPack, and this decides whether the running total or
// the row's own flag is tested.
bool isCumulativePack(int actId) {
    return std::ranges::count(kCumulativePacks, actId) > 0;
}

void packCharged(Player& player, const ChargeProduct& product) {
    for (const int actId : kSinglePacks) {
        ActivityState* state = limitedStateOf(player, actId);
        if (!state) continue;
        for (const auto& [subId, row] : *localActRows(actId)) {
            // The tier is found by the product bought, not by its price, so another product at the
            // same price does not meet it.
            if (subId <= 0 || row.number("chargeId") != product.id) continue;
            SubState& sub = state->subList.edit()[subId];
            // Buying the same product again leaves a met tier as it is and sends nothing.
            if (*sub.complete) continue;
            sub.subId = subId;
            sub.complete = true;
            sub.finish = *sub.finish;
            player.push(M_Activity::synSubData, {.actId = actId, .subList = {{subId, sub}}});
        }
    }
    for (const int actId : kCumulativePacks) {
        ActivityState* state = limitedStateOf(player, actId);
        if (!state) continue;
        state->extraData.edit().resize(1, 0);
        // Just the total is kept for these packs. No tier is marked here; claimPack compares the
        // total with the tier's amount when it is claimed.
        state->extraData.edit()[0] += static_cast<std::int64_t>(product.money);
        player.push(M_Activity::synLimitTimeData, {.actId = actId, .extraData = state->extraData});
    }
}

M_Activity::OperateReply claimPack(Player& player, ActivityState& state, const M_Activity::OperateRequest& claim) {
    const int actId = static_cast<int>(state.actId);
    const SharedActRows rows = localActRows(actId);
    const int subId = static_cast<int>(claim.subId);
    const auto found = rows->find(subId);
    require(claim.subId.has() && subId > 0 && found != rows->end(), ActivityError::cantJoin);
    // A cumulative tier usually has no state before its claim, so a blank one is made up. For a
    // single pack the blank one is incomplete and is refused below.
    SubState sub = state.subList->contains(subId) ? state.subList->at(subId) : SubState{.subId = subId};
    require(!*sub.finish, ActivityError::hadFinish);
    if (isCumulativePack(actId)) {
        const std::int64_t total = state.extraData->empty() ? 0 : state.extraData->at(0);
        // Claiming does not use the total up: with 200 recharged, tiers at 100 and at 200 can both
        // be taken.
        require(total >= found->second.number("params"), ActivityError::notFinish);
    } else {
        require(*sub.complete, ActivityError::notFinish);
    }
    // A cumulative tier was not marked as met earlier, so both flags are set here for the client.
    sub.complete = true;
    sub.finish = true;
    state.subList.edit()[subId] = sub;
    player.push(M_Activity::synSubData, {.actId = actId, .subList = {{subId, sub}}});
    return {.goodsList = grant(player, found->second.rewardColumns(4))};
}

void seedPacks(Player& player) {
    const std::int64_t begun = now() - kSecondsPerDay;
    const std::int64_t ends = now() + 3 * kSecondsPerDay + 4 * 3600 + 5 * 60 + 6;
    // The daofa pack's first tier bought and not yet claimed; the runes pack's claimed.
    ActivityState daofa{.actId = 20029, .subList = {{1, {.subId = 1, .finish = false, .complete = true}}}};
    seedLimited(player, daofa, begun, ends);
    ActivityState runes{.actId = 20030, .subList = {{1, {.subId = 1, .finish = true, .complete = true}}}};
    seedLimited(player, runes, begun, ends);
    // 200 yuan recharged: the disciple pack's first tier is earned; the equipment pack has seen none yet.
    seedLimited(player, {.actId = 20026, .extraData = std::vector<std::int64_t>{200}}, begun, ends);
    seedLimited(player, {.actId = 20027, .extraData = std::vector<std::int64_t>{0}}, begun, ends);
}

void seedDiscount(Player& player) {
    // Two units short of full, at 10 for each unit bought.
    dailyStateOf(player, kDiscount).extraData = std::vector<std::int64_t>{80, 0, 0};
}

void seedVeteranLimited(Player& player) {
    seedDiscount(player);
    seedSeven(player);
    seedDailyLimited(player);
    seedSingle(player);
    seedRaces(player);
    seedCounts(player);
    seedGodRoad(player);
    seedSevenNew(player);
    seedDailyGodRoad(player);
    seedPacks(player);
    // Has to be set before the loop, as countTotal reads it to fill in the rows' progress.
    player.state<RechargeTotal>().yuanbao = 980;
    for (const int actId : kRechargeTotals) {
        ActivityState state{.actId = actId};
        countTotal(player, state, false);
        // Expects row 1 of each event to have a known condition, since countTotal creates a state
        // only for such rows. A first tier that was reached is shown as already taken.
        if (*state.subList->at(1).complete) state.subList.edit()[1].finish = true;
        seedLimited(player, state, now() - 2 * kSecondsPerDay, now() + 3 * kSecondsPerDay + 4 * 3600 + 5 * 60 + 6);
    }
}

void chargedLimited(Player& player, std::int64_t productId) {
    const ChargeProduct* product = config<ChargeProduct>("charge_products").find(static_cast<int>(productId));
    // An unknown product is ignored as a whole: no total is raised and no event is counted.
    if (!product) return;
    // Raised before the loop below, so the purchase just made is already in the totals that
    // countTotal compares with the targets.
    player.state<RechargeTotal>().yuanbao += product->diamon;
    packCharged(player, *product);
    countSingle(player, *product);
    countDaily(player, *product);
    for (const int actId : kRechargeTotals) {
        if (ActivityState* state = limitedStateOf(player, actId)) countTotal(player, *state, true);
    }
}

}  // namespace

void endDiscountBonus(Player& player) {
    ActivityState& state = dailyStateOf(player, kDiscount);
    // Clears progress, start time and row together. discountBought ignores purchases while the
    // progress is full, so this is what lets counting begin again.
    state.extraData = std::vector<std::int64_t>{0, 0, 0};
    player.push(M_Activity::synDailyData, state);
}

void sevenNewDayCome(Player& player, int day) {
    ActivityState* state = limitedStateOf(player, kLimitedSevenDayNew);
    if (!state) return;
    state->extraData.edit().resize(2, 0);
    // Only the day is replaced; the number of chests opened stays, so the next chest is still the
    // right one.
    state->extraData.edit()[0] = day;
    player.push(M_Activity::synLimitTimeData, {.actId = kLimitedSevenDayNew, .extraData = state->extraData});
    // The day is set and sent first. The count then creates the states of the new day's tasks and
    // sends those that are new or changed.
    countSevenNew(player, *state, true);
}

STANDIN_FEATURE(limited) {
    // After the activities have opened theirs, as the campaign's count is among them.
    onVeteran(seedVeteranLimited, kUsualOrder + 1);
    // A purchase in the discount shop is passed on with its count, so buying three units at once
    // moves the progress by 30.
    setShopRules(kDiscountShop, {.onBought = [](Player& player, int, Amount count) { discountBought(player, count); }});
    onActivityClaim(kPowerRace, claimPower);
    onActivityClaim(kSingleRecharge, claimSingleLimited);
    onActivityClaim(kLimitedNewGodRoad, claimGodRoad);
    onActivityClaim(kLimitedSevenDayNew, claimSevenNew);
    onActivityClaim(kDailyGodRoad, claimDailyGodRoad);
    for (const int actId : kSinglePacks) onActivityClaim(actId, claimPack);
    for (const int actId : kCumulativePacks) onActivityClaim(actId, claimPack);
    for (const int actId : kCelebrations) onActivityClaim(actId, claimSeven);
    on(M_Activity::getAct20003BuyNum, sevenQuota);
    for (const int actId : kDailyRecharges) onActivityClaim(actId, claimDaily);
    // Every running event is recounted when counters change. The counting functions send just the
    // rows that differ, so a change that touches none of an event's rows sends nothing for it.
    onCounted(
        [](Player& player) {
            for (const int actId : kCountedEvents) {
                if (ActivityState* state = limitedStateOf(player, actId)) countGoalsLimited(player, *state, true);
            }
            for (const int actId : kCelebrations) {
                if (ActivityState* state = limitedStateOf(player, actId)) countSeven(player, *state, true);
            }
            if (ActivityState* state = limitedStateOf(player, kLimitedSevenDayNew)) countSevenNew(player, *state, true);
            countDailyGodRoad(player, true);
            // The flag is tested before the state is asked for, as countGodRoad, unlike
            // countDailyGodRoad, does not test it itself.
            if (player.state<GodRoadBook>().running)
                countGodRoad(player, dailyStateOf(player, kLimitedNewGodRoad), true);
        },
        Counted::AsTheyStand);
    // Only the product's id is used; amounts come from the product table and not from the charge
    // record.
    onCharged("limited", [](Player& player, std::int64_t productId, const M_Charge::ChargeRecord&) {
        chargedLimited(player, productId);
    });
}

}  // namespace cloudstep::standin
