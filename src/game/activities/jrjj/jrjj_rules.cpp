/*
 * Sorts the activity's config rows into recharge rewards, exchange, free retreats and chests, and
 * derives the counters, prices and chest states that the windows and the red dot show.
 * readJrjjRows() fetches each kind through group() and holds pointers to the rows, not copies. The
 * other functions keep no state and give 0 or locked when the server's data is absent.
 */
#include "game/activities/jrjj/jrjj_rules.h"

#include <algorithm>

#include "runtime/log.h"

namespace cloudstep {
namespace {

// Rows with equal order keep the sequence of the config.
std::vector<const ActivityConfRow*> group(const ActConfView& conf, std::int64_t kind) {
    std::vector<const ActivityConfRow*> rows;
    for (const auto& [subId, row] : conf.rows()) {
        if (subId > 0 && row["actType"].isNumber() && row.number("actType") == kind) rows.push_back(&row);
    }
    std::ranges::stable_sort(rows, {}, [](const ActivityConfRow* row) { return row->number("order"); });
    return rows;
}

}  // namespace

GoodsId JrjjRows::exchangeGoods() const {
    return exchange ? GoodsId(exchange->number("params")) : GoodsId{};
}

std::int64_t JrjjRows::exchangeTimes() const {
    return exchange ? exchange->number("times") : 0;
}

std::int64_t JrjjRows::freeRetreats() const {
    return retreat ? retreat->number("times") : 0;
}

JrjjRows readJrjjRows(const ActConfView& conf) {
    JrjjRows rows;
    for (const ActivityConfRow* row : group(conf, 1)) {
        if ((*row)["times"].isNumber() && !row->rewardColumns(4).empty()) {
            rows.charges.push_back(row);
        } else {
            logw("jrjj: reward row {} lacks its times or rewards", row->id);
        }
    }
    const auto exchanges = group(conf, 2);
    if (!exchanges.empty()) {
        // Only the first row by order is considered; if it is incomplete there is no exchange,
        // even when a second row follows.
        const ActivityConfRow& row = *exchanges.front();
        if (row["params"].isNumber() && row["times"].isNumber() && !row["buyPrice"].tuples().empty()) {
            rows.exchange = &row;
        } else {
            logw("jrjj: exchange row {} lacks its item, its most units or its prices", row.id);
        }
    }
    const auto retreats = group(conf, 3);
    if (!retreats.empty()) rows.retreat = retreats.front();
    for (const ActivityConfRow* row : group(conf, 4)) {
        if ((*row)["params"].isNumber()) {
            rows.chests.push_back(row);
        } else {
            logw("jrjj: chest row {} names no retreats", row->id);
        }
    }
    // The window has four chests, and the red dot searches this list too, so a fifth could light
    // the button with nothing to tap.
    if (rows.chests.size() > 4) rows.chests.resize(4);
    return rows;
}

std::int64_t jrjjFreeUsed(const ActivityState* state) {
    return state && !state->extraData.empty() ? state->extraData[0] : 0;
}

std::int64_t jrjjRetreats(const ActivityState* state) {
    return state && state->extraData.size() > 1 ? state->extraData[1] : 0;
}

std::int64_t jrjjBought(const ActivityState* state) {
    return state && state->extraData.size() > 2 ? state->extraData[2] : 0;
}

// Steps {3, 10} and {5, 20} give 10, 10, 10, 20, 20.
std::vector<Amount> jrjjPriceList(const ActivityConfRow& exchange) {
    std::vector<Amount> prices;
    std::int64_t previous = 0;
    for (const auto& step : exchange["buyPrice"].tuples()) {
        if (step.size() < 2) continue;
        // The cap keeps a huge bound from filling memory with one entry per unit.
        const std::int64_t bound = std::min<std::int64_t>(step[0], 100000);
        for (std::int64_t unit = previous; unit < bound; ++unit) prices.push_back(step[1]);
        previous = std::max(previous, bound);
    }
    return prices;
}

// With steps {3, 10} and {5, 20}, 3 bought gives 20, and so does 5 or more. Without steps the
// price is 0.
Amount jrjjNextPrice(const ActivityConfRow& exchange, std::int64_t bought) {
    Amount last = 0;
    for (const auto& step : exchange["buyPrice"].tuples()) {
        if (step.size() < 2) continue;
        if (step[0] > bought) return step[1];
        last = step[1];
    }
    return last;
}

// 9 retreats leave 1 and 13 leave 7; a negative count is taken as 0.
std::int64_t jrjjUntilSure(std::int64_t retreats) {
    return 10 - (std::max<std::int64_t>(retreats, 0) % 10);
}

JrjjChest jrjjChestState(const ActivitySubState* sub) {
    // Tested before complete, so a row with both flags set counts as claimed.
    if (sub && sub->finish) return JrjjChest::claimed;
    if (sub && sub->complete) return JrjjChest::claimable;
    return JrjjChest::locked;
}

}  // namespace cloudstep
