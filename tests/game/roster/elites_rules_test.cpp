// The order of the elite collection's tabs and what its pushes change.
#include <gtest/gtest.h>

#include "game/roster/elites/elites_model.h"
#include "game/stores/bag/bag_model.h"

namespace cloudstep {
namespace {

TEST(ElitesRules, TheTimedTabLeadsUntilItsLastRewardIsClaimed) {
    Services services;
    ElitesModel& elites = model<ElitesModel>();
    elites.setRewardsInfo(
        {{.id = 401, .finish = false, .progress = 100}, {.id = 402, .finish = true, .progress = 100}});
    const std::vector<std::string> leading = elites.getSjjyConfig();
    EXPECT_EQ(leading.front(), "限时集结");
    EXPECT_EQ(elites.getTitleIdByIndex(1), 4);

    int updates = 0;
    std::vector<int> claimed;
    Owner screen;
    elites.UPDATE_UPDATEUI.subscribe(screen.guard([&] { ++updates; }));
    elites.UPDATE_SUCCEED_REWARDS.subscribe(screen.guard([&](int id) { claimed.push_back(id); }));
    elites.succeedGetRewards({.id = 401, .finish = true, .progress = 100});
    EXPECT_EQ(claimed, std::vector{401});
    EXPECT_EQ(elites.getSjjyConfig(), (std::vector<std::string>{"仙门英杰", "江湖豪客", "天外真仙", "限时集结"}));

    // A record the list lacks changes nothing, but the screen still hears of the push.
    elites.onSynData(
        {.discipleInfo = {GoodsId(350025), GoodsId(350025)}, .rewardsInfo = {{.id = 999, .progress = 100}}});
    EXPECT_EQ(elites.getRewardsInfo().size(), 2U);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(elites.checkDiscipleInfoByGoodsId(GoodsId(350025)));
    EXPECT_FALSE(elites.checkDiscipleInfoByGoodsId(GoodsId(350026)));
    // A tab without any records sorts by its id and has nothing to claim.
    EXPECT_FALSE(elites.checkAllReceive(2));
}

}  // namespace
}  // namespace cloudstep
