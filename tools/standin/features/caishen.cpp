// The caishen treasure: digs drawn from its prize pool with free digs or keys, the treasure value that ranks the
// role, keys at the store's rising price, rewards for single recharges, goods for treasure value, and the dig log
// of the whole server, page by page.
#include <algorithm>
#include <array>

#include "game/activities/activity/activity_config.h"
#include "game/activities/caishen/caishen_rules.h"
#include "game/activities/recharge/recharge_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/res_type.h"
#include "game/base/shop/shop_config.h"
#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "pb/errors/game.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/activity.h"
#include "standin/features/bag.h"
#include "standin/features/people.h"
#include "standin/features/rank.h"
#include "standin/features/recharge.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

using M_Activity::ActivityState;
using M_Activity::LogRow;
using M_Activity::SubState;

constexpr std::size_t kLogPage = 10;
constexpr int kPrecious = 3;  // Goods above this quality are written in the log.

// The digs of the whole server, the latest first.
std::vector<LogRow>& serverLog() {
    // One log for the whole process, shared by all players and not part of any player's state.
    static std::vector<LogRow> log;
    return log;
}

// Kept in the player's state. A dig's row goes both here and into the server's log.
struct CaishenBook {
    std::vector<LogRow> own;  // The latest first.
};

// The end time is handed over only when the role has a record that carries one; otherwise the view
// is left without it.
CaishenRows rowsOfCaishen(Player& player) {
    const M_Activity::ConfRecord* record = limitedConfOf(player, kCaishen);
    ActConfView view{.data = actRowsOf(player, kCaishen)};
    if (record && record->eTime.has()) view.eTime = *record->eTime;
    return readCaishenRows(view);
}

// A role with no record, or a record with no end time, counts as not playing.
bool playingCaishen(Player& player) {
    const M_Activity::ConfRecord* record = limitedConfOf(player, kCaishen);
    if (!record || !record->eTime.has()) return false;
    // Play closes advanceSend hours before the activity itself ends: with an end at 100000 and
    // advanceSend 2, the last second is 92799.
    return now() < record->eTime - rowsOfCaishen(player).advanceSend * kSecondsPerHour;
}

bool precious(const Goods& goods) {
    const GoodsRow* row = getGoodsCfgById(goods.goodsId);
    return row && row->quality > kPrecious;
}

void writeLogCaishen(Player& player, const std::vector<Goods>& found) {
    const PlayerData me = playerDataOf(player);
    LogRow row{.cTime = now(), .nickname = me.nickname, .quality = me.quality};
    for (const Goods& goods : found) {
        if (precious(goods)) row.goodsList.edit().push_back(goods);
    }
    // A dig that found nothing precious leaves no row in either log.
    if (row.goodsList.empty()) return;
    // Put in front because logPage counts from the start of the vector, so page 1 must hold the
    // latest digs.
    serverLog().insert(serverLog().begin(), row);
    auto& own = player.state<CaishenBook>().own;
    own.insert(own.begin(), row);
}

// Slot 1 counts the free digs used and slot 2 holds the treasure value. The list is padded with
// zeros to at least three so that both can be indexed, and a longer list keeps its length. The
// result refers into the state, so callers' changes last.
std::vector<std::int64_t>& numbersOfCaishen(ActivityState& state) {
    std::vector<std::int64_t>& numbers = state.extraData.edit();
    numbers.resize(std::max<std::size_t>(numbers.size(), 3), 0);
    return numbers;
}

// One dig, or ten: a free dig while any is left and the dig is single, otherwise keys; each dig draws once from
// the pool and adds the row's treasure value.
M_Activity::OperateReply dig(Player& player, ActivityState& state, const ActivityConfRow& row,
                             const CaishenRows& rows) {
    require(rows.poolId.has_value(), ActivityError::cantJoin);
    const GoodsAmounts price = row["price"].goods();
    require(!price.empty(), ActivityError::cantJoin);
    std::vector<std::int64_t>& numbers = numbersOfCaishen(state);
    // The amount in the first price entry is also the number of draws: a row priced at ten keys
    // draws ten times.
    const Amount digs = price.front().amount;
    // With freeTimes 2 and one used, a single dig is free and brings the count to 2; the next one
    // costs a key. A dig of ten never uses up free digs.
    const bool free = digs == 1 && numbers[1] < rows.freeTimes;
    if (free) {
        ++numbers[1];
    } else {
        requireGoods(player, price);
        spend(player, price);
    }
    GoodsAmounts drawn;
    for (Amount i = 0; i < digs; ++i) drawn.push_back(rollDrop(*rows.poolId));
    // Added once for the whole claim, not once for each draw, with the number of digs as the
    // fallback.
    numbers[2] += row.number("count1", digs);
    // The log and the reply are both built from what grant returns, not from the raw draws.
    const std::vector<Goods> granted = grant(player, drawn);
    writeLogCaishen(player, granted);
    player.push(M_Activity::synSubData, {.actId = kCaishen, .extraData = numbers});
    return {.goodsList = granted};
}

