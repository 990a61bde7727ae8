// The retreats of the festival event: its rows by kind, the exchange item's prices, the chests' bar and the
// countdowns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/activity/activity_model.h"

namespace cloudstep {

inline constexpr int kJrjj = 20034;

// The rows of each kind, by `order`; a row that lacks what its kind needs is logged and left out.
struct JrjjRows {
    std::vector<const ActivityConfRow*> charges;  // Rewards for a single recharge.
    const ActivityConfRow* exchange = nullptr;    // The exchange item, its most units and its price steps.
    const ActivityConfRow* retreat = nullptr;     // The free retreats.
    std::vector<const ActivityConfRow*> chests;   // Four, by the retreats they need.

    GoodsId exchangeGoods() const;
    std::int64_t exchangeTimes() const;
    std::int64_t freeRetreats() const;
};
JrjjRows readJrjjRows(const ActConfView& conf);

// The state's numbers: free retreats used, retreats made, exchange units bought.
std::int64_t jrjjFreeUsed(const ActivityState* state);
std::int64_t jrjjRetreats(const ActivityState* state);
std::int64_t jrjjBought(const ActivityState* state);

// The price of each unit in buying order, from steps {bound, price}; a step whose bound does not rise adds none.
std::vector<Amount> jrjjPriceList(const ActivityConfRow& exchange);
// The price of unit `bought` + 1: that of the first step whose bound is above `bought`, else the last step's.
Amount jrjjNextPrice(const ActivityConfRow& exchange, std::int64_t bought);

// Retreats left until the guaranteed one: 10 before the first and right after each tenth.
std::int64_t jrjjUntilSure(std::int64_t retreats);

// A chest or reward row: locked until complete, claimable, claimed.
enum class JrjjChest { locked = 1, claimable = 2, claimed = 3 };
JrjjChest jrjjChestState(const ActivitySubState* sub);

}  // namespace cloudstep
