// The nwjs card turns: four tasks that open four cards, a turn that deals each card a discount on a recharge, the
// purchase credited to its card through the order's extension, and chests along the count of cards turned.
#include <algorithm>

#include "game/activities/nwjs/nwjs_rules.h"
#include "game/activities/recharge/recharge_config.h"
#include "game/base/task_config.h"
#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "pb/errors/game.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "standin/feature.h"
#include "standin/features/activity.h"
#include "standin/features/bag.h"
#include "standin/features/recharge.h"

namespace cloudstep::standin {
namespace {

using M_Activity::ActivityState;
using M_Activity::SubState;

// The discounts the server deals, in turn.
constexpr std::array kDeals{2, 4, 3, 8, 1, 6, 5, 7};

// The activity row's params column names the task, whose param1 is the target. A missing row, task
// or param1 gives 0.
std::int64_t targetOf(Player& player, int actId, int subId) {
    const SharedActRows rows = actRowsOf(player, actId);
    const auto row = rows->find(subId);
    if (row == rows->end()) return 0;
    const TaskConditionRow* task = config<TaskConditionRow>().find(static_cast<int>(row->second.number("params")));
    return task ? task->param1.value_or(0) : 0;
}

SubState taskRow(Player& player, int actId, int subId, std::int64_t num) {
    const std::int64_t target = targetOf(player, actId, subId);
    return {
        .subId = subId, .complete = num >= target, .progress = M_Activity::Progress{.num = num, .targetNum = target}};
}

// The first number of the claim's extraData tells a card turn from a chest, and subId names the
// one or the other. The first number of the state's extraData counts the cards turned: a turn
// raises it, a chest is measured against it.
M_Activity::OperateReply operateNwjs(Player& player, ActivityState& state, const M_Activity::OperateRequest& claim) {
    require(claim.subId.has() && claim.extraData.size() == 1, SystemError::argument);
    const int actId = static_cast<int>(state.actId);
    const int subId = static_cast<int>(claim.subId);
    std::vector<std::int64_t>& numbers = state.extraData.edit();
    // A state without numbers yet gets a count of 0; longer lists keep what they hold.
    numbers.resize(std::max<std::size_t>(numbers.size(), 1), 0);
    if (claim.extraData[0] == static_cast<int>(ReqType::Card)) {
        const auto found = state.subList->find(subId);
        require(found != state.subList->end() && subId <= 2 * kTaskTotal, ActivityError::cantJoin);
        SubState row = found->second;
        require(row.complete, ActivityError::notFinish);
        // A card's extraData is empty until a discount is dealt, so it doubles as the mark of a
        // turned card, here and in boughtNwjs.
        require(row.extraData.empty(), ActivityError::hadOperate);
        // Uses the count before this turn: with 1 card turned, card 2 gets entry (1 + 2) % 8 = 3,
        // a deal of 8. The remainder keeps the index inside the list.
        row.extraData = {kDeals[static_cast<std::size_t>(numbers[0] + subId) % kDeals.size()]};
        ++numbers[0];
        state.subList.edit()[subId] = row;
        player.push(M_Activity::synSubData, {.actId = actId, .subList = {{subId, row}}, .extraData = numbers});
        return {};
    }
    require(claim.extraData[0] == static_cast<int>(ReqType::Box), SystemError::argument);
    const SharedActRows rows = actRowsOf(player, actId);
    const auto chest = rows->find(subId);
    require(chest != rows->end() && subId > 100, ActivityError::cantJoin);
    // A chest enters subList only when it is taken, so its presence there refuses a second claim.
    require(!state.subList.contains(subId), ActivityError::hadFinish);
    // A chest's params is the number of turned cards that it asks for.
    require(chest->second.number("params") <= numbers[0], ActivityError::notFinish);
    const SubState taken{.subId = subId, .finish = true, .complete = true};
    state.subList.edit()[subId] = taken;
    const std::vector<Goods> granted = grant(player, chest->second.rewardColumns(6));
    player.push(M_Activity::synSubData, {.actId = actId, .subList = {{subId, taken}}});
    return {.goodsList = granted};
}

// "act_20035|3": the discount of card row 3 has been bought.
void boughtNwjs(Player& player, const std::string& extension) {
    // An extension that does not fit is passed over without an error: wrong form, another
    // activity, no state for this one, or a card not yet turned. In the example above, dropping
    // the four characters of "act_" leaves 20035.
    const std::vector<std::string> parts = splitText(extension, "|");
    if (parts.size() != 2 || !parts[0].starts_with("act_")) return;
    const auto actId = parseInteger(parts[0].substr(4));
    const auto subId = parseInteger(parts[1]);
    if (!actId || !subId || (*actId != kNvwa && *actId != kNvwaSeven)) return;
    ActivityState* state = limitedStateOf(player, static_cast<int>(*actId));
    if (!state) return;
    const auto found = state->subList->find(*subId);
    if (found == state->subList->end() || found->second.extraData.empty()) return;
    SubState row = found->second;
    // On a card, finish means bought, while complete means that its task is done.
    row.finish = true;
    state->subList.edit()[*subId] = row;
    player.push(M_Activity::synSubData, {.actId = *actId, .subList = {{*subId, row}}});
}

// The veteran has turned card 1 and not bought it yet, finished the task of card 2, and is on its way with 3 and 4.
void seedVeteranNwjs(Player& player) {
    // The count of 1 has to agree with the one card below that carries a deal, since chests go by
    // the count.
    ActivityState state{.actId = kNvwa, .extraData = {1}};
    SubState first = taskRow(player, kNvwa, 1, 620);
    first.extraData = {2};
    state.subList.edit()[1] = first;
    state.subList.edit()[2] = taskRow(player, kNvwa, 2, 300);
    state.subList.edit()[3] = taskRow(player, kNvwa, 3, 4);
    state.subList.edit()[4] = taskRow(player, kNvwa, 4, 300);
    // The activity began a day ago and ends in 2 days, 5 hours and 12 minutes.
    seedLimited(player, state, now() - kSecondsPerDay, now() + 2 * kSecondsPerDay + 5 * 3600 + 12 * 60);
}

}  // namespace

STANDIN_FEATURE(nwjs) {
    onVeteran(seedVeteranNwjs);
    // One handler serves both activities, as it takes the id from the state it is given.
    onActivityClaim(kNvwa, operateNwjs);
    onActivityClaim(kNvwaSeven, operateNwjs);
    onChargeExtension(boughtNwjs);
}

}  // namespace cloudstep::standin
