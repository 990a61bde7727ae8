// The liurenshenke board: turns paid in tokens at the board's rising cost, each revealing an entry of the pool not
// yet on the board, chests along the count of turns, resets when the board is full or for yuanbao, tasks paid in
// tokens and tokens sold for yuanbao.
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "game/activities/liurenshenke/liurenshenke_rules.h"
#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "pb/errors/game.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/activity.h"
#include "standin/features/bag.h"

namespace cloudstep::standin {
namespace {

using M_Activity::ActivityState;
using M_Activity::SubState;

// Turns needed for each chest, in the order of their rows: 101 needs 8, 104 needs 48.
constexpr std::array<std::int64_t, 4> kChestNeeds{8, 16, 32, 48};

// The table is also handed to the caller through keep, which operateLiurenshenke holds for as long
// as it uses the rows that point into it.
LiurenRows rowsOfLiurenshenke(Player& player, SharedActRows& keep) {
    keep = actRowsOf(player, kLiuren);
    return readLiurenRows({.data = keep});
}

// The board's two counters in extraData: turns taken at 0, resets at 1. Shorter lists are padded
// with zeros, so both can be indexed. The reference is into the state, so writing through it
// changes the state.
std::vector<std::int64_t>& numbersOfLiurenshenke(ActivityState& state) {
    std::vector<std::int64_t>& numbers = state.extraData.edit();
    numbers.resize(std::max<std::size_t>(numbers.size(), 2), 0);
    return numbers;
}

// Cards share subList with the chests, tasks and the token row, so only ids 1 to kBoardCards are
// looked at. A card without a row counts as face down.
int faceUp(const ActivityState& state) {
    int up = 0;
    for (int i = 1; i <= kBoardCards; ++i) {
        const auto row = state.subList->find(i);
        if (row != state.subList->end() && row->second.finish) ++up;
    }
    return up;
}

// The chests' progress follows the count of turns; pushed apart from the board, as the server does.
void countChestsLiurenshenke(Player& player, ActivityState& state, bool push) {
    ActivityState changed{.actId = kLiuren};
    const std::int64_t turns = numbersOfLiurenshenke(state)[0];
    for (std::size_t i = 0; i < kChestNeeds.size(); ++i) {
        const int subId = 101 + static_cast<int>(i);
        SubState& row = state.subList.edit()[subId];
        // Copied before the row is rewritten, so that only chests which really changed go into the
        // push.
        const SubState before = row;
        row.subId = subId;
        row.progress = M_Activity::Progress{.num = turns, .targetNum = kChestNeeds[i]};
        // At 13 turns chest 101 is complete (13 of 8) and 102 is not (13 of 16). The progress is
        // not capped at the target.
        row.complete = turns >= kChestNeeds[i];
        row.finish = *row.finish;
        if (!(row == before)) changed.subList.edit()[subId] = row;
    }
    if (push && changed.subList.has()) player.push(M_Activity::synSubData, changed);
}

// Everything that can refuse the turn is checked before the tokens are spent, so a refused turn
// costs nothing. After that the entry is drawn, the card and the counter are written, and the
// chests follow.
M_Activity::OperateReply turn(Player& player, ActivityState& state, const LiurenRows& rows, int position) {
    require(rows.turnCost != nullptr, ActivityError::cantJoin);
    SubState& card = state.subList.edit()[position];
    require(!card.finish, ActivityError::hadFinish);
    // Priced by the cards already up, this one not yet among them. The cost therefore starts over
    // after a reset, while the count of turns does not.
    const Amount cost = liurenTurnCost(*rows.turnCost, faceUp(state));
    requireGoods(player, {{rows.token(), cost}});
    // Entries on the board now. A reset clears the cards' extraData, which returns their entries
    // to the pool.
    std::set<std::int64_t> revealed;
    for (int i = 1; i <= kBoardCards; ++i) {
        const auto row = state.subList->find(i);
        if (row != state.subList->end() && !row->second.extraData.empty()) revealed.insert(row->second.extraData[0]);
    }
    std::vector<const ActivityConfRow*> left;
    for (const ActivityConfRow* entry : rows.pool) {
        if (!revealed.contains(entry->id)) left.push_back(entry);
    }
    require(!left.empty(), ActivityError::cantJoin);
    spend(player, {{rows.token(), cost}});
    std::vector<std::int64_t>& numbers = numbersOfLiurenshenke(state);
    // No random number is used: the draw follows from the turns so far and the position. After 13
    // turns, position 2 with 10 entries left gives (65 + 2) % 10 = 7, the eighth of them. The list
    // must not be empty here, which is checked above.
    const ActivityConfRow& drawn = *left[static_cast<std::size_t>((numbers[0] * 5 + position) % std::ssize(left))];
    // Raised only after the draw, which uses the count before this turn, and ahead of the pushes,
    // which carry the new one.
    ++numbers[0];
    card.subId = position;
    card.finish = true;
    card.extraData = {drawn.id};
    const std::vector<Goods> granted = grant(player, {{GoodsId(drawn.number("reward1")), drawn.number("count1", 1)}});
    player.push(M_Activity::synSubData, {.actId = kLiuren, .subList = {{position, card}}, .extraData = numbers});
    countChestsLiurenshenke(player, state, true);
    return {.goodsList = granted};
}

// Both kinds count against the same cap. The automatic one is free but needs a full board; the
// other takes the reset price however many cards are up.
M_Activity::OperateReply reset(Player& player, ActivityState& state, const LiurenRows& rows, bool automatic) {
    std::vector<std::int64_t>& numbers = numbersOfLiurenshenke(state);
    require(numbers[1] < rows.resetCap(), ActivityError::overLimit);
    if (automatic) {
        require(faceUp(state) == kBoardCards, ActivityError::notFinish);
    } else {
        requireGoods(player, {rows.resetPrice()});
        spend(player, {rows.resetPrice()});
    }
    // Only the resets are counted up. The turns stay, so progress towards the chests carries over
    // from board to board.
    ++numbers[1];
    ActivityState changed{.actId = kLiuren, .extraData = numbers};
    for (int i = 1; i <= kBoardCards; ++i) {
        // The whole row is replaced, not just its finish, so the entry the card showed is
        // forgotten too.
        const SubState down{.subId = i, .finish = false};
        state.subList.edit()[i] = down;
        changed.subList.edit()[i] = down;
    }
    player.push(M_Activity::synSubData, changed);
    return {};
}

// Serves chests and tasks alike, as both are rows with complete and finish. A row the state does
// not have yet is created incomplete and so refused.
M_Activity::OperateReply claimLiurenshenke(Player& player, ActivityState& state, const ActivityConfRow& row) {
    SubState& sub = state.subList.edit()[row.id];
    require(sub.complete, ActivityError::notFinish);
    require(!sub.finish, ActivityError::hadFinish);
    sub.finish = true;
    const std::vector<Goods> granted = grant(player, row.rewardColumns(4));
    player.push(M_Activity::synSubData, {.actId = kLiuren, .subList = {{row.id, sub}}});
    return {.goodsList = granted};
}

M_Activity::OperateReply buyTokens(Player& player, ActivityState& state, const LiurenRows& rows,
                                   const M_Activity::OperateRequest& claimed) {
    // One number is expected, the count to buy. The upper bound also limits the loop over prices
    // below.
    require(rows.purchase && claimed.extraData.size() == 1 && claimed.extraData[0] > 0 && claimed.extraData[0] <= 999,
            SystemError::argument);
    SubState& sub = state.subList.edit()[kTokenRow];
    sub.subId = kTokenRow;
    const std::vector<Amount> prices = liurenTierPrices(*rows.purchase);
    Amount cost = 0;
    // Each token is priced by how many were bought before it, and those past the last tier pay the
    // last price. With prices 10, 20 and 30 and one token bought, three more cost 20 + 30 + 30 =
    // 80.
    for (Amount n = sub.joinTimes; n < sub.joinTimes + claimed.extraData[0]; ++n) {
        cost += prices.empty() ? 0 : prices[static_cast<std::size_t>(std::min<Amount>(n, std::ssize(prices) - 1))];
    }
    requireGoods(player, {{rows.payingGoods(), cost}});
    spend(player, {{rows.payingGoods(), cost}});
    // Raised after the price is worked out, which starts from the old count. A board reset leaves
    // it alone, so prices do not fall back.
    sub.joinTimes = sub.joinTimes + claimed.extraData[0];
    const std::vector<Goods> granted =
        grant(player, {{GoodsId(rows.purchase->number("reward1")), claimed.extraData[0]}});
    player.push(M_Activity::synSubData, {.actId = kLiuren, .subList = {{kTokenRow, sub}}});
    return {.goodsList = granted};
}

// The subId alone says what is asked: a card's position, the reset row, the token row, or else a
// chest or task found in the table. An id that matches none of them is refused.
M_Activity::OperateReply operateLiurenshenke(Player& player, ActivityState& state,
                                             const M_Activity::OperateRequest& request) {
    require(request.subId.has(), ActivityError::cantJoin);
    SharedActRows keep;
    const LiurenRows rows = rowsOfLiurenshenke(player, keep);
    const int subId = static_cast<int>(request.subId);
    if (subId >= 1 && subId <= kBoardCards) return turn(player, state, rows, subId);
    // A leading 1 in extraData asks for the free reset of a full board; anything else means the
    // paid one.
    if (subId == kResetRow) return reset(player, state, rows, !request.extraData.empty() && request.extraData[0] == 1);
    if (subId == kTokenRow) return buyTokens(player, state, rows, request);
    for (const auto* group : {&rows.chests, &rows.tasks}) {
        for (const ActivityConfRow* row : *group) {
            if (row->id == subId) return claimLiurenshenke(player, state, *row);
        }
    }
    refuse(ActivityError::cantJoin);
}

// The veteran has three cards up on this board, 13 turns and a reset behind, one task to claim and one taken.
void seedVeteranLiurenshenke(Player& player) {
    ActivityState state{.actId = kLiuren, .extraData = {13, 1}};
    for (int i = 1; i <= kBoardCards; ++i) state.subList.edit()[i] = {.subId = i, .finish = false};
    // Pairs of position and pool entry: turn reads these entries as revealed and will not draw
    // them again.
    for (const auto& [position, entry] : std::vector<std::pair<int, int>>{{1, 3}, {4, 5}, {6, 2}}) {
        state.subList.edit()[position] = {.subId = position, .finish = true, .extraData = {entry}};
    }
    // Needs the 13 turns set above, which complete only the first chest. Nothing is pushed, as
    // this is still the seed.
    countChestsLiurenshenke(player, state, false);
    // Held in a local, since the task rows in the loop are pointers into the table.
    const SharedActRows table = localActRows(kLiuren);
    // The counts that the tasks' texts name, and how far the veteran has come.
    const std::map<int, std::pair<std::int64_t, std::int64_t>> goals{
        {80, {30, 30}}, {81, {10, 10}}, {82, {10, 7}}, {83, {5, 2}}, {84, {5, 4}},
        {85, {10, 3}},  {86, {20, 12}}, {87, {5, 1}},  {88, {3, 0}}, {89, {3, 2}}};
    for (const ActivityConfRow* row : readLiurenRows({.data = table}).tasks) {
        const auto goal = goals.find(row->id);
        // A task not listed above starts at 0 of 5.
        const auto [target, num] = goal == goals.end() ? std::pair<std::int64_t, std::int64_t>{5, 0} : goal->second;
        state.subList.edit()[row->id] = {.subId = row->id,
                                         .finish = row->id == 81,
                                         .complete = num >= target,
                                         .progress = M_Activity::Progress{.num = num, .targetNum = target}};
    }
    // With two bought, the next token is priced at the third tier, or the last if there are fewer.
    state.subList.edit()[kTokenRow] = {.subId = kTokenRow, .joinTimes = 2};
    // Opened a day ago, with 5 days, 4 hours and 33 minutes left.
    seedLimited(player, state, now() - kSecondsPerDay, now() + 5 * kSecondsPerDay + 4 * 3600 + 33 * 60);
}

}  // namespace

STANDIN_FEATURE(liurenshenke) {
    onVeteran(seedVeteranLiurenshenke);
    onActivityClaim(kLiuren, operateLiurenshenke);
}

}  // namespace cloudstep::standin
