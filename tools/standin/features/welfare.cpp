// The VIP gift packs, the VIP welfare, and the week and month cards of the daily hub.
#include <algorithm>
#include <array>

#include "game/activities/activity/activity_config.h"
#include "game/base/shop/shop_config.h"
#include "pb/activity.h"
#include "pb/charge.h"
#include "pb/errors/activity.h"
#include "pb/errors/game.h"
#include "pb/errors/role.h"
#include "standin/feature.h"
#include "standin/features/activity.h"
#include "standin/features/bag.h"
#include "standin/features/recharge.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

using M_Activity::ActivityState;
using M_Activity::OperateReply;
using M_Activity::OperateRequest;
using M_Activity::SubState;

constexpr int kVipGifts = 10005;
constexpr int kCards = 10006;
constexpr int kVipWelfare = 10008;
constexpr int kFirstFlush = 10001;
constexpr int kWelfareSignIn = 10002;
constexpr int kNewSignIn = 10016;
constexpr int kWelfareBanquet = 10011;
constexpr Amount kWelfareLateMealPrice = 20;
constexpr std::array<int, 3> kWelfareMysteriousShops{20031, 20032, 20033};
constexpr int kSecondFlush = 10015;
constexpr int kShare = 10012;
constexpr std::int64_t kReportedBattle = 10;
constexpr std::int64_t kWeeklyFrom = 1000;
// The game's days begin at midnight in its servers' zone.
constexpr std::int64_t kWelfareServerZone = 8 * 3600;

std::int64_t dayOfWelfare(std::int64_t time) {
    return (time + kWelfareServerZone) / 86400;
}

const ActivityConfRow& rowOfWelfare(int actId, std::int64_t subId) {
    const SharedActRows rows = localActRows(actId);
    const auto found = rows->find(static_cast<int>(subId));
    require(subId >= 0 && found != rows->end(), ActivityError::cantJoin);
    return found->second;
}

void pushSub(Player& player, int actId, const SubState& sub) {
    player.push(M_Activity::synSubData, {.actId = actId, .subList = {{*sub.subId, sub}}});
}

// A pack of a VIP level is bought once, for its price in yuanbao, by a role of that level or above.
OperateReply buyVipGift(Player& player, ActivityState& state, const OperateRequest& claim) {
    const ActivityConfRow& row = rowOfWelfare(kVipGifts, claim.subId);
    if (const auto bought = state.subList.find(claim.subId); bought != state.subList.end()) {
        // Bought elsewhere: the client hears the pack as it stands, then the refusal.
        pushSub(player, kVipGifts, bought->second);
        refuse(ActivityError::hadBuy);
    }
    require(row.number("params") <= vipLevelOf(player), RoleError::vipLvNotEnough);
    const ActValue::Numbers prices = row["extraData"].numbers();
    require(prices.size() >= 2, ActivityError::cantJoin);
    const GoodsAmounts price{{ResType::YUANBAO, prices[1]}};
    require(countOf(player, ResType::YUANBAO) >= price[0].amount, GameError::gemNotEnough);
    spend(player, price);
    const SubState bought{.subId = claim.subId, .finish = true, .complete = true, .joinTimes = 1};
    state.subList.edit()[claim.subId] = bought;
    const std::vector<Goods> granted = grant(player, row.rewardColumns(6));
    pushSub(player, kVipGifts, bought);
    return {.goodsList = granted};
}

// The welfare of the role's VIP level, free once a day, and the week's gifts, each bought once at the shop's price.
OperateReply takeWelfare(Player& player, ActivityState& state, const OperateRequest& claim) {
    const auto sub = state.subList.find(claim.subId);
    require(sub != state.subList.end(), ActivityError::cantJoin);
    if (sub->second.finish) {
        pushSub(player, kVipWelfare, sub->second);
        refuse(ActivityError::hadFinish);
    }
    const ActivityConfRow& row = rowOfWelfare(kVipWelfare, claim.subId);
    GoodsAmounts goods;
    if (claim.subId > kWeeklyFrom) {
        require(!claim.extraData.empty() && claim.extraData[0] == 1, SystemError::argument);
        const ActShopRow* sold = config<ActShopRow>().find(static_cast<int>(row.number("extraData")));
        require(sold != nullptr, ActivityError::cantJoin);
        const GoodsAmounts price{{sold->moneyId, sold->nowPrice.value_or(0)}};
        require(countOf(player, sold->moneyId) >= price[0].amount,
                sold->moneyId == ResType::YUANBAO ? GameError::gemNotEnough : GameError::goodsNotEnough);
        spend(player, price);
        goods = {{sold->item, sold->num}};
    } else {
        require(!claim.extraData.empty() && claim.extraData[0] == 2, SystemError::argument);
        goods = row.rewardColumns(4);
    }
    SubState taken = sub->second;
    taken.finish = true;
    state.subList.edit()[claim.subId] = taken;
    const std::vector<Goods> granted = grant(player, goods);
    pushSub(player, kVipWelfare, taken);
    return {.goodsList = granted};
}

