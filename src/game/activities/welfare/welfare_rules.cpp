/*
 * Turns an activity's configuration rows, its state and a moment in time into plain values and
 * ordered lists. The functions keep nothing between calls and change none of their arguments. Most
 * depend on those arguments alone; the calendar checks also ask `serverTime()`, and
 * `nextCardsChange` reads the `RechargeModel`. States arrive as number lists whose positions carry
 * the meaning, so each reader checks the length first and falls back to a default. Lists are
 * filtered, then sorted by a key in which false comes before true.
 */
#include "game/activities/welfare/welfare_rules.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>
#include "game/activities/recharge/recharge_model.h"
#include "game/base/shop/shop_config.h"
#include "runtime/server_time.h"

#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// A count of packs, whereas the next constant is a distance in VIP levels; the two are equal but
// independent.
constexpr size_t kShownGifts = 4;
constexpr int kGiftsAhead = 4;

// Compares calendar dates, not elapsed time: 23:59 and 00:01 are two minutes apart yet on
// different days.
bool sameDay(std::int64_t a, std::int64_t b) {
    const Date first = serverTime().getTimeDate(a);
    const Date second = serverTime().getTimeDate(b);
    return first.year == second.year && first.month == second.month && first.day == second.day;
}

// By the device's calendar: year, then month, then day.
bool dayBefore(std::int64_t earlier, std::int64_t later) {
    // The tuple compares the year first, so 31 January comes before 1 February. Two moments of one
    // day give false both ways.
    const Date first = serverTime().getTimeDate(earlier);
    const Date second = serverTime().getTimeDate(later);
    return std::tuple(first.year, first.month, first.day) < std::tuple(second.year, second.month, second.day);
}

}  // namespace

std::vector<ActivityConfRow> vipGiftsShown(const ActConfView& conf, const SubStates& bought, int vipLevel) {
    std::vector<ActivityConfRow> shown;
    for (const auto& [subId, row] : conf.rows()) {
        // A pack counts as bought by having an entry at all; its `finish` is not looked at. At VIP
        // 3, packs whose `params` is up to 7 pass.
        if (subId < 0 || bought.contains(subId) || row.number("params") > vipLevel + kGiftsAhead) continue;
        shown.push_back(row);
    }
    // Sorting must come before the cut, or the packs kept would not be those with the lowest ids.
    std::ranges::stable_sort(shown, {}, &ActivityConfRow::id);
    if (shown.size() > kShownGifts) shown.resize(kShownGifts);
    return shown;
}

VipGiftPrice vipGiftPrice(const ActivityConfRow& row) {
    const ActValue::Numbers prices = row["extraData"].numbers();
    return {.full = prices.empty() ? 0 : prices[0], .now = prices.size() < 2 ? 0 : prices[1]};
}

// A daily sub-id is itself a VIP level. With 3 open and 5 taken at VIP 5, the lines are 3 offered,
// 5 taken, 6 next; with 5 open too, they are 3, 5 and 6 next.
std::vector<WelfareLine> dailyWelfareLines(const SubStates& offered, int vipLevel) {
    std::vector<WelfareLine> lines;
    std::int64_t newest = 0;
    bool newestListed = false;
    for (const auto& [subId, sub] : offered) {
        if (subId >= kWeeklyGiftFrom) continue;
        newest = std::max(newest, subId);
    }
    for (const auto& [subId, sub] : offered) {
        if (subId >= kWeeklyGiftFrom || sub.finish) continue;
        lines.push_back({.level = static_cast<int>(subId)});
        newestListed = newestListed || subId == newest;
    }
    // Also reached when nothing is offered, so the list never has fewer than two lines.
    if (!newestListed) lines.push_back({.level = vipLevel, .kind = WelfareLine::Kind::taken});
    lines.push_back({.level = vipLevel + 1, .kind = WelfareLine::Kind::next});
    return lines;
}

