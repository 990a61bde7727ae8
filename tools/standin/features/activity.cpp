// The role's state in the daily and limited activities, their configuration, and the one claim request.
#include "standin/features/activity.h"

#include <algorithm>
#include <array>
#include <map>

#include "game/activities/activity/activity_config.h"
#include "game/activities/activity/activity_const.h"
#include "game/activities/activity/activity_text.h"
#include "game/activities/welfare/recover_rules.h"
#include "game/base/guild_config.h"
#include "game/base/shop/shop_config.h"
#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "pb/errors/game.h"
#include "pb/resource_recover.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

using M_Activity::ActivityState;
using M_Activity::SubState;

// These ids serve as keys of the state maps, the configuration records, the row tables and the
// registered claim handlers alike.
constexpr int kLevelGifts = 10004;
constexpr int kLoginYuanbao = 10003;
constexpr int kActivitySignIn = 10002;
constexpr int kActivityBanquet = 10011;
constexpr int kLoginDays = 20009;
// The login-day activities: fixed rewards on the first two, a choice of three on the last.
constexpr std::array kLoginDayActs{kLoginDays, 20020, 20021};
constexpr int kActivityGroupBuy = 20010;

// One book for each player. Being in daily or limit is what makes an activity count as running; a
// conf record alone does not, and it stays behind, without its end time, after endLimited removes
// the state.
struct ActivityBook {
    std::map<std::int64_t, ActivityState> daily;
    std::map<std::int64_t, ActivityState> limit;
    std::map<std::int64_t, M_Activity::ConfRecord> conf;
    // The group buy: purchases of each goods row on the whole server, and the role's spending on it.
    std::map<int, std::int64_t> serverBought;
    std::map<int, std::pair<Amount, Amount>> ownBought;  // Units and yuanbao, by row.
    // Yuanbao spent on the group buy so far. The score tiers are measured against it, and it is
    // mirrored into the state's extraData after each purchase.
    Amount buyScore = 0;
    M_ResourceRecover::RecoverLists recover;
};

ActivityBook& stateOfActivity(Player& player) {
    return player.state<ActivityBook>();
}

// The map is built at the first call, so a feature can register its handler during start-up
// whatever the order in which files are initialised. It is shared by all players.
std::map<int, ActivityClaim>& claims() {
    static std::map<int, ActivityClaim> handlers;
    return handlers;
}

std::map<int, ActivityBuyers>& buyerCounts() {
    static std::map<int, ActivityBuyers> handlers;
    return handlers;
}

// This reads the local table only. Rows that configure has set for a role are found through
// actRowsOf instead.
SharedActRows rowsOfActivity(int actId) {
    return localActRows(actId);
}

// What a row gives: its reward columns, or its reward list.
GoodsAmounts rewardOfActivity(const ActivityConfRow& row) {
    // The numbered columns win; the list is read only when they give nothing, so a row that fills
    // both gives its columns alone.
    GoodsAmounts goods = row.rewardColumns(6);
    if (goods.empty()) goods = row["rewards"].goods();
    return goods;
}

// The level gifts that the role's level has reached are complete.
void refreshLevelGifts(Player& player, bool push) {
    // Compares each gift's stored completion with the role's present level and collects only the
    // rows that differ. A role without the level gift state is left alone, so the state has to be
    // seeded first.
    ActivityBook& state = stateOfActivity(player);
    const auto found = state.daily.find(kLevelGifts);
    if (found == state.daily.end()) return;
    ActivityState changed{.actId = kLevelGifts};
    for (const auto& [subId, row] : *rowsOfActivity(kLevelGifts)) {
        if (subId <= 0) continue;
        // The index creates a missing entry, and its unset subId then tells a new row from a known
        // one. A new row is thus filled in and reported even if its completion equals the default.
        SubState& sub = found->second.subList.edit()[subId];
        const bool reached = row.number("params") <= levelOf(player);
        if (sub.subId.has() && sub.complete == reached) continue;
        sub.subId = subId;
        sub.complete = reached;
        // The claimed flag keeps its value: only completion follows the level.
        sub.finish = *sub.finish;
        changed.subList.edit()[subId] = sub;
    }
    // Callers that pass false either send the whole state themselves, as the reqActs reply does,
    // or are still seeding the role.
    if (push && changed.subList.has()) player.push(M_Activity::synSubData, changed);
}