// The claim's extraData holds a single number, how many keys to buy. The sub-record's joinTimes
// counts the keys bought so far, and that count drives both the limit and the price.
M_Activity::OperateReply buyKeys(Player& player, ActivityState& state, const ActivityConfRow& row,
                                 const M_Activity::OperateRequest& claim) {
    require(playingCaishen(player), ActivityError::invalidTime);
    // The upper bound also keeps the pricing loop below short and the products small.
    require(claim.extraData.size() == 1 && claim.extraData[0] > 0 && claim.extraData[0] <= 999, SystemError::argument);
    SubState& sub = state.subList.edit()[row.id];
    // The entry may just have been created by the index above, so its id is filled in before it is
    // pushed to the client.
    sub.subId = row.id;
    const Amount count = claim.extraData[0];
    // A row without a times column sets no limit. With times 10 and seven bought, three more pass
    // and four are refused.
    if (row.has("times")) require(sub.joinTimes + count <= row.number("times"), ActivityError::overBuyLimit);
    Amount cost = 0;
    // Each key is priced by the number bought before it: after seven keys, three more cost the
    // prices for 7, 8 and 9 together.
    for (Amount i = 0; i < count; ++i) cost += caishenKeyPrice(sub.joinTimes + i);
    requireGoods(player, {{ResType::YUANBAO, cost}});
    spend(player, {{ResType::YUANBAO, cost}});
    sub.joinTimes = sub.joinTimes + count;
    const std::vector<Goods> granted =
        grant(player, {{GoodsId(row.number("reward1")), row.number("count1", 1) * count}});
    player.push(M_Activity::synSubData, {.actId = kCaishen, .subList = {{row.id, sub}}});
    return {.goodsList = granted};
}

// The front of extraData counts the recharges that qualified, written by chargedCaishen, and
// joinTimes counts the rewards taken for them. Each claim takes one reward, so with two recharges
// and one claimed, one more claim passes and the next is refused as not finished.
M_Activity::OperateReply claimChargeCaishen(Player& player, ActivityState& state, const ActivityConfRow& row) {
    require(playingCaishen(player), ActivityError::invalidTime);
    SubState& sub = state.subList.edit()[row.id];
    sub.subId = row.id;
    const std::int64_t made = sub.extraData->empty() ? 0 : sub.extraData->front();
    // Asked before the recharge count, so a role that has taken every reward is told so instead of
    // being told to recharge.
    require(sub.joinTimes < row.number("times"), ActivityError::youGotAll);
    require(made > sub.joinTimes, ActivityError::notFinish);
    sub.joinTimes = sub.joinTimes + 1;
    const std::vector<Goods> granted = grant(player, row.rewardColumns(6));
    player.push(M_Activity::synSubData, {.actId = kCaishen, .subList = {{row.id, sub}}});
    return {.goodsList = granted};
}

// The activity row names a shop row through its params, and that shop row supplies the price, the
// goods and the limit. The activity row itself adds the treasure value needed.
M_Activity::OperateReply exchangeCaishen(Player& player, ActivityState& state, const ActivityConfRow& row) {
    const auto shopId = row["params"].numbers();
    // Empty params leave the pointer null, so the next line refuses them together with an unknown
    // shop row and one without a price.
    const ActShopRow* sold = shopId.empty() ? nullptr : config<ActShopRow>().find(static_cast<int>(shopId.front()));
    require(sold && sold->nowPrice, ActivityError::cantJoin);
    // The treasure value is a threshold and is not taken: what is spent is the shop row's money,
    // and the role's rank score stays as it was.
    require(numbersOfCaishen(state)[2] >= row.number("lvLimit"), ActivityError::notFinish);
    SubState& sub = state.subList.edit()[row.id];
    sub.subId = row.id;
    // A shop row without selfTimes counts as a limit of 0, so it cannot be exchanged at all.
    require(sub.joinTimes < sold->selfTimes.value_or(0), ActivityError::overBuyLimit);
    requireGoods(player, {{sold->moneyId, *sold->nowPrice}});
    spend(player, {{sold->moneyId, *sold->nowPrice}});
    sub.joinTimes = sub.joinTimes + 1;
    const std::vector<Goods> granted = grant(player, {{sold->item, sold->num}});
    player.push(M_Activity::synSubData, {.actId = kCaishen, .subList = {{row.id, sub}}});
    return {.goodsList = granted};
}

