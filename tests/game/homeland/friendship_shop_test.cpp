/*
 * Pins the two orderings of the friendship shop by feeding hand-made server entries to static
 * functions of XuanJingModel and comparing the resulting ids. Exchanges depend on the player's
 * points and on the price and quality in the table, while rewards are ordered from the entry's own
 * fields.
 */
#include <gmock/gmock.h>

#include "game/homeland/xuanjing/xuanjing_model.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

// An empty left leaves leftCount unset, which the orderings treat differently from a count of 0:
// unset means no daily limit, 0 means sold out.
M_RoleShop::Entry entry(std::int64_t id, std::optional<std::int64_t> left, bool canBuy = true) {
    M_RoleShop::Entry made{.id = id, .canBuy = canBuy};
    if (left) made.leftCount = *left;
    return made;
}

std::vector<std::int64_t> idsOf(const std::vector<M_RoleShop::Entry>& entries) {
    std::vector<std::int64_t> ids;
    for (const M_RoleShop::Entry& one : entries) ids.push_back(*one.id);
    return ids;
}

// Rows of the homeland's shop: 300001 costs 30 (quality 2), 300002 60 (3), 300003 150 (4), 300004 40 (2),
// 300005 2000 (3).
TEST(FriendshipShop, ExchangesWithinReachComeFirstThenSoldOutThenTooDear) {
    Services services;
    const std::vector<M_RoleShop::Entry> shop{entry(300001, 5), entry(300002, 0),
                                              entry(300003, 1), entry(300004, std::nullopt),
                                              entry(300005, 2), entry(300006, 3, false)};
    EXPECT_THAT(idsOf(XuanJingModel::friendshipExchanges(shop, 100)),
                testing::ElementsAre(300001, 300004, 300002, 300003, 300005))
        << "what the server does not offer is left out; a row without a daily count is never sold out";
    // With 5000 points nothing is too dear, so quality decides, highest first: 300003 (4), 300005
    // (3), then 300001 and 300004 (both 2). 300002 has quality 3 but stays last because it is sold
    // out.
    EXPECT_THAT(idsOf(XuanJingModel::friendshipExchanges(shop, 5000)),
                testing::ElementsAre(300003, 300005, 300001, 300004, 300002));
}

TEST(FriendshipShop, RewardsFollowOneKeyWhateverCountsTheyCarry) {
    Services services;
    // Some with a daily count and some without: the old comparison was not an order here.
    const std::vector<M_RoleShop::Entry> mixed{entry(5, std::nullopt), entry(2, 0), entry(4, 1, false), entry(1, 1),
                                               entry(3, std::nullopt, false)};
    // Counted and buyable comes first (1), then the uncounted by id whether buyable or not (3, 5),
    // then counted but not buyable (4), then sold out (2).
    EXPECT_THAT(idsOf(XuanJingModel::friendshipRewards(mixed)), testing::ElementsAre(1, 3, 5, 4, 2));
    const std::vector<M_RoleShop::Entry> counted{entry(3, 0), entry(2, 1, false), entry(1, 1)};
    EXPECT_THAT(idsOf(XuanJingModel::friendshipRewards(counted)), testing::ElementsAre(1, 2, 3));
    const std::vector<M_RoleShop::Entry> uncounted{entry(3, std::nullopt, false), entry(1, std::nullopt)};
    EXPECT_THAT(idsOf(XuanJingModel::friendshipRewards(uncounted)), testing::ElementsAre(1, 3));
}

}  // namespace
}  // namespace cloudstep
