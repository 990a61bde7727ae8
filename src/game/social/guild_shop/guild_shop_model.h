// The alliance shop: the goods the server lists for the alliance, and the rules of the three pages — which goods
// show, in what order, and at what price.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/inventory/shop/shop_pages.h"
#include "pb/guild_shop.h"
#include "runtime/model_base.h"

namespace cloudstep {

namespace GuildShopType {
inline constexpr int ALLIANCE = 6400;  // the alliance's own shop, priced by its technology
inline constexpr int XIAMING = 6500;   // god-name items for god-name tokens
inline constexpr int XIANGOU = 6600;   // goods limited each week
}  // namespace GuildShopType

class GuildShopModel : public ModelBase {
public:
    Event<> EVENT_UPDATE_SHOPINFO;

    void setShopGoods(const std::vector<M_RoleShop::Entry>& list);
    const std::vector<M_RoleShop::Entry>& getShopGoods() const { return _goods; }
    bool hasShopGoods() const { return _listed; }
    void clear();

private:
    std::vector<M_RoleShop::Entry> _goods;
    bool _listed = false;
};

// The shop order: with a weekly count on both, what is left before what is sold out; then what can be bought, then
// the lower id. Stable over that total key, so equal goods keep the server's order.
void sortShopLines(std::vector<ShopLine>& lines);
// The lines of a page for a role of `level`: the alliance's list, every goods of the level; the other pages, the
// table's goods of their type joined with the server's entries (one the server lacks cannot be bought), shortened to
// as many as can be bought.
std::vector<ShopLine> allianceShopLines(const std::vector<M_RoleShop::Entry>& listed, int level);
std::vector<ShopLine> roleShopLines(int shopType, const std::vector<M_RoleShop::Entry>& entries, int level);
// The first page's unit price under the technology's factor in tenths, unrounded: 15 at 9 shows 13.5.
double discounted(Amount price, std::int64_t factor);

}  // namespace cloudstep