bool cardRuns(Player& player, std::int64_t cardId) {
    const M_Charge::ChargeRecord* record = chargeRecordOf(player, cardId);
    return record && (*record->expiredTime - now()) / 86400 > 0;
}

// A running card gives its purchase reward once a purchase, and its daily reward once a day, twice on weekends.
OperateReply claimCard(Player& player, ActivityState& state, const OperateRequest& claim) {
    const auto sub = state.subList.find(claim.subId);
    require(sub != state.subList.end() && cardRuns(player, claim.subId), ActivityError::notBuyOrExpire);
    const ActivityConfRow& row = rowOfWelfare(kCards, claim.subId);
    SubState card = sub->second;
    std::vector<std::int64_t> marks = *card.extraData;
    marks.resize(2, 0);
    const bool renewal = card.joinTimes > 1;
    GoodsAmounts goods;
    if (!claim.extraData.empty()) {
        require(marks[1] == 0, ActivityError::hadFinish);
        goods = row[renewal ? "reward2" : "reward1"].goods();
        marks[1] = 1;
    } else {
        require(dayOfWelfare(marks[0]) != dayOfWelfare(now()), ActivityError::hadFinish);
        goods = row[renewal ? "dayReward2" : "dayReward1"].goods();
        const int weekday = static_cast<int>((dayOfWelfare(now()) + 4) % 7);  // 0 is Sunday.
        if (!goods.empty() && (weekday == 0 || weekday == 6)) goods[0].amount *= 2;
        marks[0] = now();
    }
    card.extraData = marks;
    state.subList.edit()[claim.subId] = card;
    const std::vector<Goods> granted = grant(player, goods);
    pushSub(player, kCards, card);
    return {.goodsList = granted};
}

// A sign-in once a calendar day, along a cycle of thirty days; the state holds the count, the time of the last one
// and the reward set in force.
OperateReply signIn(Player& player, ActivityState& state, const OperateRequest&) {
    const int actId = static_cast<int>(state.actId);
    std::vector<std::int64_t> marks = *state.extraData;
    marks.resize(3, 0);
    require(marks[1] == 0 || dayOfWelfare(marks[1]) < dayOfWelfare(now()), ActivityError::hadFinish);
    const ActivityConfRow& row = rowOfWelfare(actId, marks[0] % 30 + 1);
    const std::vector<Goods> granted =
        grant(player, row[fmt::format("rewards{}", std::clamp<std::int64_t>(marks[2], 1, 3))].goods());
    ++marks[0];
    marks[1] = now();
    state.extraData = marks;
    player.push(M_Activity::synDailyData, state);
    return {.goodsList = granted};
}

// The banquet's meal of the hour is free; a meal missed earlier today is made up for yuanbao. The state's first
// number is the noon meal's, the third the evening's.
OperateReply banquet(Player& player, ActivityState& state, const OperateRequest&) {
    std::vector<std::int64_t> marks = *state.extraData;
    marks.resize(3, 0);
    const std::int64_t hour = (now() + kWelfareServerZone) % 86400 / 3600;
    std::int64_t* meal = nullptr;
    bool late = false;
    if (hour >= 18 && hour < 20 && marks[2] == 0) {
        meal = &marks[2];
    } else if (hour >= 12 && hour < 14 && marks[0] == 0) {
        meal = &marks[0];
    } else if (hour >= 20 && marks[2] == 0) {
        meal = &marks[2];
        late = true;
    } else if (hour >= 14 && marks[0] == 0) {
        meal = &marks[0];
        late = true;
    }
    require(meal != nullptr, hour < 12 ? ActivityError::invalidTime : ActivityError::hadFinish);
    if (late) {
        require(countOf(player, ResType::YUANBAO) >= kWelfareLateMealPrice, GameError::gemNotEnough);
        spend(player, {{ResType::YUANBAO, kWelfareLateMealPrice}});
    }
    *meal = 1;
    state.extraData = marks;
    grant(player, rowOfWelfare(kWelfareBanquet, 1)["rewards"].goods());
    player.push(M_Activity::synDailyData, state);
    return {};
}

