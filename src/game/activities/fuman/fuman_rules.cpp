/*
 * Turns the celebration's config rows and the player's progress into tabs, row order and the
 * action each row offers. groupFumanRows checks the rows and files them by tab, fumanOrderKey and
 * sortFumanTab put a tab in order, and the look functions choose the button. Key and look are
 * worked out separately from the same progress, so a change to one usually needs the other
 * checked.
 */
#include "game/activities/fuman/fuman_rules.h"

#include <algorithm>

#include "game/base/shop/shop_config.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

constexpr std::int64_t kDatedDays = 3;

// The tab that shows each kind.
constexpr int tabOfFumanRules(FumanKind kind) {
    switch (kind) {
        case FumanKind::single:
        case FumanKind::dated: return 1;
        case FumanKind::exchange: return 2;
        case FumanKind::condition: return 3;
        case FumanKind::discount: return 4;
    }
    return 0;
}

// Reads the progress count from the first extraData number; an empty list means nothing made yet.
std::int64_t counted(const ActivitySubState& sub) {
    return sub.extraData.empty() ? 0 : sub.extraData[0];
}

}  // namespace

std::optional<FumanKind> fumanKind(const ActivityConfRow& row) {
    if (row.id <= 0 || !row["actType"].isNumber()) return std::nullopt;
    const std::int64_t kind = row.number("actType");
    // The range has to be checked before the cast, which would accept any number.
    if (kind < 1 || kind > 5) return std::nullopt;
    return static_cast<FumanKind>(kind);
}

// The tabs hold pointers to the config rows, not copies, so those rows must outlive the result.
FumanTabs groupFumanRows(const ActConfView& conf) {
    FumanTabs tabs;
    for (const auto& [subId, row] : conf.rows()) {
        if (subId <= 0) continue;
        const std::optional<FumanKind> kind = fumanKind(row);
        const std::int64_t label = row.number("label");
        // Requiring the label to match the kind's tab also keeps the index below in range: an
        // exchange row must carry label 2 and goes to tabs[1].
        if (!kind || label != tabOfFumanRules(*kind)) {
            logw("fuman: row {} is of no tab its kind can show", subId);
            continue;
        }
        const bool shopRow = *kind == FumanKind::exchange || *kind == FumanKind::discount;
        // These kinds depend on a number in params, so a row without one is dropped. Single rows
        // need none and skip the check.
        if ((shopRow || *kind == FumanKind::condition || *kind == FumanKind::dated) && !row["params"].isNumber()) {
            logw("fuman: row {} has no number in params", subId);
            continue;
        }
        // Kept, with their control disabled.
        if (shopRow && !config<ActShopRow>().find(static_cast<int>(row.number("params")))) {
            logw("fuman: row {} names no shop row", subId);
        }
        // A badly shaped price is only logged; the row still goes into its tab.
        if (*kind == FumanKind::dated && row.has("price") && row["price"].goods().empty()) {
            logw("fuman: row {} has a price of the wrong shape", subId);
        }
        tabs[static_cast<std::size_t>(label - 1)].push_back(&row);
    }
    return tabs;
}

std::optional<std::int64_t> fumanPlayEnd(const ActConfView& conf) {
    if (!conf.eTime) return std::nullopt;
    // Play ends kFumanClaimDay before the activity does, which leaves that time for claiming.
    return *conf.eTime - kFumanClaimDay;
}

// Days are counted from the midnight of the start date, and an exact midnight still belongs to the
// span before it. For day 2 the reward is before until one day has passed, today until two, after
// until three, then expired. Day 3 goes straight from today to expired.
DatedDay fumanDatedDay(std::int64_t start, std::int64_t day, std::int64_t now) {
    const std::int64_t midnight = serverTime().getDayTime(0, 0, 0, start);
    if (now > midnight + kDatedDays * kSecondsPerDay) return DatedDay::expired;
    if (now <= midnight + (day - 1) * kSecondsPerDay) return DatedDay::before;
    if (now <= midnight + day * kSecondsPerDay) return DatedDay::today;
    return DatedDay::after;
}

// Day 1 is the start date itself, hence the minus one: a start on 5 March with day 3 gives 03月07日.
std::string fumanDatedText(std::int64_t start, std::int64_t day) {
    const Date date = serverTime().getTimeDate(start + (day - 1) * kSecondsPerDay);
    return fmt::format("{:02}月{:02}日登录可领取", date.month, date.day);
}

bool fumanCanExchange(const FumanShopSide& side) {
    if (!side.entry) return false;
    const bool left = !side.entry->leftCount.has() || side.entry->leftCount != 0;
    return side.held >= side.price && left && side.entry->canBuy;
}