// The group buy's goods rows hold the purchases left today; its score tiers have a row once claimed.
ActivityState groupBuyState() {
    ActivityState state{.actId = kActivityGroupBuy, .extraData = {0}};
    for (const auto& [subId, row] : *rowsOfActivity(kActivityGroupBuy)) {
        // Only goods rows, type 1, get an entry here. A score tier must stay absent, because
        // groupBuy takes the presence of its entry as proof that it was claimed.
        if (subId <= 0 || row.number("type") != 1) continue;
        const ActShopRow* sold = config<ActShopRow>().find(static_cast<int>(row.number("params")));
        // For goods, joinTimes counts down from the day's limit rather than up. A row whose shop
        // entry is missing or has no limit starts at 0 and so cannot be bought.
        state.subList.edit()[subId] = {.subId = subId, .joinTimes = sold ? sold->buyCount.value_or(0) : 0};
    }
    return state;
}

// A fresh state: each row with a positive id is neither complete nor claimed. The group buy
// differs because its entries carry the remaining purchases.
ActivityState rowsState(int actId) {
    if (actId == kActivityGroupBuy) return groupBuyState();
    ActivityState state{.actId = actId};
    for (const auto& [subId, row] : *rowsOfActivity(actId)) {
        if (subId > 0) state.subList.edit()[subId] = {.subId = subId, .finish = false, .complete = false};
    }
    return state;
}

bool isLoginDays(int actId) {
    return std::ranges::find(kLoginDayActs, actId) != kLoginDayActs.end();
}

// The login-day activities count the days on which the role came: the rows up to that count are complete.
void countLoginDays(ActivityState& state, std::int64_t days) {
    // With days at 3, rows whose params are 1, 2 or 3 become complete and a row with 4 does not.
    // The claimed flags are untouched, and a state entry without a table row becomes incomplete.
    state.extraData = {days};
    for (auto& [subId, sub] : state.subList.edit()) {
        const auto row = rowsOfActivity(static_cast<int>(state.actId))->find(static_cast<int>(subId));
        sub.complete =
            row != rowsOfActivity(static_cast<int>(state.actId))->end() && row->second.number("params") <= days;
    }
}

// The state of a role on its first day: one login day counted, nothing claimed.
void seedDailyActivity(Player& player) {
    ActivityBook& state = stateOfActivity(player);
    state.daily[kLevelGifts] = rowsState(kLevelGifts);
    ActivityState login = rowsState(kLoginYuanbao);
    login.extraData = {1};
    for (auto& [subId, sub] : login.subList.edit())
        sub.complete = rowsOfActivity(kLoginYuanbao)->at(static_cast<int>(subId)).number("params") <= 1;
    state.daily[kLoginYuanbao] = login;
    // The three numbers are the sign-ins made so far, whether today's is done (0 or 1), and which
    // of the reward columns 1 to 3 applies; claimDay reads them in this order.
    ActivityState signIn{.actId = kActivitySignIn, .extraData = {0, 0, 1}};
    state.daily[kActivitySignIn] = signIn;
    // The banquet has a single entry, complete from the start, so only its finish flag decides
    // whether it can be claimed.
    state.daily[kActivityBanquet] = {.actId = kActivityBanquet,
                                     .subList = {{1, {.subId = 1, .finish = false, .complete = true}}}};
    // This has to follow the seeding of the level gifts above, since the refresh does nothing
    // without their state.
    refreshLevelGifts(player, false);
}

// As the server's schedule does, a running limited activity ends on its own once its end time has passed: the
// role is told with the same end push as an activity the schedule closes early. A new end time set meanwhile is
// watched by its own timer, and the one of the old time then finds it no longer due.
void watchEnd(Player& player, int actId) {
    const auto record = stateOfActivity(player).conf.find(actId);
    // An activity without a record or an end time gets no timer and runs until something ends it
    // explicitly.
    if (record == stateOfActivity(player).conf.end() || !record->second.eTime.has()) return;
    const std::int64_t eTime = *record->second.eTime;
    // The end time itself still counts as running, so the delay reaches one past it: with an end
    // at 100 and the clock at 90 the delay is 11. The callback captures plain values and looks
    // everything up again, because the state or its record may have been replaced or removed
    // meanwhile.
    player.after(static_cast<double>(std::max<std::int64_t>(eTime - now(), 0) + 1), [actId, eTime](Player& role) {
        const ActivityBook& book = stateOfActivity(role);
        const auto conf = book.conf.find(actId);
        if (!book.limit.contains(actId) || conf == book.conf.end() || !conf->second.eTime.has() ||
            *conf->second.eTime != eTime)
            return;
        // If the clock has not yet passed the end when the timer fires, a new timer is set for
        // what remains.
        if (now() <= eTime) return watchEnd(role, actId);
        endLimited(role, actId);
    });
}

