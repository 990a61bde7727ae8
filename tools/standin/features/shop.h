// What a feature says of its own role shop: who may buy there, at what share of the table's price, and whether its
// limits hold for a week rather than a day.
#pragma once

#include <cstdint>
#include <functional>

#include "standin/player.h"

namespace cloudstep::standin {

struct ShopRules {
    // Refuses a role that may not buy there.
    std::function<void(Player&)> requireMayBuy = [](Player&) {};
    // The price in tenths of the table's: 10 is the full price.
    std::function<std::int64_t(Player&)> priceTenths = [](Player&) { return 10; };
    bool weekly = false;
    // Limits that hold for the shop's whole run rather than a day.
    bool forEver = false;
    // Whether a row may be bought now, as an event's discounts only while its play lasts.
    std::function<bool(Player&, int rowId)> rowOpen = [](Player&, int) { return true; };
    // After a purchase has been paid and granted.
    std::function<void(Player&, int rowId, Amount count)> onBought = [](Player&, int, Amount) {};
};

void setShopRules(int shopType, ShopRules rules);
// Purchases made before, as a seeded role has.
void recordPurchases(Player& player, int rowId, Amount count);
// Whether the role meets the condition of a role-shop row.
bool mayBuyRow(Player& player, int rowId);
// How many of a row the role may still buy in its period; none for a row without a limit.
std::optional<std::int64_t> leftOfRow(Player& player, int rowId);

}  // namespace cloudstep::standin
