/*
 * Sorts the event's configured rows by their kind and works out costs, the countdown and the task
 * order from them. readLiurenRows() checks the cost, reset and purchase rows once, and the
 * accessors of LiurenRows rely on those checks. The price functions take a row directly and hold
 * no state.
 */
#include "game/activities/liurenshenke/liurenshenke_rules.h"

#include <algorithm>

#include "runtime/log.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

std::vector<const ActivityConfRow*> ofKind(const ActConfView& conf, std::int64_t kind) {
    std::vector<const ActivityConfRow*> rows;
    for (const auto& [subId, row] : conf.rows()) {
        // The pointers are borrowed from the rows of `conf`, so a LiurenRows must not outlive
        // them.
        if (subId > 0 && row["actType"].isNumber() && row.number("actType") == kind) rows.push_back(&row);
    }
    return rows;
}

const ActivityConfRow* first(const std::vector<const ActivityConfRow*>& rows) {
    return rows.empty() ? nullptr : rows.front();
}

}  // namespace

GoodsId LiurenRows::token() const {
    return turnCost ? GoodsId((*turnCost)["params"].numbers().front()) : GoodsId{};
}

std::int64_t LiurenRows::resetCap() const {
    return reset ? (*reset)["params"].numbers().front() : 0;
}

GoodsAmount LiurenRows::resetPrice() const {
    if (!reset) return {};
    // Both elements exist, because readLiurenRows() keeps a reset row only with at least two price
    // numbers.
    const auto price = (*reset)["price"].numbers();
    return {GoodsId(price[0]), price[1]};
}

GoodsId LiurenRows::payingGoods() const {
    return purchase ? GoodsId((*purchase)["params"].numbers().front()) : GoodsId{};
}

LiurenRows readLiurenRows(const ActConfView& conf) {
    LiurenRows rows;
    if (const ActivityConfRow* row = first(ofKind(conf, 2))) {
        if (!(*row)["params"].numbers().empty() && !(*row)["price"].numbers().empty()) {
            rows.turnCost = row;
        } else {
            logw("liurenshenke: turn cost row {} lacks its token or prices", row->id);
        }
    }
    if (const ActivityConfRow* row = first(ofKind(conf, 6))) {
        if (!(*row)["params"].numbers().empty() && (*row)["price"].numbers().size() >= 2) {
            rows.reset = row;
        } else {
            logw("liurenshenke: reset row {} lacks its cap or price", row->id);
        }
    }
    if (const ActivityConfRow* row = first(ofKind(conf, 7))) {
        if (!(*row)["params"].numbers().empty() && row->number("reward1") > 0 && !(*row)["price"].tuples().empty()) {
            rows.purchase = row;
        } else {
            logw("liurenshenke: token purchase row {} lacks its goods or tiers", row->id);
        }
    }
    rows.chests = ofKind(conf, 3);
    // Stable, so chests with an equal `order` keep the order of the rows.
    std::ranges::stable_sort(rows.chests, {}, [](const ActivityConfRow* row) { return row->number("order"); });
    rows.tasks = ofKind(conf, 4);
    for (const ActivityConfRow* row : ofKind(conf, 5)) {
        if (row->number("reward1") > 0) rows.pool.push_back(row);
    }
    return rows;
}

Amount liurenTurnCost(const ActivityConfRow& turnCost, int faceUp) {
    const auto prices = turnCost["price"].numbers();
    if (prices.empty()) return 0;
    // Eight cards face up give index 7, the eighth price. A shorter list repeats its last price.
    const auto index = static_cast<std::size_t>(std::clamp(faceUp, 0, kBoardCards - 1));
    return prices[std::min(index, prices.size() - 1)];
}

std::vector<Amount> liurenTierPrices(const ActivityConfRow& purchase) {
    std::vector<Amount> prices;
    std::int64_t previous = 0;
    for (const auto& tier : purchase["price"].tuples()) {
        if (tier.size() < 2) continue;
        // The cap keeps a huge last bound from filling memory. Tiers {3, 10} and {5, 20} give 10,
        // 10, 10, 20, 20.
        const std::int64_t bound = std::min<std::int64_t>(tier[0], 100000);
        for (std::int64_t n = previous; n < bound; ++n) prices.push_back(tier[1]);
        previous = std::max(previous, bound);
    }
    return prices;
}

Amount liurenNextPrice(const ActivityConfRow& purchase, std::int64_t bought) {
    Amount last = 0;
    for (const auto& tier : purchase["price"].tuples()) {
        if (tier.size() < 2) continue;
        // With the same tiers, 2 bought gives 10, 3 gives 20, and 5 runs past both and keeps the
        // last 20.
        if (tier[0] > bought) return tier[1];
        last = tier[1];
    }
    return last;
}

std::string liurenClock(std::int64_t left) {
    return countdownText(left, left >= kSecondsPerDay ? "活动截止时间:%D天%H时%M分%S秒" : "活动截止时间:%H时%M分%S秒");
}

std::int64_t liurenTaskKey(const ActivityConfRow& row, const ActivitySubState* sub) {
    std::int64_t key = row.number("order");
    // `finish` is tested first, since a taken task may still be marked complete. An `order` of 5
    // becomes 1005 when taken and -995 when claimable; the groups stay apart while orders lie
    // between 0 and 999.
    if (sub && sub->finish) {
        key += 1000;
    } else if (sub && sub->complete) {
        key -= 1000;
    }
    return key;
}

}  // namespace cloudstep