// Builds on the daily states that seedDailyActivity has made: the loops below only change entries
// that are already there.
void seedVeteranActivity(Player& player) {
    ActivityBook& state = stateOfActivity(player);
    auto& login = state.daily[kLoginYuanbao];
    login.extraData = {9};
    for (auto& [subId, sub] : login.subList.edit()) {
        // Nine login days make each row with params up to 9 complete, and the first three rows are
        // already claimed.
        sub.complete = rowsOfActivity(kLoginYuanbao)->at(static_cast<int>(subId)).number("params") <= 9;
        sub.finish = subId <= 3;
    }
    auto& gifts = state.daily[kLevelGifts].subList.edit();
    // Only the claimed flag is set here; whether the gifts are complete is left to
    // refreshLevelGifts.
    for (int subId = 1; subId <= 2; ++subId) gifts[subId].finish = true;
    for (const int actId : {20009, 20020, 20021, 20006, 20010}) {
        state.limit[actId] = rowsState(actId);
        // Begun two days ago, so today is the third day, which matches the login count of 3 set
        // below.
        state.conf[actId] = {.actId = actId, .bTime = now() - 2 * kSecondsPerDay, .eTime = now() + 5 * kSecondsPerDay};
        if (isLoginDays(actId)) countLoginDays(state.limit[actId], 3);
        watchEnd(player, actId);
    }
    // Yesterday: sweeps and daily tasks left for goods, fights and donations left untaken, a mall purchase.
    state.recover.lastRecoverList = {
        {.recoverType = 1,
         .times = 3,
         .costTimes = 1,
         .index = 1,
         .goods = {{.goodsId = ResType::SILBER, .count = 20000}, {.goodsId = GoodsId(112001), .count = 2}},
         .price = {20, 30, 40}},
        {.recoverType = 3, .times = 2, .costTimes = 0, .index = 2, .price = {50, 80}},
        {.recoverType = 2,
         .times = 1,
         .costTimes = 0,
         .index = 3,
         .goods = {{.goodsId = GoodsId(109003), .count = 2}},
         .price = {30}},
        {.recoverType = SpecialResTypeConst::LMDJ, .times = 1, .costTimes = 0, .index = 4},
        {.recoverType = SpecialResTypeConst::Mall, .times = 2, .costTimes = 0, .index = 5, .extra = 1}};
    // The index is what a request names, so it differs between rows. The first row here has used
    // both of its times, so recover refuses it, while the second still has two left.
    state.recover.byRecoverList = {{.recoverType = 4, .times = 2, .costTimes = 2, .index = 6, .price = {40, 60}},
                                   {.recoverType = 5, .times = 2, .costTimes = 0, .index = 7, .price = {60, 90}}};
}

// Looks in the daily states first, then the limited ones. The result points into the player's
// book, so changes through it are kept, and it is null when neither map has the activity. After
// requireRunning it is never null.
ActivityState* findState(Player& player, int actId) {
    ActivityBook& state = stateOfActivity(player);
    for (auto* store : {&state.daily, &state.limit}) {
        const auto found = store->find(actId);
        if (found != store->end()) return &found->second;
    }
    return nullptr;
}

// A daily activity passes without any check of time. A limited one needs its state and must not be
// past its end, the end second included; without a record or an end time it has no limit. The
// begin time is not checked.
void requireRunning(Player& player, int actId) {
    const ActivityBook& state = stateOfActivity(player);
    if (state.daily.contains(actId)) return;
    require(state.limit.contains(actId), ActivityError::notOpen);
    const auto record = state.conf.find(actId);
    require(record == state.conf.end() || !record->second.eTime.has() || now() <= record->second.eTime,
            ActivityError::actEnd);
}