// Finds the claimed row, asks caishenKind what it is and passes it to that kind's handler. The
// table is held until the end because the row passed on refers into it.
M_Activity::OperateReply operateCaishen(Player& player, ActivityState& state, const M_Activity::OperateRequest& claim) {
    require(claim.subId.has(), ActivityError::cantJoin);
    const SharedActRows table = actRowsOf(player, kCaishen);
    const auto found = table->find(static_cast<int>(claim.subId));
    require(found != table->end(), ActivityError::cantJoin);
    const ActivityConfRow& row = found->second;
    const CaishenRows rows = readCaishenRows({.data = table});
    const std::optional<CSBZ_SUB_TYPE> kind = caishenKind(row);
    require(kind.has_value(), ActivityError::cantJoin);
    switch (*kind) {
        case CSBZ_SUB_TYPE::Drop: return dig(player, state, row, rows);
        case CSBZ_SUB_TYPE::Key: return buyKeys(player, state, row, claim);
        case CSBZ_SUB_TYPE::Charge: return claimChargeCaishen(player, state, row);
        case CSBZ_SUB_TYPE::Exchange: return exchangeCaishen(player, state, row);
        // A ranking row cannot be claimed, so it falls through to the refusal below.
        case CSBZ_SUB_TYPE::Rank: break;
    }
    refuse(ActivityError::cantJoin);
}

// A page of ten records of the server's log (type 1) or the role's (type 2), from page 1.
M_Activity::LogPage logPage(Player& player, const M_Activity::LogRequest& asked) {
    // Page 1 is the lowest allowed, which keeps the subtraction below from going negative before
    // the cast.
    require(asked.page >= 1 && asked.page <= 100 && (asked.type == 1 || asked.type == 2), SystemError::argument);
    const std::vector<LogRow>& log = asked.type == 1 ? serverLog() : player.state<CaishenBook>().own;
    const std::size_t first = static_cast<std::size_t>(asked.page - 1) * kLogPage;
    M_Activity::LogPage page;
    // A page past the end gives no records: with 34 in the log, page 4 shows indexes 30 to 33,
    // while page 5 would start at 40 and the loop does not run.
    for (std::size_t index = first; index < std::min(log.size(), first + kLogPage); ++index) {
        page.list.edit().push_back(log[index]);
    }
    return page;
}

// Others have been digging for two days: a record every hour or so, of the pool's precious goods.
void seedServerLog() {
    // The log is shared, so only the first veteran seeded fills it; a second pass would append the
    // strangers' digs again.
    if (!serverLog().empty()) return;
    const GoodsAmounts pool = caishenPool(706001);
    std::vector<GoodsAmount> found;
    for (const GoodsAmount& goods : pool) {
        const GoodsRow* row = getGoodsCfgById(goods.goodsId);
        if (row && row->quality > kPrecious) found.push_back(goods);
    }
    if (found.empty()) return;
    const std::vector<Stranger>& people = strangers();
    // Stepping by 7 and by 5 mixes the people and the goods, and the remainders keep both indexes
    // in range.
    for (std::size_t index = 0; index < 34; ++index) {
        const PlayerData& who = people[(index * 7) % people.size()].player;
        const GoodsAmount& goods = found[(index * 5) % found.size()];
        // The first record is 420 seconds old and each further one 3700 seconds older, so the last
        // lies about 34 hours back. Appending them in this order keeps the latest first.
        LogRow row{.cTime = now() - static_cast<std::int64_t>(index) * 3700 - 420,
                   .nickname = who.nickname,
                   .quality = who.quality};
        row.goodsList.edit().push_back({.goodsId = goods.goodsId, .count = goods.amount});
        // Now and then a dig of ten turns up two treasures.
        if (index % 6 == 2) row.goodsList.edit().push_back({.goodsId = found.front().goodsId, .count = 1});
        serverLog().push_back(row);
    }
}

