#include <gtest/gtest.h>

#include "game/stores/reddot/reddot_model.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

// The soul shop is new in each run: its tab of the market hall, and the bottom bar's market button above it, are
// badged until the tab is first chosen, and stay dark when it is chosen again.
TEST(MarketFriendBadgesJourney, TheSoulShopIsNewUntilItsTabIsChosen) {
    Game game;
    game.enter("veteran");
    game.waitFor("win_botton/btnJishi/redDot");
    game.tap("win_botton/btnJishi");
    game.waitFor("sys_shop_hall/btn2/redDot");
    game.tap("sys_shop_hall/btn2");
    game.waitForGone("sys_shop_hall/btn2/redDot");
    game.tap("sys_shop_hall/btn3");
    game.tap("sys_shop_hall/btn2");
    game.wait(0.5);
    EXPECT_FALSE(game.isShown("sys_shop_hall/btn2/redDot"));
    EXPECT_FALSE(redDots().isLit(redDots().idOf("sys_shop_hall", "btn2")));
}

// Applications badge their tab, the friend button and the "more" button that leads to it; answering the last one
// takes the tab's badge within the watcher's half second.
TEST(MarketFriendBadgesJourney, ApplicationsBadgeTheirTabUntilEachIsAnswered) {
    Game game;
    game.enter("veteran");
    game.waitFor("sys_main/btnGengDuo/redDot");
    game.tap("sys_main/btnGengDuo");
    game.waitFor("sys_main/btnHaoYou/redDot");
    game.tap("sys_main/btnHaoYou");
    game.waitFor("sys_friend/imgBtn2/redDot");
    game.tap("sys_friend/imgBtn2");
    game.tap("sys_friend/pnlTiao2@白无尘/btnTongYi");
    game.waitForGone("sys_friend/pnlTiao2@白无尘");
    EXPECT_TRUE(game.isShown("sys_friend/imgBtn2/redDot")) << "one application is left";
    game.tap("sys_friend/pnlTiao2@小桃仙/btnJuJue");
    game.waitFor("sys_friend/pnlApply/pnlNo");
    game.wait(0.5);
    EXPECT_FALSE(game.isShown("sys_friend/imgBtn2/redDot"));
}

}  // namespace
}  // namespace cloudstep