// The server's buys of a group-buy goods: a few from others, and the role's own.
std::int64_t serverBuys(ActivityBook& book, int subId) {
    // Row 3 with two purchases of the role's own gives 20 * 3 + 2 = 62.
    return 20 * subId + book.serverBought[subId];
}

// A group-buy goods sells a row of act_shop_conf at the discount that the server's buys have reached, as many at
// once as the claim asks and today allows; a score tier is claimed once the role's spending reaches it.
M_Activity::OperateReply groupBuy(Player& player, ActivityState& state, int subId, Amount count) {
    ActivityBook& book = stateOfActivity(player);
    const ActivityConfRow* row = nullptr;
    if (const auto found = rowsOfActivity(kActivityGroupBuy)->find(subId);
        found != rowsOfActivity(kActivityGroupBuy)->end())
        row = &found->second;
    require(row != nullptr, ActivityError::cantJoin);
    // A type 2 row is a score tier. Its entry in the state is created only by the claim, so
    // finding one there means that the tier was already taken.
    if (row->number("type") == 2) {
        require(!state.subList.contains(subId), ActivityError::hadFinish);
        require(book.buyScore >= row->number("params"), ActivityError::notFinish);
        const SubState claimed{.subId = subId, .finish = true, .complete = true};
        state.subList.edit()[subId] = claimed;
        const std::vector<Goods> granted = grant(player, rewardOfActivity(*row));
        player.push(M_Activity::synSubData, {.actId = kActivityGroupBuy, .subList = {{subId, claimed}}});
        return {.goodsList = granted};
    }
    require(row->number("type") == 1, ActivityError::cantJoin);
    const ActShopRow* sold = config<ActShopRow>().find(static_cast<int>(row->number("params")));
    require(sold != nullptr, ActivityError::cantJoin);
    // The count comes from the request. Zero or a negative number is refused before it can reach
    // the cost, the remaining purchases or the score.
    require(count > 0, SystemError::argument);
    SubState& sub = state.subList.edit()[subId];
    sub.subId = subId;
    // The index above creates an entry with no purchases left if the row had none, and this check
    // then refuses any count.
    require(count <= sub.joinTimes, ActivityError::overBuyLimit);
    // The price is taken at the purchases made before this one, and the whole batch pays it.
    // Buying three of row 1 first costs three times the price at 20, even if the batch itself
    // crosses into a cheaper step.
    const Amount cost = sold->priceAt(serverBuys(book, subId)) * count;
    // The last check that can refuse the purchase stands before the spending and the counters, so
    // a refusal for lack of yuanbao leaves them as they were.
    requireGoods(player, {{ResType::YUANBAO, cost}});
    spend(player, {{ResType::YUANBAO, cost}});
    sub.joinTimes = sub.joinTimes - count;
    book.serverBought[subId] += count;
    book.ownBought[subId].first += count;
    book.ownBought[subId].second += cost;
    book.buyScore += cost;
    // The state's first number is the buy score, which the score tiers' badge reads.
    state.extraData = {book.buyScore};
    // The shop row's num is what one purchase contains, so two purchases of a row with num 5 grant
    // 10.
    const std::vector<Goods> granted = grant(player, {{sold->item, sold->num * count}});
    player.push(M_Activity::synSubData,
                {.actId = kActivityGroupBuy, .subList = {{subId, sub}}, .extraData = {book.buyScore}});
    return {.goodsList = granted};
}

// What the role paid above today's price of each goods comes back after the group buy; the window shows it.
M_Activity::ExtraData groupBuyData(ActivityBook& book) {
    M_Activity::ExtraData reply;
    Amount refund = 0;
    for (const auto& [subId, row] : *rowsOfActivity(kActivityGroupBuy)) {
        if (subId <= 0 || row.number("type") != 1) continue;
        reply.goodsData.edit().push_back({.id = subId, .num = serverBuys(book, subId)});
        const ActShopRow* sold = config<ActShopRow>().find(static_cast<int>(row.number("params")));
        // A row the role never bought gets an entry of zero units and zero paid, which adds
        // nothing to the refund.
        const auto& [units, paid] = book.ownBought[subId];
        // Three units bought for 300 in all and now priced at 80 add 300 - 240 = 60. The floor of
        // 0 is applied to each goods, so one whose price now exceeds what was paid does not lower
        // the refund of the others. The sum is only reported here, not paid out.
        if (sold) refund += std::max<Amount>(0, paid - units * sold->priceAt(serverBuys(book, subId)));
    }
    reply.extraData = {refund, book.buyScore};
    return reply;
}