std::vector<WeeklyGift> weeklyGifts(const ActConfView& conf, const SubStates& offered) {
    std::vector<WeeklyGift> gifts;
    for (const auto& [subId, sub] : offered) {
        // Sub-id 1000 itself falls in neither list, as the daily lines stop below it and the gifts
        // start above it.
        if (subId <= kWeeklyGiftFrom || !conf.row(static_cast<int>(subId))) continue;
        gifts.push_back({.subId = static_cast<int>(subId), .bought = sub.finish});
    }
    std::ranges::stable_sort(gifts, {}, [](const WeeklyGift& gift) { return std::pair(gift.bought, gift.subId); });
    return gifts;
}

// The unit 折 counts tenths of the full price still to pay, so 8折 means 80 percent of it.
std::string weeklyDiscountText(const ActShopRow& row) {
    return row.discount ? numberText(*row.discount) + "折" : "火热";
}

// The marks are the total count, the time of the last sign-in and the reward set. Without a state,
// day 1 is open with set 1.
SignInView signInView(const ActivityState* state, std::int64_t now) {
    const std::vector<std::int64_t> none;
    const std::vector<std::int64_t>& marks = state ? *state->extraData : none;
    SignInView view;
    view.count = marks.empty() ? 0 : marks[0];
    const std::int64_t last = marks.size() < 2 ? 0 : marks[1];
    // The set number becomes part of a column name in `signInRewards`, so it is held to 1 to 3.
    view.rewardSet = marks.size() < 3 ? 1 : static_cast<int>(std::clamp<std::int64_t>(marks[2], 1, 3));
    view.position = static_cast<int>(view.count % kSignInCycle);
    view.signable = last == 0 || dayBefore(last, now);
    if (view.signable) {
        // The remainder is 0 on the cycle's last day: after 29 sign-ins, 30 % 30 gives 0, which
        // stands for day 30. After 30 it gives 1 and a new cycle begins.
        const int today = static_cast<int>((view.count + 1) % kSignInCycle);
        view.day = today == 0 ? kSignInCycle : today;
    } else {
        view.day = view.position + 1;
    }
    return view;
}

int SignInView::shownCount() const {
    // A full cycle has position 0. It shows 30 for the rest of the day it was completed, then 0
    // once the next day can be signed.
    if (count > 0 && count % kSignInCycle == 0) return signable ? 0 : kSignInCycle;
    return position;
}

bool SignInView::finished(int rowDay) const {
    // Position 0 with today already signed means the cycle was just completed, so all its rows
    // read as done.
    return rowDay <= position || (position == 0 && !signable);
}

std::vector<ActivityConfRow> signInRows(const ActConfView& conf) {
    std::vector<ActivityConfRow> rows;
    for (const auto& [subId, row] : conf.rows()) {
        if (subId > 0) rows.push_back(row);
    }
    std::ranges::stable_sort(rows, {}, &ActivityConfRow::id);
    return rows;
}

GoodsAmounts signInRewards(const ActivityConfRow& row, int rewardSet) {
    return row[fmt::format("rewards{}", rewardSet)].goods();
}

std::string_view eatText(EAT_STATE state) {
    switch (state) {
        case EAT_STATE::NOT_CAN: return "时候未到";
        case EAT_STATE::CAN_EAT: return "可以吃";
        case EAT_STATE::CAN_BU: return "可以补吃";
        case EAT_STATE::EATED: return "已吃";
    }
    return "";
}

bool Meals::canEat() const {
    return inHours() || noon == EAT_STATE::CAN_BU || evening == EAT_STATE::CAN_BU;
}

bool Meals::inHours() const {
    return noon == EAT_STATE::CAN_EAT || evening == EAT_STATE::CAN_EAT;
}

bool Meals::late() const {
    // A current evening meal goes before a missed noon one: at 19:00 with neither taken this is
    // false, and turns true once the evening meal is eaten.
    return evening == EAT_STATE::CAN_BU || (evening != EAT_STATE::CAN_EAT && noon == EAT_STATE::CAN_BU);
}