// Gives each charge, key and exchange row a zeroed sub-record. Digs need none, as their counts
// live in the activity's own extraData.
ActivityState freshStateCaishen() {
    ActivityState state{.actId = kCaishen, .extraData = {0, 0, 0}};
    for (const auto& [subId, row] : *localActRows(kCaishen)) {
        const std::optional<CSBZ_SUB_TYPE> kind = caishenKind(row);
        if (kind == CSBZ_SUB_TYPE::Charge || kind == CSBZ_SUB_TYPE::Key || kind == CSBZ_SUB_TYPE::Exchange) {
            state.subList.edit()[subId] = {.subId = subId, .joinTimes = 0, .extraData = {0}};
        }
    }
    return state;
}

// The veteran has dug a while: one free dig used, 86 treasure value, seven keys bought and two held, a 98-yuan
// recharge not yet claimed, and the first exchange taken once.
void seedVeteranCaishen(Player& player) {
    seedServerLog();
    ActivityState state = freshStateCaishen();
    // One free dig used and 86 treasure value, in the slots that numbersOfCaishen describes.
    state.extraData = {0, 1, 86};
    state.subList.edit()[10].joinTimes = 7;
    // One recharge made and its reward taken, so a further claim on this row is refused until
    // another recharge counts.
    state.subList.edit()[1] = {.subId = 1, .joinTimes = 1, .extraData = {1}};
    // One recharge made and none claimed, so this row has a reward waiting.
    state.subList.edit()[2] = {.subId = 2, .joinTimes = 0, .extraData = {1}};
    state.subList.edit()[80].joinTimes = 1;
    seedLimited(player, state, now() - 2 * kSecondsPerDay, now() + 4 * kSecondsPerDay + 3 * 3600 + 125);
    grant(player, {{GoodsId(103007), 2}});
    LogRow own{
        .cTime = now() - 5400, .nickname = playerDataOf(player).nickname, .quality = playerDataOf(player).quality};
    own.goodsList.edit().push_back({.goodsId = GoodsId(118101), .count = 1});
    // Goes to the role's own log alone; the server's log does not show it.
    player.state<CaishenBook>().own.push_back(own);
}

// A single recharge counts towards every charge row of that amount or less.
void chargedCaishen(Player& player, std::int64_t productId) {
    ActivityState* state = limitedStateOf(player, kCaishen);
    const ChargeProduct* product = config<ChargeProduct>("charge_products").find(static_cast<int>(productId));
    if (!state || !product || !playingCaishen(player)) return;
    // Collects just the rows this recharge touched, so the push stays small and is skipped when
    // none matched.
    ActivityState changed{.actId = kCaishen};
    for (const ActivityConfRow* row : rowsOfCaishen(player).charges) {
        const auto amount = (*row)["params"].numbers();
        // The first number in params is the least amount that counts: a recharge of 98 counts for
        // rows of 30 and 98 but not for one of 198.
        if (amount.empty() || product->money < static_cast<double>(amount.front())) continue;
        SubState& sub = state->subList.edit()[row->id];
        sub.subId = row->id;
        // Raises the count of recharges and leaves joinTimes alone, so several recharges can pile
        // up before their rewards are claimed.
        sub.extraData = {(sub.extraData->empty() ? 0 : sub.extraData->front()) + 1};
        changed.subList.edit()[row->id] = sub;
    }
    if (changed.subList.has()) player.push(M_Activity::synSubData, changed);
}

}  // namespace

STANDIN_FEATURE(caishen) {
    onVeteran(seedVeteranCaishen);
    onActivityClaim(kCaishen, operateCaishen);
    on(M_Activity::getCSBZSeekingLog, logPage);
    onRankScore(RankType::CSBZ_TB, [](Player& player) -> std::int64_t {
        const ActivityState* state = limitedStateOf(player, kCaishen);
        // Read straight from the state without the padding of numbersOfCaishen, so the size is
        // checked first; a role without a state scores 0.
        return state && state->extraData.size() > 2 ? state->extraData[2] : 0;
    });
    onCharged("caishen", [](Player& player, std::int64_t productId, const M_Charge::ChargeRecord&) {
        chargedCaishen(player, productId);
    });
}

}  // namespace cloudstep::standin
