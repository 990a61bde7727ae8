#include <gtest/gtest.h>

#include "game/roster/xianming/xianming_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "pb/role.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

TEST(XianmingJourney, TheGodNameIsPromotedUntilThePowerFallsShort) {
    Game game;
    game.enter("veteran");
    game.tap("*/btnWeiMing");
    game.expectText("sys_xianming/lblA1", "600");
    game.expectText("sys_xianming/lblB1", "900");
    game.expectText("sys_xianming/pnlTopDemand", "/60000");
    const Amount before = model<RoleModel>().getDetailInfo().fightPoint.orElse(0);

    // Tapped twice at once, it promotes once: the wait for the reply holds the second tap.
    game.tap("sys_xianming/btnTiShen", 2);
    game.expectText("pop_xianming_success/lblB1", "900", 5);
    game.expectText("pop_xianming_success/lblA1", "600");
    EXPECT_EQ(game.server().count(M_Role::godNameUp), 1u);
    EXPECT_EQ(model<RoleModel>().getDetailInfo().godNameLv, 3);
    game.tap("pop_xianming_success/btnClose");
    game.expectText("sys_xianming/lblA1", "900");
    // The new rank's attributes go to the leader, and the power shown grows with them.
    const Amount after = model<RoleModel>().getDetailInfo().fightPoint.orElse(0);
    EXPECT_GT(after, before);
    game.expectText("sys_xianming/pnlTopDemand", fmt::format("{}/250000", after));
    game.expectText("sys_xianming/pnlNumber", "/4");

    game.tap("sys_xianming/btnTiShen");
    game.expectToast("战力不足");
    EXPECT_FALSE(game.isShown("pop_xianming_success"));
    EXPECT_EQ(model<RoleModel>().getDetailInfo().godNameLv, 3);
}

// The main screen's god-name button is badged while the power reaches the next rank and its price is held; once
// promoted beyond the power, it goes dark.
TEST(XianmingJourney, TheGodNameButtonIsBadgedWhileAPromotionIsWithinReach) {
    Game game;
    game.enter("veteran");
    game.waitFor("sys_main/btnWeiMing/redDot");
    game.tap("sys_main/btnWeiMing");
    game.tap("sys_xianming/btnTiShen");
    game.waitFor("pop_xianming_success/btnClose");
    game.tap("pop_xianming_success/btnClose");
    game.tap("sys_xianming/btnClose");
    game.waitForGone("sys_main/btnWeiMing/redDot");
}

// The power that just meets the next rank's need is enough; one point less is not.
TEST(XianmingJourney, ThePowerThatMeetsTheNeedExactlyLightsTheButton) {
    Game game;
    game.enter("veteran");
    game.waitFor("sys_main/btnWeiMing/redDot");
    const GodNameRow* rank = XianmingModel::getGodNameConfById(model<RoleModel>().getDetailInfo().godNameLv.orElse(0));
    ASSERT_TRUE(rank && rank->needFightPt);
    const Amount need = *rank->needFightPt;
    const int dot = redDots().idOf("sys_main", "btnWeiMing");
    for (const auto& [power, lit] : {std::pair{need - 1, false}, {need, true}, {need + 1, true}, {need - 1, false}}) {
        model<RoleModel>().onDataChange({.fightPoint = power});
        EXPECT_EQ(redDots().isLit(dot), lit) << power;
    }
}

}  // namespace
}  // namespace cloudstep
