// What the store reckons from the products, the role's purchases and the VIP rows, apart from any window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/activities/recharge/recharge_config.h"

namespace cloudstep {

// The top of the store: the level, the bar towards the next one and the yuanbao still to recharge for it.
struct VipProgress {
    int level = 0;
    bool top = false;   // No row for the next level.
    float percent = 0;  // 0 to 100.
    Amount exp = 0;
    Amount need = 0;     // The current row's needExp; 0 at the top.
    Amount missing = 0;  // need - exp, never below 0.
};
VipProgress vipProgress(int level, Amount exp);

// The bonus that a product's cell shows: the first purchase's until the product has been bought and has a repeat
// bonus.
struct ProductBonus {
    bool repeat = false;
    GoodsAmounts goods;  // One or two pairs.
};
ProductBonus productBonus(const ChargeProduct& product, Amount bought);
// A bonus line of a product's cell.
std::string bonusMarkup(const GoodsAmount& goods);
// The order text of a product that the server sent without one.
std::string defaultChargeDesc(const ChargeProduct& product);

// One line of a VIP level's privileges; `isNew` when the level below lacks it.
struct PrivilegeLine {
    std::string text;
    bool isNew = false;
};
std::vector<PrivilegeLine> privilegeLines(int level);

// The VIP levels that the store's privilege pages cover: from 0 to the role's level + 3, within the table.
int lastVipPage(int level);
int topVipLevel();

}  // namespace cloudstep
