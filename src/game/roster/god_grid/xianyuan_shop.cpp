#include "game/roster/god_grid/xianyuan_shop.h"

#include <algorithm>
#include <tuple>

#include "game/inventory/shop/shop_model.h"

namespace cloudstep {

// Rows above the role's level are dropped before the sort, so that a locked row never takes an open one's place.
std::vector<XianyuanOffer> xianyuanOffers(int shopType, int roleLevel, const std::vector<M_RoleShop::Entry>& infos) {
    std::vector<XianyuanOffer> offers;
    for (const ShopGoodsRow* row : ShopModel::getShopGoodsByType(shopType)) {
        if (row->needLevel > roleLevel) continue;
        const auto info =
            std::ranges::find_if(infos, [&](const M_RoleShop::Entry& entry) { return entry.id == row->id; });
        XianyuanOffer& offer = offers.emplace_back(XianyuanOffer{.row = row});
        if (info != infos.end()) offer.info = *info;
    }
    std::ranges::stable_sort(offers, [](const XianyuanOffer& a, const XianyuanOffer& b) {
        const bool aBuys = a.info && a.info->canBuy;
        const bool bBuys = b.info && b.info->canBuy;
        return std::tuple(!aBuys, a.row->id) < std::tuple(!bBuys, b.row->id);
    });
    return offers;
}

}  // namespace cloudstep