// A mysterious shop's goods unlock by level or login day, and each is then on sale for its minutes, up to the
// player's limit. A good's state holds its end and the purchases made.
void unlockGoods(Player& player, int actId, std::int64_t loginDays) {
    ActivityState& state = dailyStateOf(player, actId);
    for (const auto& [subId, row] : *localActRows(actId)) {
        if (subId <= 0) continue;
        SubState& good = state.subList.edit()[subId];
        good.subId = subId;
        const bool open = (row.has("unlockLevel") && row.number("unlockLevel") <= levelOf(player)) ||
                          (row.has("unlockDay") && row.number("unlockDay") <= loginDays);
        if (open && !good.complete) {
            good.complete = true;
            good.extraData = {now() + row.number("buyTime") * 60, 0};
        } else if (!good.extraData.has()) {
            good.complete = false;
            good.finish = false;
            good.extraData = {0, 0};
        }
    }
}

OperateReply buyMysterious(Player& player, ActivityState& state, const OperateRequest& claim) {
    const int actId = static_cast<int>(state.actId);
    const auto good = state.subList.find(claim.subId);
    require(good != state.subList.end() && good->second.complete, ActivityError::notFinish);
    SubState bought = good->second;
    std::vector<std::int64_t> marks = *bought.extraData;
    marks.resize(2, 0);
    require(!bought.finish, ActivityError::overBuyLimit);
    require(marks[0] == 0 || now() < marks[0], ActivityError::goodsExpire);
    const ActShopRow* sold =
        config<ActShopRow>().find(static_cast<int>(rowOfWelfare(actId, claim.subId).number("extraData")));
    require(sold != nullptr, ActivityError::cantJoin);
    const GoodsAmounts price{{sold->moneyId, sold->nowPrice.value_or(0)}};
    require(countOf(player, sold->moneyId) >= price[0].amount,
            sold->moneyId == ResType::YUANBAO ? GameError::gemNotEnough : GameError::goodsNotEnough);
    spend(player, price);
    ++marks[1];
    bought.extraData = marks;
    bought.finish = marks[1] >= sold->selfTimes.value_or(1);
    state.subList.edit()[claim.subId] = bought;
    grant(player, {{sold->item, sold->num}});
    pushSub(player, actId, bought);
    // The shop shows what it sold itself.
    return {};
}

// The first recharge: the first purchase offers the choice of a disciple, chosen once; the day rewards follow the
// days counted, the day of the purchase and each later day on which a demo battle was watched.
// The choice of a recharge's disciple, once the purchase is made and only once: it gives the pack too.
std::vector<Goods> chooseDisciple(Player& player, int actId, std::vector<std::int64_t>& marks, std::int64_t asked) {
    require(marks[0] == 1, marks[0] == 0 ? ActivityError::notFinish : ActivityError::hadFinish);
    const ActValue::Numbers offered = rowOfWelfare(actId, 1)["disciples"].numbers();
    require(asked >= 1 && asked <= std::ssize(offered), SystemError::argument);
    GoodsAmounts pack{{GoodsId(offered[asked - 1]), 1}};
    for (const GoodsAmount& goods : rowOfWelfare(actId, 1).rewardColumns(3)) pack.push_back(goods);
    marks[0] = 2;
    return grant(player, pack);
}

OperateReply secondFlush(Player& player, ActivityState& state, const OperateRequest& claim) {
    require(!claim.extraData.empty(), SystemError::argument);
    std::vector<std::int64_t> marks = *state.extraData;
    marks.resize(2, 0);
    const std::vector<Goods> granted = chooseDisciple(player, kSecondFlush, marks, claim.extraData[0]);
    state.extraData = marks;
    player.push(M_Activity::synDailyData, state);
    return {.goodsList = granted};
}

// The day on which the first recharge's count last rose.
struct FirstFlushDays {
    std::int64_t counted = 0;
};

