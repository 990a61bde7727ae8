#include <gtest/gtest.h>

#include "game/homeland/exchange/exchange_reddots.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "standin/features/task.h"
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

// Ripe lotuses light the nurture tab, the fairy lotus on the map and the homeland button; opening the tab puts the
// badge out for the run, even when the pool is asked for again.
TEST(HomelandDots, RipeLotusesAreBadgedUntilTheNurtureTabIsOpened) {
    Game game;
    game.enter("veteran");
    game.waitFor("win_botton/btnXuanJing/redDot");
    // The pool is read where the lotuses are shown; until then nothing is known of them.
    game.wait(0.6);
    EXPECT_FALSE(redDots().isLit(redDots().idOf("sys_fairy_main", "imgBtn2")));
    ctrl<XuanJingCtrl>().getNelumboData();
    game.awaitReplies();
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/btnXiuXingContainer/redDot");
    game.tap("sys_xuanjing/btnXiuXing");
    game.waitFor("sys_fairy_main/nodeTopBar_list/imgBtn2/redDot");
    game.tap("sys_fairy_main/nodeTopBar_list/imgBtn2");
    game.waitForGone("sys_fairy_main/nodeTopBar_list/imgBtn2/redDot");
    game.awaitReplies();
    game.wait(0.6);
    EXPECT_FALSE(game.isShown("sys_fairy_main/nodeTopBar_list/imgBtn2/redDot"));
    EXPECT_FALSE(redDots().isLit(redDots().idOf("unit_xuanjing_map", "btnXiuXingContainer")));
}

}  // namespace
}  // namespace cloudstep
