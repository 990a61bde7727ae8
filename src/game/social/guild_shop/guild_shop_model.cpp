/*
 * Holds the alliance shop's list and builds the ordered lines a page shows. The alliance page
 * starts from the server's entries and looks up their table rows; the other pages start from the
 * table and look up the entries. Both end in sortShopLines.
 */
#include "game/social/guild_shop/guild_shop_model.h"

#include <algorithm>
#include <tuple>

#include "game/inventory/shop/shop_model.h"

namespace cloudstep {

void GuildShopModel::setShopGoods(const std::vector<M_RoleShop::Entry>& list) {
    _goods = list;
    // Tells an empty list from one that has not come yet. It is set before the event so that
    // listeners see the new state.
    _listed = true;
    EVENT_UPDATE_SHOPINFO.fire();
}

void GuildShopModel::clear() {
    _goods.clear();
    _listed = false;
}

void sortShopLines(std::vector<ShopLine>& lines) {
    // False sorts before true, so each flag pushes its goods back.
    std::ranges::stable_sort(lines, {}, [](const ShopLine& line) {
        const bool soldOut = line.entry.leftCount.has() && line.entry.leftCount == 0;
        return std::make_tuple(soldOut, !*line.entry.canBuy, *line.entry.id);
    });
}

std::vector<ShopLine> allianceShopLines(const std::vector<M_RoleShop::Entry>& listed, int level) {
    std::vector<ShopLine> lines;
    for (const M_RoleShop::Entry& entry : listed) {
        const ShopGoodsRow* row = config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
        // Entries without a table row are dropped; those that cannot be bought stay.
        if (row && row->needLevel <= level) lines.push_back({entry, row});
    }
    sortShopLines(lines);
    return lines;
}

std::vector<ShopLine> roleShopLines(int shopType, const std::vector<M_RoleShop::Entry>& entries, int level) {
    std::vector<ShopLine> lines;
    size_t buyable = 0;
    for (const ShopGoodsRow* row : ShopModel::getShopGoodsByType(shopType)) {
        const auto found = std::ranges::find(entries, static_cast<std::int64_t>(row->id),
                                             [](const M_RoleShop::Entry& e) { return *e.id; });
        M_RoleShop::Entry entry{.id = row->id, .canBuy = false};
        if (found != entries.end()) {
            entry.canBuy = found->canBuy;
            entry.leftCount = found->leftCount;
        }
        // Skipped before counting, so goods above the level do not lengthen the page.
        if (shopType == GuildShopType::XIANGOU && row->needLevel > level) continue;
        if (entry.canBuy) ++buyable;
        lines.push_back({entry, row});
    }
    sortShopLines(lines);
    // Cuts from the end, so the sort must come first. With five lines, three of them buyable and
    // none sold out, the first three remain.
    lines.resize(std::min(lines.size(), buyable));
    return lines;
}

double discounted(Amount price, std::int64_t factor) {
    return static_cast<double>(price * factor) / 10;
}

}  // namespace cloudstep