OperateReply firstFlush(Player& player, ActivityState& state, const OperateRequest& claim) {
    require(!claim.extraData.empty(), SystemError::argument);
    std::vector<std::int64_t> marks = *state.extraData;
    marks.resize(2, 0);
    std::vector<Goods> granted;
    const std::int64_t asked = claim.extraData[0];
    if (!claim.subId.has() && asked == kReportedBattle) {
        // The days are those of the purchase and of the demo battles watched after it, one a day.
        std::int64_t& counted = player.state<FirstFlushDays>().counted;
        if (marks[0] != 0 && counted != dayOfWelfare(now())) {
            marks[1] = std::min<std::int64_t>(marks[1] + 1, 7);
            counted = dayOfWelfare(now());
        }
    } else if (asked > 10) {
        // The days' rewards are the first purchase's.
        require(marks[0] != 0, ActivityError::notFinish);
        const ActivityConfRow& row = rowOfWelfare(kFirstFlush, asked);
        require(!state.subList.contains(asked), ActivityError::hadFinish);
        require(row.number("extraData") <= marks[1] || marks[1] == 999, ActivityError::notFinish);
        state.subList.edit()[asked] = {.subId = asked, .finish = true, .complete = true};
        granted = grant(player, row.rewardColumns(1));
    } else {
        granted = chooseDisciple(player, kFirstFlush, marks, asked);
    }
    state.extraData = marks;
    player.push(M_Activity::synDailyData, state);
    return {.goodsList = granted};
}

// Every purchase after the first counts for the second recharge, whose choice the first of them opens.
void onLaterPurchase(Player& player) {
    const std::vector<std::int64_t>& first = *dailyStateOf(player, kFirstFlush).extraData;
    if (first.empty() || first[0] == 0) return;
    ActivityState& state = dailyStateOf(player, kSecondFlush);
    std::vector<std::int64_t> marks = *state.extraData;
    marks.resize(2, 0);
    if (marks[0] == 0) marks[0] = 1;
    ++marks[1];
    state.extraData = marks;
    player.push(M_Activity::synDailyData, state);
}

// The first purchase of all opens the first recharge's choice and counts its first day.
void onFirstPurchase(Player& player) {
    ActivityState& state = dailyStateOf(player, kFirstFlush);
    std::vector<std::int64_t> marks = *state.extraData;
    marks.resize(2, 0);
    if (marks[0] != 0) return;
    marks[0] = 1;
    marks[1] = std::max<std::int64_t>(marks[1], 1);
    player.state<FirstFlushDays>().counted = dayOfWelfare(now());
    state.extraData = marks;
    player.push(M_Activity::synDailyData, state);
}

// A card bought counts once more, and its new purchase reward waits.
void onCardBought(Player& player, std::int64_t productId) {
    if (!localActRows(kCards)->contains(static_cast<int>(productId))) return;
    SubState& card = dailyStateOf(player, kCards).subList.edit()[productId];
    card.subId = productId;
    card.joinTimes = card.joinTimes + 1;
    std::vector<std::int64_t> marks = *card.extraData;
    marks.resize(2, 0);
    marks[1] = 0;
    card.extraData = marks;
    pushSub(player, kCards, card);
}

// The welfare of a VIP level is offered from the day the level is reached.
void offerWelfare(Player& player) {
    ActivityState& state = dailyStateOf(player, kVipWelfare);
    const int level = vipLevelOf(player);
    if (state.subList.contains(level)) return;
    const SubState offered{.subId = level, .finish = false, .complete = true};
    state.subList.edit()[level] = offered;
    pushSub(player, kVipWelfare, offered);
}

// The share milestones of a role level are met once it is reached; the veteran met others on the way.
void meetShareLevels(Player& player, bool push) {
    ActivityState& state = dailyStateOf(player, kShare);
    for (const auto& [subId, row] : *localActRows(kShare)) {
        if (subId <= 0) continue;
        SubState& sub = state.subList.edit()[subId];
        const bool fresh = !sub.subId.has();
        sub.subId = subId;
        if (fresh) sub.finish = false;
        const bool reached = row.has("params") && row.number("params") <= levelOf(player);
        if (fresh || (reached && !sub.complete)) {
            sub.complete = *sub.complete || reached;
            if (push) pushSub(player, kShare, sub);
        }
    }
}