Meals banquetMeals(int hour, bool noonTaken, bool eveningTaken) {
    const auto state = [](bool taken, EAT_STATE open) { return taken ? EAT_STATE::EATED : open; };
    Meals meals;
    // Noon is open at 12 and 13 and late from 14; evening is open at 18 and 19 and late from 20.
    // Before its first hour a meal stays `NOT_CAN`, whatever its taken flag says.
    if (hour >= 12) meals.noon = state(noonTaken, hour < 14 ? EAT_STATE::CAN_EAT : EAT_STATE::CAN_BU);
    if (hour >= 18) meals.evening = state(eveningTaken, hour < 20 ? EAT_STATE::CAN_EAT : EAT_STATE::CAN_BU);
    return meals;
}

Meals banquetMeals(const ActivityState* state, std::int64_t now) {
    const std::vector<std::int64_t> none;
    const std::vector<std::int64_t>& marks = state ? *state->extraData : none;
    const bool noon = !marks.empty() && marks[0] != 0;
    // The evening's mark is the third number; the second is not read here.
    const bool evening = marks.size() >= 3 && marks[2] != 0;
    return banquetMeals(serverTime().getTimeDate(now).hour, noon, evening);
}

int loginRowKey(const ActivityConfRow& row, const SubStates& subs, std::int64_t days) {
    const auto sub = subs.find(row.id);
    // Checked first, so a taken row stays 3 whatever the day count. `loginRows` sorts by these
    // numbers: with 5 days and row 3 taken, rows needing 3, 5 and 7 days show as 5, 7, 3.
    if (sub != subs.end() && sub->second.finish) return 3;
    return days >= row.number("params") ? 1 : 2;
}

std::vector<ActivityConfRow> loginRows(const ActConfView& conf, const SubStates& subs, std::int64_t days) {
    std::vector<ActivityConfRow> rows;
    for (const auto& [subId, row] : conf.rows()) {
        if (subId > 0) rows.push_back(row);
    }
    std::ranges::stable_sort(rows, {}, [&](const ActivityConfRow& row) {
        return std::tuple(loginRowKey(row, subs, days), row.number("params"), row.id);
    });
    return rows;
}

std::optional<std::string> discountLabel(std::optional<Amount> oldPrice, std::optional<Amount> nowPrice) {
    // Refusing an old price of 0 also keeps the divisions below valid.
    if (!oldPrice || !nowPrice || *oldPrice <= 0) return std::nullopt;
    // For 2 out of 3 this is 666, rounded to 67 and shown as "6.7 折". Only an exact figure drops
    // its decimal: 30 of 100 gives "3 折", but 299 of 1000 gives "3.0 折".
    const std::int64_t hundredths = *nowPrice * 1000 / *oldPrice;  // Of the label's figure.
    const std::int64_t rounded = (hundredths + 5) / 10;            // To one decimal.
    if (*nowPrice * 10 % *oldPrice == 0) return fmt::format("{} 折", *nowPrice * 10 / *oldPrice);
    return fmt::format("{}.{} 折", rounded / 10, rounded % 10);
}

std::vector<ActivitySubState> mysteriousGoods(const ActConfView& conf, const SubStates& goods,
                                              const std::map<int, bool>* fresh, std::int64_t now) {
    std::vector<ActivitySubState> list;
    for (const auto& [subId, sub] : goods) {
        if (conf.row(static_cast<int>(subId))) list.push_back(sub);
    }
    const auto key = [&](const ActivitySubState& sub) {
        const std::vector<std::int64_t>& marks = *sub.extraData;
        const std::int64_t end = marks.empty() ? 0 : marks[0];
        // An end of 0 means no time limit; a good whose end equals `now` has expired.
        const bool hasTime = end == 0 || end - now > 0;
        bool isNew = false;
        if (fresh) {
            const auto mark = fresh->find(static_cast<int>(*sub.subId));
            isNew = mark != fresh->end() && mark->second;
        }
        // The negated flags put new, unexpired and completed goods ahead. The unchecked `conf.row`
        // relies on the filter above, and on a state's own `subId` matching its map key.
        return std::tuple(!isNew, !hasTime, static_cast<bool>(sub.finish), !sub.complete,
                          conf.row(static_cast<int>(*sub.subId))->number("order"), *sub.subId);
    };
    std::ranges::stable_sort(list, {}, key);
    return list;
}

