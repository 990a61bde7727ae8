#include <gtest/gtest.h>

#include "game/stores/reddot/reddot_model.h"
#include "pb/activity.h"
#include "standin/features/activity.h"
#include "support/game/game.h"
#include "support/game/rewards.h"

namespace cloudstep {
namespace {

class DailyBadges : public testing::Test {
protected:
    void SetUp() override { game.enter("veteran"); }

    Game game;
};

TEST_F(DailyBadges, TheBanquetIsBadgedWhileAMealIsOpenAndUntakenAndAgainWhenTheEveningOneOpens) {
    // The game's clock starts at noon.
    EXPECT_TRUE(game.isShown("sys_main/btnRiCang/redDot"));
    game.tap("sys_main/btnRiCang");
    game.waitFor("sys_daily_main/model10011/redDot");
    game.tap("sys_daily_main/model10011");
    game.tap("sys_daily_main/btnEat", 2);
    dismissRewards(game, "pop_tips_goods");
    game.awaitReplies();
    game.wait(0.5);
    EXPECT_FALSE(game.isShown("sys_daily_main/model10011/redDot"));

    // Nothing changes until six in the evening, when the evening meal opens.
    game.clock().advance(5 * 3600 + 59 * 60);
    game.wait(1);
    EXPECT_FALSE(game.isShown("sys_daily_main/model10011/redDot"));
    game.clock().advance(60);
    game.wait(1);
    EXPECT_TRUE(game.isShown("sys_daily_main/model10011/redDot"));
}

TEST_F(DailyBadges, EachMysteriousShopIsBadgedAsNewUntilItsTabIsShown) {
    game.waitFor("sys_main/btnShenMiShop/redDot");
    game.tap("sys_main/btnShenMiShop");
    game.waitFor("sys_smsd");
    // The first tab shows at once and loses its badge; the second keeps its own until chosen.
    game.wait(0.5);
    EXPECT_FALSE(game.isShown("sys_smsd/btnTab1/redDot"));
    EXPECT_TRUE(game.isShown("sys_smsd/btnTab2/redDot"));
    game.tap("sys_smsd/btnTab2", 2);
    game.wait(0.5);
    EXPECT_FALSE(game.isShown("sys_smsd/btnTab2/redDot"));
    game.tap("sys_smsd/btnClose");
    game.wait(0.5);
    EXPECT_FALSE(game.isShown("sys_main/btnShenMiShop/redDot"));
    // Choosing a tab again brings nothing back.
    game.tap("sys_main/btnShenMiShop");
    game.tap("sys_smsd/btnTab1");
    game.wait(0.5);
    EXPECT_FALSE(game.isShown("sys_smsd/btnTab1/redDot"));
}

// With the first shop gone the others move up a tab, and each takes its own badge along; a tab left empty has none.
TEST(MysteriousShopBadges, EachShopsBadgeFollowsItToTheTabItTakes) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const auto unlocked = [](std::int64_t subId) { return M_Activity::SubState{.subId = subId, .complete = true}; };
    game.serve([&] {
        standin::hideDaily(player, 20031);
        standin::dailyStateOf(player, 20033).subList = {{1, unlocked(1)}};
    });
    game.restart();
    game.enter("veteran");
    game.tap("sys_main/btnShenMiShop");
    game.waitFor("sys_smsd");
    // The second shop fills the first tab and is shown there; the third fills the second tab, and a second good of it
    // unlocks while the shop is open.
    game.serve([&] {
        standin::dailyStateOf(player, 20033).subList.edit()[2] = unlocked(2);
        player.push(M_Activity::synSubData, {.actId = 20033, .subList = {{2, unlocked(2)}}});
    });
    game.wait(0.6);
    ASSERT_TRUE(redDots().isLit(RedDotIdCfg::SMSD_XS));
    EXPECT_FALSE(game.isShown("sys_smsd/btnTab1/redDot"));
    EXPECT_TRUE(game.isShown("sys_smsd/btnTab2/redDot"));
    EXPECT_TRUE(game.isShown("sys_smsd/btnTab3/imgLock"));
    EXPECT_FALSE(game.isShown("sys_smsd/btnTab3/redDot"));
    game.tap("sys_smsd/btnTab2", 2);
    game.wait(0.5);
    EXPECT_FALSE(game.isShown("sys_smsd/btnTab2/redDot"));
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::SMSD_XS));
}

}  // namespace
}  // namespace cloudstep