// A share report (extraData 1) marks a met milestone shared; the claim of a shared one gives its yuanbao once.
OperateReply share(Player& player, ActivityState& state, const OperateRequest& claim) {
    const auto sub = state.subList.find(claim.subId);
    require(sub != state.subList.end(), ActivityError::cantJoin);
    const ActivityConfRow& row = rowOfWelfare(kShare, claim.subId);
    require(sub->second.complete, ActivityError::notFinish);
    SubState changed = sub->second;
    if (!claim.extraData.empty()) {
        require(claim.extraData[0] == 1, SystemError::argument);
        require(!changed.finish, ActivityError::hadFinish);
        changed.joinTimes = 1;
        state.subList.edit()[claim.subId] = changed;
        return {};
    }
    require(changed.joinTimes.has(), ActivityError::notFinish);
    if (changed.finish) {
        pushSub(player, kShare, changed);
        refuse(ActivityError::hadFinish);
    }
    changed.finish = true;
    state.subList.edit()[claim.subId] = changed;
    const std::vector<Goods> granted = grant(player, row.rewardColumns(1));
    pushSub(player, kShare, changed);
    return {.goodsList = granted};
}

void seedWelfare(Player& player) {
    meetShareLevels(player, false);
    dailyStateOf(player, kFirstFlush).extraData = {0, 0};
    dailyStateOf(player, kNewSignIn).extraData = {0, 0, 1};
    dailyStateOf(player, kWelfareBanquet).extraData = {0, 0, 0};
    for (const int shop : {20031, 20032}) unlockGoods(player, shop, 1);
    dailyStateOf(player, kSecondFlush).extraData = {0, 0};
    dailyStateOf(player, kVipGifts);
    dailyStateOf(player, kCards);
    ActivityState& welfare = dailyStateOf(player, kVipWelfare);
    welfare.subList.edit()[vipLevelOf(player)] = {.subId = vipLevelOf(player), .finish = false, .complete = true};
    for (std::int64_t gift = kWeeklyFrom + 1; gift <= kWeeklyFrom + 4; ++gift) {
        welfare.subList.edit()[gift] = {.subId = gift, .finish = false, .complete = true};
    }
}

// The veteran bought the first two packs and one of this week's gifts.
void seedVeteranWelfare(Player& player) {
    seedWelfare(player);
    auto& milestones = dailyStateOf(player, kShare).subList.edit();
    for (const std::int64_t met : {1400001, 1400002, 1400003}) milestones[met].complete = true;
    milestones[1400001].joinTimes = 1;
    milestones[1400002].joinTimes = 1;
    milestones[1400002].finish = true;
    std::erase_if(dailyStateOf(player, kVipWelfare).subList.edit(),
                  [&](const auto& entry) { return entry.first < kWeeklyFrom && entry.first != vipLevelOf(player); });
    for (const std::int64_t pack : {0, 1}) {
        dailyStateOf(player, kVipGifts).subList.edit()[pack] = {.subId = pack, .finish = true, .complete = true};
    }
    dailyStateOf(player, kVipWelfare).subList.edit()[kWeeklyFrom + 4].finish = true;
    for (const int shop : {20031, 20032}) unlockGoods(player, shop, 3);
}

}  // namespace

STANDIN_FEATURE(welfare) {
    onNewRole(seedWelfare);
    onVeteran(seedVeteranWelfare);
    onActivityClaim(kVipGifts, buyVipGift);
    onActivityClaim(kVipWelfare, takeWelfare);
    onActivityClaim(kCards, claimCard);
    onActivityClaim(kFirstFlush, firstFlush);
    onActivityClaim(kWelfareSignIn, signIn);
    onActivityClaim(kWelfareBanquet, banquet);
    for (const int shop : kWelfareMysteriousShops) onActivityClaim(shop, buyMysterious);
    onActivityClaim(kNewSignIn, signIn);
    onActivityClaim(kSecondFlush, secondFlush);
    onActivityClaim(kShare, share);
    onLevelUp([](Player& player) { meetShareLevels(player, true); });
    onCharged("welfare", [](Player& player, std::int64_t productId, const M_Charge::ChargeRecord&) {
        onLaterPurchase(player);
        onFirstPurchase(player);
        onCardBought(player, productId);
        offerWelfare(player);
    });
}

}  // namespace cloudstep::standin
