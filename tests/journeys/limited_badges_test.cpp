/*
 * Follows the red dot of the login days' tab: lit while a reached day is unclaimed, out after the
 * third claim, lit again by a fourth login. A claimed day gives up the first row, so each pass
 * claims there.
 */
#include <gtest/gtest.h>

#include "standin/features/activity.h"
#include "support/game/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr std::string_view kLoginTab = "sys_limit_main/model20009";

// Places count from 1 in the order shown: row(1, "btn_get") is
// sys_limit_main/page20009/pnlTiao2#1/btn_get.
std::string row(int place, std::string_view child) {
    return fmt::format("sys_limit_main/page20009/pnlTiao2#{}/{}", place, child);
}

TEST(LimitedBadges, TheLoginDaysTabIsBadgedWhileADayReachedWaitsAndAgainWhenTheNextLoginReachesOne) {
    Game game;
    standin::Player& player = game.enter("veteran");
    EXPECT_TRUE(game.isShown("sys_main/btnXianShi/redDot"));
    game.tap("sys_main/btnXianShi");
    game.waitFor(std::string(kLoginTab) + "/redDot");
    game.tap(kLoginTab);
    // Three days logged in: the three are claimed one by one, a double tap among them.
    for (int day = 1; day <= 3; ++day) {
        EXPECT_TRUE(game.isShown(std::string(kLoginTab) + "/redDot")) << day;
        game.expectText(row(1, "txtName"), fmt::format("累计登录{}天", day));
        // Were the second tap to claim day 2 as well, the next pass would miss its title.
        game.tap(row(1, "btn_get"), day == 1 ? 2 : 1);
        game.awaitReplies();
        game.wait(0.6);
        game.waitFor("pop_tips_goods_list");
        viewMgr().closePopView();
    }
    game.wait(0.5);
    EXPECT_FALSE(game.isShown(std::string(kLoginTab) + "/redDot"));

    // The fourth login reaches the fourth day.
    game.serve([&] { standin::newLoginDay(player); });
    game.wait(0.5);
    EXPECT_TRUE(game.isShown(std::string(kLoginTab) + "/redDot"));
}

}  // namespace
}  // namespace cloudstep
