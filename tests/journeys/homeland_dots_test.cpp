#include <gtest/gtest.h>

#include "game/homeland/exchange/exchange_reddots.h"
#include "game/stores/reddot/reddot_model.h"
#include "standin/features/task.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/rewards.h"

namespace cloudstep {
namespace {

constexpr std::string_view kSearch = "sys_exchange_main/unit_paoshang/btnSearch";

// A treasure task done lights the trade run's treasure button and the market on the homeland map; claiming it puts
// them out.
TEST(HomelandDots, ADoneTreasureTaskIsBadgedOnTheMapAndTheRunUntilClaimed) {
    Game game;
    standin::Player& player = game.enter("veteran");
    EXPECT_FALSE(isTongShangRed());
    game.serve([&] { standin::countTask(player, "tanbao", 3); });
    ASSERT_TRUE(game.waitUntil([] { return isTongShangRed(); }));
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
    game.waitFor("sys_xuanjing/btnShiErContainer/redDot");
    game.tap("sys_xuanjing/btnShiEr");
    game.waitFor(std::string(kSearch) + "/redDot");
    game.tap(kSearch);
    game.waitFor("pop_expedition_treasure_sign/pnlList");
    game.awaitReplies();
    game.tap("pop_expedition_treasure_sign/pnlCell@在珍宝阁探宝3次/btn2", 2);
    game.waitFor("pop_tips_goods_list");
    dismissRewards(game, "pop_tips_goods_list");
    game.waitForGone(std::string(kSearch) + "/redDot");
    EXPECT_FALSE(isTongShangRed());
}

constexpr std::string_view kNurtureDot = "sys_fairy_main/nodeTopBar_list/imgBtn2/redDot";

bool nurtureLit() {
    return redDots().isLit(redDots().idOf("sys_fairy_main", "imgBtn2"));
}

// From the main screen's homeland button through the fairy lotus on the map to the nurture tab, whose opening puts the
// badge out.
void followTheLotusBadge(Game& game) {
    game.waitFor("win_botton/btnXuanJing/redDot");
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/btnXiuXingContainer/redDot");
    game.tap("sys_xuanjing/btnXiuXing");
    game.waitFor(kNurtureDot);
    game.tap("sys_fairy_main/nodeTopBar_list/imgBtn2", 2);
    game.waitForGone(kNurtureDot);
    game.awaitReplies();
    game.wait(0.6);
    EXPECT_FALSE(game.isShown(kNurtureDot));
    EXPECT_FALSE(redDots().isLit(redDots().idOf("unit_xuanjing_map", "btnXiuXingContainer")));
}

void backToTheMainScreen(Game& game) {
    game.tap("sys_fairy_main/btnClose");
    game.waitForGone("sys_fairy_main");
    game.tap("win_botton/btnShouYe");
    game.waitFor("sys_main");
}

// Ripe lotuses, known from the pool read at the start, light the nurture tab, the fairy lotus on the map and the
// homeland button; opening the tab puts the badge out for the run, even when the pool is asked for again.
TEST(HomelandDots, RipeLotusesAreBadgedUntilTheNurtureTabIsOpened) {
    Game game;
    game.enter("veteran");
    ASSERT_TRUE(game.waitUntil(nurtureLit));
    followTheLotusBadge(game);
}

// A lotus found on a campaign win lights the way to the nurture again, though it was opened before; and one that
// ripened while the player was away is badged when the player comes back.
TEST(HomelandDots, ALotusFoundOnAWinAndOneRipeOnComingBackAreBadgedFromTheMainScreen) {
    Game game;
    game.enter("veteran");
    followTheLotusBadge(game);
    backToTheMainScreen(game);
    // The last lotus ripening is ripe, so the next win finds one.
    game.clock().advance(3 * 3600 + 1);
    openChapter(game, 1);
    winLevel(game, 1);
    waitPastStories(game, "pop_fairy_into/btnCancel");
    game.tap("pop_fairy_into/btnCancel", 2);
    game.waitForGone("pop_fairy_into");
    EXPECT_TRUE(nurtureLit());
    tapUntilGone(game, "pop_fuben_checkpoint");
    game.tap("sys_fuben_info/btnClose");
    game.tap("win_botton/btnShouYe");
    game.waitFor("sys_main");
    followTheLotusBadge(game);

    // An hour later, in a new run, the lotus found is ripe.
    game.clock().advance(3600 + 1);
    game.restart();
    game.enter("veteran");
    ASSERT_TRUE(game.waitUntil(nurtureLit));
    followTheLotusBadge(game);
}

}  // namespace
}  // namespace cloudstep
