// The alliance shop: only members buy there, the first shop at its technology's price and with weekly limits, as
// are the goods limited each week.
#include "pb/guild_shop.h"
#include "game/base/shop/shop_config.h"
#include "game/social/guild/guild_config.h"
#include "game/social/guild/guild_const.h"
#include "pb/guild.h"
#include "standin/feature.h"
#include "standin/features/guild.h"
#include "standin/features/shop.h"

namespace cloudstep::standin {
namespace {

// The shop whose goods reqShopGoods lists, and the only one of the three given a price rule of its
// own.
constexpr int kAllianceShop = 6400;
constexpr int kGodNameShop = 6500;
constexpr int kWeeklyShop = 6600;

// Walks the goods of all shops and keeps those of the alliance shop. allianceIdOf() is called for
// its membership check, and its result is dropped.
M_Guild::ShopGoods shopGoodsGuildShop(Player& player) {
    allianceIdOf(player);
    M_Guild::ShopGoods reply;
    reply.list.edit();
    for (const ShopGoodsRow& row : config<ShopGoodsRow>()) {
        if (row.shopType != kAllianceShop) continue;
        M_RoleShop::Entry entry{.id = row.id, .canBuy = mayBuyRow(player, row.id)};
        // leftCount is filled in only for goods that have a limit, so an unset count differs from
        // 0 left.
        if (const std::optional<std::int64_t> left = leftOfRow(player, row.id)) entry.leftCount = *left;
        reply.list.push_back(entry);
    }
    return reply;
}

}  // namespace

STANDIN_FEATURE(guild_shop) {
    // The same check guards buying in all three shops. Only the first and the third are weekly.
    const auto member = [](Player& player) { allianceIdOf(player); };
    setShopRules(kAllianceShop, {.requireMayBuy = member,
                                 .priceTenths = [](Player& player) { return allianceShopTenths(player); },
                                 .weekly = true});
    setShopRules(kGodNameShop, {.requireMayBuy = member});
    setShopRules(kWeeklyShop, {.requireMayBuy = member, .weekly = true});
    on(M_Guild::reqShopGoods, shopGoodsGuildShop);
}

}  // namespace cloudstep::standin