// The sign-in and the banquet are claimed as a whole, once a day; the whole state comes back as the daily push.
M_Activity::OperateReply claimDay(Player& player, ActivityState& state) {
    const int actId = static_cast<int>(state.actId);
    GoodsAmounts goods;
    if (actId == kActivitySignIn) {
        std::vector<std::int64_t>& signs = state.extraData.edit();
        // Makes sure that all three numbers exist before they are read by index; missing ones
        // become 0.
        signs.resize(3, 0);
        require(signs[1] == 0, ActivityError::hadFinish);
        // The table of 30 days repeats: 0 sign-ins give day 1, 29 give day 30, and 30 give day 1
        // again.
        const int day = static_cast<int>(signs[0] % 30) + 1;
        const auto row = rowsOfActivity(kActivitySignIn)->find(day);
        require(row != rowsOfActivity(kActivitySignIn)->end(), ActivityError::cantJoin);
        // The third number selects the column rewards1, rewards2 or rewards3; values outside that
        // range fall to the nearest end.
        goods = row->second[fmt::format("rewards{}", std::clamp<std::int64_t>(signs[2], 1, 3))].goods();
        // The count moves only after the row was chosen from it and found, so a missing row does
        // not use up the day.
        ++signs[0];
        signs[1] = 1;
    } else {
        SubState& meal = state.subList.edit()[1];
        require(meal.complete, ActivityError::notFinish);
        require(!meal.finish, ActivityError::hadFinish);
        meal.finish = true;
        goods = rowsOfActivity(kActivityBanquet)->at(1)["rewards"].goods();
    }
    const std::vector<Goods> granted = grant(player, goods);
    player.push(M_Activity::synDailyData, state);
    return {.goodsList = granted};
}

// The path of a claim: the running check, then a handler that a feature registered, then the
// built-in special cases, and last the common claim of one row. A registered handler therefore
// replaces the built-in treatment of its activity.
M_Activity::OperateReply operateActivity(Player& player, const M_Activity::OperateRequest& claim) {
    const int actId = static_cast<int>(claim.actId);
    // Has to come first, as the lines below dereference the result of findState without a check.
    requireRunning(player, actId);
    if (const auto own = claims().find(actId); own != claims().end()) {
        return own->second(player, *findState(player, actId), claim);
    }
    if (actId == kActivitySignIn || actId == kActivityBanquet) return claimDay(player, *findState(player, actId));
    if (actId == kActivityGroupBuy) {
        require(claim.subId.has(), ActivityError::cantJoin);
        // For the group buy the first extra number is how many to buy; a claim without one buys a
        // single unit.
        const Amount count = claim.extraData.empty() ? 1 : claim.extraData[0];
        return groupBuy(player, *findState(player, actId), static_cast<int>(claim.subId), count);
    }
    ActivityState& state = *findState(player, actId);
    require(claim.subId.has(), ActivityError::cantJoin);
    const int subId = static_cast<int>(claim.subId);
    const ActivityConfRow* row = nullptr;
    if (const auto found = rowsOfActivity(actId)->find(subId); found != rowsOfActivity(actId)->end())
        row = &found->second;
    const auto sub = state.subList.find(subId);
    // The row must exist both in the table and in the role's state.
    require(row && sub != state.subList.end(), ActivityError::cantJoin);
    require(sub->second.complete, ActivityError::notFinish);
    if (sub->second.finish) {
        // The client thought it open: it hears the row as it stands, then the refusal.
        player.push(M_Activity::synSubData, {.actId = actId, .subList = {{subId, sub->second}}});
        refuse(ActivityError::hadFinish);
    }
    // A row of choices gives the one that the claim names, 1 to their count.
    GoodsAmounts goods = rewardOfActivity(*row);
    // The claim counts choices from 1: with three choices, 2 takes the second, at index 1, while
    // 0, 4 or a missing number is refused. The chosen goods replace the row's ordinary reward.
    if (row->has("disciples")) {
        const GoodsAmounts choices = (*row)["disciples"].goods();
        require(claim.extraData.size() == 1 && claim.extraData[0] >= 1 && claim.extraData[0] <= std::ssize(choices),
                SystemError::argument);
        goods = {choices[static_cast<std::size_t>(claim.extraData[0] - 1)]};
    }
    // A row without a price is free. With one, the role's means are checked before the row is
    // marked as taken, so a refusal leaves it open.
    const GoodsAmounts price = (*row)["price"].goods();
    if (!price.empty()) requireGoods(player, price);
    if (!price.empty()) spend(player, price);
    // The change is made on a copy that goes into both the stored state and the push, so the two
    // agree.
    SubState taken = sub->second;
    taken.finish = true;
    taken.joinTimes = taken.joinTimes + 1;
    state.subList.edit()[subId] = taken;
    const std::vector<Goods> granted = grant(player, goods);
    ActivityState changed{.actId = actId, .subList = {{subId, taken}}};
    // The level gifts show what they gave with the row's change.
    if (actId == kLevelGifts) {
        changed.goodsList = granted;
        player.push(M_Activity::synSubData, changed);
        // The goods already went out with the push, so the reply stays empty and they are not
        // reported twice.
        return {};
    }
    player.push(M_Activity::synSubData, changed);
    return {.goodsList = granted};
}

