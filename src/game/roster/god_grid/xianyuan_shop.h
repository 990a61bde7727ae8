// The star-element exchange shop: its three tabs, and which rows each offers the role in which order.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/base/shop/shop_config.h"
#include "pb/roleshop.h"

namespace cloudstep {

struct XianyuanShopTab {
    int shopType = 0;
    std::string_view title;
};
inline constexpr std::array<XianyuanShopTab, 3> kXianyuanShopTabs{{
    {9100, "SSR星元"},
    {9200, "SR星元"},
    {9300, "R星元"},
}};

struct XianyuanOffer {
    const ShopGoodsRow* row = nullptr;
    std::optional<M_RoleShop::Entry> info;  // None for a row that the server did not list.

    bool canBuy() const { return info && info->canBuy && info->leftCount > 0; }
};

// The rows offered at the role's level, those that can be bought first, then by id.
std::vector<XianyuanOffer> xianyuanOffers(int shopType, int roleLevel, const std::vector<M_RoleShop::Entry>& infos);

}  // namespace cloudstep
