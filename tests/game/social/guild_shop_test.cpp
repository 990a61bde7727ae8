/*
 * Checks the order of the alliance shop's lines and the discounted price. Both are plain functions
 * of their arguments, so no Services or model is built.
 */
#include <gtest/gtest.h>

#include "game/social/guild_shop/guild_shop_model.h"

namespace cloudstep {
namespace {

// Without a left count the entry has no limit and is treated as in stock. The row pointer is null,
// so the order has to come from the entry alone.
ShopLine line(std::int64_t id, bool canBuy, std::optional<std::int64_t> left = {}) {
    M_RoleShop::Entry entry{.id = id, .canBuy = canBuy};
    if (left) entry.leftCount = *left;
    return {entry, nullptr};
}

std::vector<std::int64_t> idsOf(const std::vector<ShopLine>& lines) {
    std::vector<std::int64_t> ids;
    for (const ShopLine& each : lines) ids.push_back(each.entry.id);
    return ids;
}

TEST(GuildShopOrder, WhatIsLeftComesFirstThenWhatCanBeBoughtThenTheLowerId) {
    std::vector<ShopLine> lines{line(5, true, 0), line(4, false, 2), line(3, true), line(2, false), line(1, true, 1)};
    sortShopLines(lines);
    EXPECT_EQ(idsOf(lines), (std::vector<std::int64_t>{1, 3, 2, 4, 5}));
}

TEST(GuildShopPrice, TheFactorIsInTenthsAndNotRounded) {
    EXPECT_EQ(discounted(15, 9), 13.5);
    EXPECT_EQ(discounted(100, 8), 80);
    EXPECT_EQ(discounted(150, 10), 150);
}

}  // namespace
}  // namespace cloudstep