M_ResourceRecover::RecoverLists recoverLists(Player& player) {
    return stateOfActivity(player).recover;
}

// What buying back `times` of a row gives: its goods, the mall's, or the donations' that follow those made.
GoodsAmounts recovered(const M_ResourceRecover::RecoverRow& row, std::int64_t times) {
    // A row's own goods list takes precedence over its type and is simply multiplied by the times.
    if (!row.goods.empty()) return timesGoods(toAmounts(row.goods), times);
    if (row.recoverType == SpecialResTypeConst::Mall) {
        // For the mall, extra names the mall row that was not bought. A row that is not found
        // gives nothing.
        const MallRow* mall = config<MallRow>().find(static_cast<int>(row.extra));
        return mall ? GoodsAmounts{{mall->goodsId, mall->count * times}} : GoodsAmounts{};
    }
    GoodsAmounts goods;
    if (row.recoverType == SpecialResTypeConst::LMDJ) {
        // Donations differ by their order, so the ones after those already used are given: with
        // one used and two bought back, rows 2 and 3. A number without a donation row is passed
        // over.
        for (std::int64_t n = row.costTimes + 1; n <= row.costTimes + times; ++n) {
            const GuildContributeRow* donation = config<GuildContributeRow>().find(static_cast<int>(n));
            if (donation) std::ranges::copy(donation->reward, std::back_inserter(goods));
        }
    }
    return goods;
}

void recover(Player& player, const M_ResourceRecover::RecoverRequest& claim) {
    // Request type 1 means yesterday's list; every other value falls to the second list.
    std::vector<M_ResourceRecover::RecoverRow>& rows = claim.rType == 1
                                                           ? stateOfActivity(player).recover.lastRecoverList.edit()
                                                           : stateOfActivity(player).recover.byRecoverList.edit();
    const auto row = std::ranges::find_if(rows, [&claim](const auto& r) { return r.index == claim.index; });
    require(row != rows.end(), ActivityError::cantJoin);
    // A row of 3 times with 1 used allows at most 2 more.
    require(claim.times > 0 && claim.times <= row->times - row->costTimes, ActivityError::timesNotEnough);
    const std::vector<Amount> prices = recoverPriceList(*row, vipLevelOf(player));
    Amount cost = 0;
    // Each time bought back has its own price, which depends on how many went before. With one
    // used and two asked for, the prices for 1 and 2 earlier times are added.
    for (std::int64_t k = 0; k < claim.times; ++k) cost += nextRecoverPrice(prices, row->costTimes + k);
    require(resourceOf(player, ResType::YUANBAO) >= cost, GameError::gemNotEnough);
    spend(player, {{ResType::YUANBAO, cost}});
    // Has to be worked out before costTimes grows, because recovered reads it to find which
    // donations come next.
    const GoodsAmounts goods = recovered(*row, claim.times);
    row->costTimes = row->costTimes + claim.times;
    // A row may have nothing to give, as those of types 3, 4 and 5 do; it still costs and uses up
    // its times.
    if (!goods.empty()) grant(player, goods);
}

}  // namespace