std::int64_t flushStage(const ActivityState* state) {
    return state && !state->extraData.empty() ? state->extraData[0] : 0;
}

// An entry in `subList` marks a reward as claimed. `claimable` stays true after that, so a caller
// looking for waiting rewards must test both, as `flushRd` does.
std::vector<FlushDay> flushDays(const ActConfView& conf, const ActivityState* state) {
    const std::int64_t count = state && state->extraData.size() >= 2 ? state->extraData[1] : 0;
    std::vector<FlushDay> days;
    for (const auto& [subId, row] : conf.rows()) {
        if (subId <= 10) continue;
        const std::int64_t day = row.number("extraData");
        days.push_back({.subId = subId,
                        .day = day,
                        .claimed = state && state->subList->contains(subId),
                        .claimable = day <= count || count == kAllDays});
    }
    std::ranges::stable_sort(days, {}, [](const FlushDay& day) { return std::pair(day.claimed, day.subId); });
    return days;
}

CardView cardView(const ActivitySubState* sub, std::int64_t daysLeft, std::int64_t now) {
    CardView view{.active = daysLeft > 0, .bought = sub != nullptr};
    if (!sub) return view;
    // A card that has run out already counts as a renewal, even if it was bought only once.
    view.renewal = sub->joinTimes > 1 || daysLeft <= 0;
    const std::vector<std::int64_t>& marks = *sub->extraData;
    view.rewardTaken = marks.size() >= 2 && marks[1] != 0;
    // The first mark is the time the daily reward was last taken, so it expires by itself when the
    // date changes.
    view.takenToday = !marks.empty() && marks[0] > 0 && sameDay(marks[0], now);
    return view;
}

std::int64_t nextCardsChange(std::int64_t now) {
    const RechargeModel& recharge = model<RechargeModel>();
    std::int64_t next = serverTime().getDayTime(24);
    for (const int card : {kWeekCard, kMonthCard}) {
        if (recharge.getMonthCardRestDay(card) > 0) {
            // The first second with less than a day left: for an end at 200000 this is 113601,
            // when 86399 seconds remain.
            next = std::min(next, recharge.getOverTimeById(card) - kSecondsPerDay + 1);
        }
    }
    // The result is always later than `now`, so the timer that `cardRewardRd` sets again on each
    // run cannot be due at once.
    return std::max(next, now + 1);
}

ServerWelfare serverWelfare(const ActConfView& conf, const ActivityState* state) {
    ServerWelfare shown;
    if (!state) return shown;
    const std::vector<std::int64_t>& data = *state->extraData;
    if (data.size() > 0) shown.chargeId = static_cast<int>(data[0]);
    if (data.size() > 1) shown.bought = data[1] == 1;
    if (data.size() > 2) shown.tier = static_cast<int>(data[2]);
    // The prices come only from a row of type 1 whose sub-id is the tier; for another type they
    // stay 0.
    if (const ActivityConfRow* row = conf.row(shown.tier); row && row->number("type") == 1) {
        const std::vector<std::int64_t> params = (*row)["params"].numbers();
        if (params.size() > 0) shown.price = params[0];
        if (params.size() > 1) shown.multiplier = params[1];
        if (params.size() > 2) shown.rebate = params[2];
    }
    return shown;
}

std::vector<ActivityConfRow> serverWelfareRows(const ActConfView& conf, const SubStates& states, int type, int tier) {
    std::vector<ActivityConfRow> rows;
    for (const auto& [subId, row] : conf.rows()) {
        if (subId <= 0 || row.number("type") != type) continue;
        // The tier narrows type 2 alone; for other types the argument has no effect.
        if (type == 2 && row.number("extraData") != tier) continue;
        rows.push_back(row);
    }
    std::ranges::stable_sort(rows, {},
                             [&](const ActivityConfRow& row) { return std::pair(states.contains(row.id), row.id); });
    return rows;
}

}  // namespace cloudstep
