/*
 * Checks when a shop good counts as takeable for the badge: the role's level must reach the row's
 * needLevel, and the server's entry for the row must allow buying and not report zero stock. The
 * rows come from the configuration and the entries from the server, and the function joins them by
 * id.
 */
#include <gtest/gtest.h>

#include "game/base/shop/shop_config.h"
#include "game/challenges/bloody/bloody_reddots.h"

namespace cloudstep {
namespace {

ShopGoodsRow row(int id, int needLevel) {
    ShopGoodsRow made;
    made.id = id;
    made.shopType = 5400;
    made.needLevel = needLevel;
    return made;
}

// An absent leftCount stays unset, which is different from 0: unset stock does not block buying,
// while 0 means sold out.
M_RoleShop::Entry entry(int id, bool canBuy, std::optional<std::int64_t> leftCount) {
    M_RoleShop::Entry made;
    made.id = id;
    made.canBuy = canBuy;
    if (leftCount) made.leftCount = *leftCount;
    return made;
}

// Six goods of which the third needs a higher level than the role's 30: exactly the rows the level reaches are
// tested, whatever their place in id order.
TEST(TowerShopBadge, OnlyTheGoodsTheRolesLevelReachesCount) {
    const std::vector<ShopGoodsRow> rows{row(6, 0), row(2, 0), row(3, 40), row(1, 0), row(5, 30), row(4, 0)};
    // These point into rows, so rows must not grow or be moved while they are in use.
    std::vector<const ShopGoodsRow*> pointers;
    for (const ShopGoodsRow& r : rows) pointers.push_back(&r);
    struct Case {
        const char* what;
        ShopEntries entries;
        bool takeable;
    };
    const Case cases[] = {
        {"the level-locked third alone can be bought", {entry(3, true, 1)}, false},
        {"the sixth, past the first five in id order", {entry(3, false, 0), entry(6, true, 1)}, true},
        {"a row at exactly the role's level", {entry(5, true, std::nullopt)}, true},
        {"sold out", {entry(1, true, 0), entry(2, true, 0)}, false},
        {"stock left but not allowed", {entry(4, false, 3)}, false},
        {"a row the server does not list", {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(towerGoodTakeable(pointers, c.entries, 30), c.takeable) << c.what;
}

}  // namespace
}  // namespace cloudstep