// Starting an activity that is already running replaces its state, so claims made in it are
// forgotten. The login-day activities start with today counted as the first day.
void beginLimited(Player& player, int actId, int days) {
    ActivityBook& state = stateOfActivity(player);
    state.limit[actId] = rowsState(actId);
    if (isLoginDays(actId)) countLoginDays(state.limit[actId], 1);
    state.conf[actId] = {.actId = actId, .bTime = now(), .eTime = now() + days * kSecondsPerDay};
    player.push(M_Activity::onUpdateConf, {.list = {{actId, state.conf[actId]}}});
    player.push(M_Activity::onBeginEnd, {.flag = 1, .list = {{actId, state.limit[actId]}}});
    watchEnd(player, actId);
}

void endLimited(Player& player, int actId) {
    ActivityBook& state = stateOfActivity(player);
    const auto found = state.limit.find(actId);
    // Ending an activity that is not running does nothing, so the client gets no second end push.
    if (found == state.limit.end()) return;
    // A copy, because the push below still needs the state after the entry is erased.
    const ActivityState ended = found->second;
    state.limit.erase(found);
    // Without the end time, a timer still waiting for this activity finds nothing due. The rest of
    // the record stays readable through limitedConfOf.
    if (const auto record = state.conf.find(actId); record != state.conf.end()) record->second.eTime.unset();
    player.push(M_Activity::onBeginEnd, {.flag = 2, .list = {{actId, ended}}});
}

void endAllLimited(Player& player) {
    // The ids are gathered first, since endLimited erases from the very map that would otherwise
    // be walked.
    std::vector<int> running;
    for (const auto& [actId, state] : stateOfActivity(player).limit) running.push_back(static_cast<int>(actId));
    for (const int actId : running) endLimited(player, actId);
}

void newLoginDay(Player& player) {
    ActivityBook& book = stateOfActivity(player);
    if (const auto login = book.daily.find(kLoginYuanbao); login != book.daily.end()) {
        // The new count is the stored one plus 1, with an empty state counting as 0, so a role on
        // day 1 comes to 2 and the rows for day 2 become complete.
        countLoginDays(login->second, (login->second.extraData.empty() ? 0 : login->second.extraData[0]) + 1);
        player.push(M_Activity::synDailyData, login->second);
    }
    if (const auto signIn = book.daily.find(kActivitySignIn); signIn != book.daily.end()) {
        signIn->second.extraData.edit().resize(3, 0);
        // Only today's mark is cleared; the number of sign-ins and the reward column carry over.
        signIn->second.extraData.edit()[1] = 0;
        player.push(M_Activity::synDailyData, signIn->second);
    }
    if (const auto banquet = book.daily.find(kActivityBanquet); banquet != book.daily.end()) {
        // The meal stays complete, so clearing the claimed flag is enough to open it again.
        banquet->second.subList.edit()[1].finish = false;
        banquet->second.extraData = {0, 0, 0};
        player.push(M_Activity::synDailyData, banquet->second);
    }
    for (const int actId : kLoginDayActs) {
        const auto days = book.limit.find(actId);
        // Login-day activities that are not running for this role are neither counted nor pushed.
        if (days == book.limit.end()) continue;
        countLoginDays(days->second, (days->second.extraData.empty() ? 0 : days->second.extraData[0]) + 1);
        player.push(M_Activity::synLimitTimeData,
                    {.actId = actId, .subList = days->second.subList, .extraData = days->second.extraData});
    }
}

// One handler for each activity: registering again for the same id replaces the earlier one.
void onActivityClaim(int actId, ActivityClaim claim) {
    claims()[actId] = std::move(claim);
}

void onActivityBuyers(int actId, ActivityBuyers count) {
    buyerCounts()[actId] = std::move(count);
}

void seedLimited(Player& player, ActivityState state, std::int64_t bTime, std::int64_t eTime) {
    // The id is read before the state is moved from in the next line.
    const std::int64_t actId = state.actId;
    stateOfActivity(player).limit[actId] = std::move(state);
    stateOfActivity(player).conf[actId] = {.actId = actId, .bTime = bTime, .eTime = eTime};
    // The timer takes its end time from the record, which therefore has to be stored first.
    watchEnd(player, static_cast<int>(actId));
}