// Gives a row its place in its tab, smaller keys first, with 1 for what can be acted on now. An
// empty result means the shop has no entry for the row.
std::optional<int> fumanOrderKey(FumanKind kind, std::int64_t times, const ActivitySubState* sub, DatedDay dated,
                                 const FumanShopSide& shop) {
    switch (kind) {
        case FumanKind::single: {
            if (!sub) return 3;
            const std::int64_t taken = sub->joinTimes;
            // The test for taken above zero keeps a row whose times is 0 from counting as used up
            // before anything was claimed.
            if (taken > 0 && taken == times) return 6;
            // More recharges made than claims taken means a reward is waiting: made 2 and taken 1
            // gives 1.
            return taken < counted(*sub) ? 1 : 3;
        }
        case FumanKind::dated: {
            if (!sub) return 3;
            // Finish is tested before the day, so a claimed reward sinks to the end even on its
            // own day.
            if (sub->finish) return 6;
            switch (dated) {
                case DatedDay::before: return 4;
                case DatedDay::today: return 1;
                case DatedDay::after: return 2;
                case DatedDay::expired: return 5;
            }
            return 5;
        }
        case FumanKind::condition:
            if (!sub) return 3;
            if (sub->complete) return sub->finish ? 3 : 1;
            return 2;
        case FumanKind::exchange:
            if (!shop.entry) return std::nullopt;
            return fumanCanExchange(shop) ? 1 : 2;
        case FumanKind::discount:
            if (!shop.entry) return std::nullopt;
            if (shop.entry->leftCount.has() && shop.entry->leftCount <= 0) return 3;
            return shop.entry->canBuy ? 1 : 2;
    }
    return std::nullopt;
}

std::vector<const ActivityConfRow*> sortFumanTab(std::vector<FumanSortRow> rows) {
    const bool anyKey = std::ranges::any_of(rows, [](const FumanSortRow& row) { return row.key.has_value(); });
    std::ranges::stable_sort(rows, {}, [anyKey](const FumanSortRow& row) {
        // Rows without a key get 100, which places them behind the keys fumanOrderKey gives, at
        // most 6. Keys 2, none and 1 come out as 1, 2, none. If no row has a key, the order column
        // alone decides.
        const int key = anyKey ? row.key.value_or(100) : 0;
        return std::pair(key, row.row->number("order"));
    });
    std::vector<const ActivityConfRow*> sorted;
    for (const FumanSortRow& row : rows) sorted.push_back(row.row);
    return sorted;
}

FumanLook fumanSingleLook(const ActivitySubState* sub, std::int64_t times, bool playing) {
    if (!sub) return {.action = FumanAction::ended};
    const std::int64_t taken = sub->joinTimes;
    const std::int64_t made = counted(*sub);
    // After play ends, rewards already earned can still be claimed, but the remaining count is no
    // longer shown.
    if (!playing) return {.action = taken < made ? FumanAction::claim : FumanAction::ended};
    FumanLook look{.remaining = fillText("剩余次数:$1/$2", std::max<std::int64_t>(0, times - taken), times)};
    if (taken > 0 && taken == times) {
        look.action = FumanAction::claimed;
    } else if (taken < made) {
        look.action = FumanAction::claim;
    } else if (made < times) {
        // With times 3 and both made and taken at 1, nothing is waiting, so the row offers a
        // recharge and shows 2/3.
        look.action = FumanAction::recharge;
    }
    return look;
}

FumanLook fumanDatedLook(const ActivitySubState* sub, DatedDay dated) {
    if (!sub) return {.action = FumanAction::ended};
    // A finished reward stays claimed whatever the day, so this comes before the switch.
    if (sub->finish) return {.action = FumanAction::claimed};
    switch (dated) {
        case DatedDay::before: return {.action = FumanAction::notYet};
        case DatedDay::today: return {.action = FumanAction::claim};
        case DatedDay::after: return {.action = FumanAction::makeUp};
        case DatedDay::expired: break;
    }
    return {.action = FumanAction::ended};
}

// Missing state counts as not complete, so during play the row still offers go. Once play ends,
// only a completed and unclaimed reward keeps its button.
FumanLook fumanConditionLook(const ActivitySubState* sub, bool playing) {
    const bool complete = sub && sub->complete;
    const bool finish = sub && sub->finish;
    if (!playing) return {.action = complete && !finish ? FumanAction::claim : FumanAction::ended};
    if (complete) return {.action = finish ? FumanAction::claimed : FumanAction::claim};
    return {.action = FumanAction::go};
}

std::string fumanEndDate(std::string_view caption, std::int64_t time) {
    return std::string(caption) + serverTime().getTimeStr("%m月%d日%H时", time);
}

std::string fumanCountdown(std::string_view caption, std::int64_t left, std::string_view over) {
    // At zero or below, the closing text stands alone without the caption.
    if (left <= 0) return std::string(over);
    return std::string(caption) + countdownText(left, "%H:%M:%S");
}

}  // namespace cloudstep
