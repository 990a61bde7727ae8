// The brewery's orders and prices on the sample tables: the banquet's guests, the catalogue's and the reset list's
// order, the price of a reset, and the combine's order and opening tab.
#include <gtest/gtest.h>

#include "game/homeland/brewery/brewery_rules.h"
#include "platform/services.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

// The models live in the services, and gtest builds a new fixture for each test, so the guests set
// in one test do not reach the next.
class BreweryRules : public testing::Test {
    Services _services;
};

// The logout time is set only for an offline friend; for an online one it stays unset and
// lastLogout is ignored.
M_Relation::Friend friendOf(std::int64_t roleId, bool online, std::int64_t lastLogout = 0) {
    M_Relation::Friend entry{.roleId = RoleId(roleId), .nickname = std::to_string(roleId), .onlineStatus = online};
    if (!online) entry.lastLogoutTime = lastLogout;
    return entry;
}

std::vector<std::int64_t> idsOf(const std::vector<M_Relation::Friend>& friends) {
    std::vector<std::int64_t> ids;
    for (const auto& entry : friends) ids.push_back(entry.roleId->value());
    return ids;
}

TEST_F(BreweryRules, GuestsWhoFeastedThePlayerLeadThenTheOnlineByIdThenTheOfflineByTheirLatestLogout) {
    BrewliquorModel& brewery = model<BrewliquorModel>();
    const std::vector<M_Relation::Friend> friends{friendOf(30, true),       friendOf(10, false, 500),
                                                  friendOf(20, true),       friendOf(40, false, 900),
                                                  friendOf(50, false, 100), friendOf(60, false, 900)};
    // 40 and 60 both left at 900, so the lower id goes first; then come 10 at 500 and 50 at 100.
    EXPECT_EQ(idsOf(guestOrder(friends, brewery)), (std::vector<std::int64_t>{20, 30, 40, 60, 10, 50}));
    // Those who feasted the player, by the same rules among themselves.
    brewery.setEntertainRole({RoleId{50}, RoleId{30}});
    // 50 is named first in the list of those who feasted the player, but 30 is online and so still
    // leads it.
    EXPECT_EQ(idsOf(guestOrder(friends, brewery)), (std::vector<std::int64_t>{30, 50, 20, 40, 60, 10}));
}

TEST_F(BreweryRules, StandingsPutTheLineupTheOwnedAndThoseWhoDrankFirst) {
    std::vector<AffinityStanding> standings{
        {.goodsId = GoodsId{1}, .quality = 6},
        {.goodsId = GoodsId{2}, .owned = true, .quality = 4},
        {.goodsId = GoodsId{3}, .owned = true, .level = 2, .quality = 4},
        {.goodsId = GoodsId{4}, .owned = true, .level = 5, .quality = 4},
        {.goodsId = GoodsId{5}, .inLineup = true, .owned = true, .quality = 5},
        {.goodsId = GoodsId{6}, .owned = true, .quality = 6},
        {.goodsId = GoodsId{7}, .quality = 5},
    };
    // Level outranks quality among the owned: entry 3, level 2 and quality 4, goes before entry 6,
    // quality 6 without a level. Entry 5 leads with no level at all because it is in the lineup,
    // and entry 1 stays behind every owned one despite its quality of 6.
    sortStandings(standings);
    std::vector<std::int64_t> order;
    for (const AffinityStanding& entry : standings) order.push_back(entry.goodsId.value());
    // The lineup; the owned with a level, the higher first; the owned without, the better first; then the rest.
    EXPECT_EQ(order, (std::vector<std::int64_t>{5, 4, 3, 6, 2, 1, 7}));
}

TEST_F(BreweryRules, AResetCostsByTheLevelAboveAndNothingBeyondTheTable) {
    EXPECT_EQ(resetPrice(0), 0) << "level 0 reads the first row";
    EXPECT_EQ(resetPrice(3), 90);
    EXPECT_EQ(resetPrice(10), 300);
    // Level 11 is past the table and gives 0, the same number as level 0, so a price of 0 alone
    // does not tell which case it was.
    EXPECT_EQ(resetPrice(11), 0);
}

TEST_F(BreweryRules, ACombineListsWhatItCanCombineFirstAndOpensWhereSomethingCan) {
    // 米酒 combines by threes; 桃花酿 too; 琼浆玉液 has no row.
    const std::vector<StoreEntry> order =
        combineOrder({{GoodsId{134003}, 2}, {GoodsId{134001}, 4}, {GoodsId{134002}, 1}, {GoodsId{134004}, 1}});
    std::vector<std::int64_t> ids;
    for (const StoreEntry& entry : order) ids.push_back(entry.goodsId.value());
    // 134004 cannot be combined at all, so it is not short of anything and stays ahead of the two
    // short ones. Those run from the lower quality to the higher.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{134001, 134004, 134003, 134002})) << "the short ones behind, by quality";
    // One ready entry makes the whole list ready, whatever the others lack.
    EXPECT_EQ(combineState(order), CombineState::ready);
    EXPECT_EQ(combineState({{GoodsId{134003}, 2}}), CombineState::short_);
    // Without a row the count does not matter: 9 held is still none, not short_.
    EXPECT_EQ(combineState({{GoodsId{134004}, 9}}), CombineState::none);
    EXPECT_EQ(combineState({}), CombineState::none);

    using enum CombineState;
    // Tabs are numbered from 1. A ready tab wins over a short one that comes earlier, so tab 2 is
    // passed over for tab 3.
    EXPECT_EQ(combineTab({none, short_, ready}, 1), 3);
    EXPECT_EQ(combineTab({ready, short_, ready}, 2), 3) << "from the given tab onwards";
    // With nothing ready the first short tab is taken; with nothing short either, as in the next
    // line, the given tab stays.
    EXPECT_EQ(combineTab({none, short_, none}, 1), 2);
    EXPECT_EQ(combineTab({none, none, none}, 2), 2);
}

TEST_F(BreweryRules, AnAffinityLevelOfADiscipleNoRowHasIsLoggedAndLeftOut) {
    // Set up before the call that logs, so the fault is expected and its text can be looked up at
    // the end.
    const ExpectedFaults faults;
    BrewliquorModel& brewery = model<BrewliquorModel>();
    brewery.setAffinityLevelList({{.discipleId = GoodsId{9}, .affinityLevel = 4},
                                  {.discipleId = GoodsId{350025}, .affinityLevel = 3, .capacityLevel = 2}});
    ASSERT_EQ(brewery.getAffinityLevelList().size(), 1U);
    EXPECT_EQ(brewery.getAffinityLevelList()[0].discipleId, GoodsId{350025});
    EXPECT_TRUE(faults.mention("没有道友9"));
}

}  // namespace
}  // namespace cloudstep
