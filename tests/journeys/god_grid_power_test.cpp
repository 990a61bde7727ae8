#include <gtest/gtest.h>

#include "game/base/attr/attr.h"
#include "game/roster/god_grid/god_grid_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "pb/xiange.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

const LineupGrid& leaderGrid() {
    return *model<LineupModel>().getDiscipleDataFormIndex(GridId(1));
}

std::string shownPower() {
    return std::to_string(*model<RoleModel>().getDetailInfo().fightPoint);
}

// 天枢 serves the leader. Raised a level on its page, which promises attack 1260 → 1305 at the grid's 35% raise, it
// lifts the leader's figures on the lineup and the power in the top bar, and a new login finds them so.
TEST(GodGridPowerJourney, ALevelOfTheGridRaisesItsDisciplesFiguresAndThePower) {
    Game game;
    game.enter("veteran");
    game.expectText("win_top/txtPower", shownPower());
    const std::string teamPower = shownPower();
    game.tap("win_botton/btnZhenRong");
    game.expectText("sys_lineup/pnlOntouch/txtSX1", std::to_string(*leaderGrid().fightPoint));
    const std::string power = game.textOf("sys_lineup/pnlOntouch/txtSX1");
    const std::int64_t attack = getAttrValue(AttrId::attack, leaderGrid().attrList).value_or(0);
    game.expectText("sys_lineup/pnlOntouch/txtSX2", std::to_string(attack));

    game.tap("sys_lineup/btnR8");
    game.tap("sys_god_grid_main/btnAttribute");
    game.tap("sys_god_grid_info/btnGoto1");
    game.expectText("sys_god_grid_frame/lbl_jieduan", "28级");
    game.expectText("sys_god_grid_frame/lblA1", "1260");
    game.expectText("sys_god_grid_frame/lblB1", "1305");
    // Tapped twice at once, the one-key button opens one popup, whose confirmation goes out once.
    game.tap("sys_god_grid_frame/btn_keyRefine", 2);
    game.expectText("pop_once_god_tupo/lbl_nextLv", "29");
    // On a slow line too.
    game.server().delay(M_XianGe::levelUp, 2);
    game.tap("pop_once_god_tupo/btn_confirm", 2);
    game.expectText("sys_god_grid_frame/lbl_jieduan", "29级", 4);
    // The level's floater tells what the leader gained.
    game.waitFor("*/tip_change");
    const std::string floated = game.textOf("*/tip_change");
    EXPECT_NE(floated.find("攻击+60"), std::string::npos) << floated;
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_XianGe::levelUp), 1u);
    EXPECT_NE(shownPower(), teamPower);

    game.tap("sys_god_grid_frame/btnClose");
    game.tap("sys_god_grid_main/btn_close");
    game.waitForGone("sys_god_grid_main");
    // The figures swell into their new values.
    game.wait(2.5);
    EXPECT_EQ(getAttrValue(AttrId::attack, leaderGrid().attrList).value_or(0), attack + 1761 - 1701);
    game.expectText("sys_lineup/pnlOntouch/txtSX2", std::to_string(attack + 60));
    game.expectText("sys_lineup/pnlOntouch/txtSX1", std::to_string(*leaderGrid().fightPoint));
    EXPECT_NE(game.textOf("sys_lineup/pnlOntouch/txtSX1"), power);
    const std::string raised = shownPower();
    game.tap("win_botton/btnShouYe");
    game.expectText("win_top/txtPower", raised);

    game.restart();
    game.enter("veteran");
    game.expectText("win_top/txtPower", raised);
    game.tap("win_botton/btnZhenRong");
    game.expectText("sys_lineup/pnlOntouch/txtSX2", std::to_string(attack + 60));
}

}  // namespace
}  // namespace cloudstep