// The pointer leads into the player's book and is valid until the activity ends, so it must not be
// kept beyond that.
ActivityState* limitedStateOf(Player& player, int actId) {
    const auto found = stateOfActivity(player).limit.find(actId);
    return found == stateOfActivity(player).limit.end() ? nullptr : &found->second;
}

// Falls back to the local table when the role has no record, when the record carries no rows, or
// when its text does not parse. Otherwise the text is parsed anew at each call and the table
// belongs to the returned pointer, which must be held while rows are in use.
SharedActRows actRowsOf(Player& player, int actId) {
    const M_Activity::ConfRecord* record = limitedConfOf(player, actId);
    if (!record || !record->data.has()) return localActRows(actId);
    const ActTextResult parsed = readActText(*record->data);
    if (!parsed.table) return localActRows(actId);
    return std::make_shared<const ActRows>(readActRows(*parsed.table, actId));
}

// Finding a record does not mean that the activity runs: it outlasts endLimited, and configure can
// set one for any activity. Use limitedStateOf to ask whether it is running.
const M_Activity::ConfRecord* limitedConfOf(Player& player, int actId) {
    const auto found = stateOfActivity(player).conf.find(actId);
    return found == stateOfActivity(player).conf.end() ? nullptr : &found->second;
}

// Creating the entry also opens the activity, since requireRunning accepts whatever has a daily
// state.
ActivityState& dailyStateOf(Player& player, int actId) {
    ActivityState& state = stateOfActivity(player).daily[actId];
    state.actId = actId;
    return state;
}

// With its state erased, further claims are refused as not open unless a limited activity has the
// same id. The push goes out even if there was no state.
void hideDaily(Player& player, int actId) {
    stateOfActivity(player).daily.erase(actId);
    player.push(M_Activity::onDailyActHide, actId);
}

// The record is replaced as a whole, so calling this without data drops rows configured earlier
// and actRowsOf returns to the local table. The role's progress is untouched, and configuring
// alone does not start an activity.
void configure(Player& player, int actId, std::int64_t bTime, std::int64_t eTime, const std::string& data) {
    M_Activity::ConfRecord record{.actId = actId, .bTime = bTime, .eTime = eTime};
    if (!data.empty()) record.data = data;
    stateOfActivity(player).conf[actId] = record;
    player.push(M_Activity::onUpdateConf, {.list = {{actId, record}}});
    watchEnd(player, actId);
}

STANDIN_FEATURE(activity) {
    onNewRole(seedDailyActivity);
    onVeteran(seedVeteranActivity);
    onLevelUp([](Player& player) { refreshLevelGifts(player, true); });
    // The level gifts are brought up to date without a push, because the reply itself carries
    // every state.
    on(M_Activity::reqActs, [](Player& player) {
        refreshLevelGifts(player, false);
        return M_Activity::Acts{.dailyActs = stateOfActivity(player).daily,
                                .limitTimeActs = stateOfActivity(player).limit};
    });
    on(M_Activity::getConf, [](Player& player) { return M_Activity::ConfList{.list = stateOfActivity(player).conf}; });
    on(M_Activity::reqOperate, operateActivity);
    on(M_Activity::getActBuyNum, [](Player& player, std::int64_t actId) {
        requireRunning(player, static_cast<int>(actId));
        // A feature's own counter goes before the general answer below, which gives a fixed total
        // and adds up joinTimes over the role's rows.
        if (const auto own = buyerCounts().find(static_cast<int>(actId)); own != buyerCounts().end()) {
            return own->second(player);
        }
        std::int64_t own = 0;
        for (const auto& [subId, sub] : *findState(player, static_cast<int>(actId))->subList) own += sub.joinTimes;
        return M_Activity::BuyNum{.totalBuyNum = 128, .roleBuyNum = own};
    });
    on(M_Activity::getExtraData, [](Player& player, const M_Activity::ExtraRequest& asked) {
        requireRunning(player, static_cast<int>(asked.actId));
        // Only the group buy has extra data here; any other running activity gets an empty reply.
        return asked.actId == kActivityGroupBuy ? groupBuyData(stateOfActivity(player)) : M_Activity::ExtraData{};
    });
    on(M_ResourceRecover::getData, recoverLists);
    on(M_ResourceRecover::reqRecoverAward, recover);
}

}  // namespace cloudstep::standin
