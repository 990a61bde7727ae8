/*
 * Takes a xinfa through activation, running, replacement and removal on the lineup screen, and
 * checks how the list shows conditions that are met or not. The first two tests work through taps
 * alone to change the lineup, and the last opens the list directly through the view manager.
 */
#include <gtest/gtest.h>

#include "game/base/windows/xinfa_windows.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "game/stores/role/role_model.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

TEST(XinFaJourney, IsActivatedRunAndTakenOff) {
    Game game;
    game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/imgRW3");
    game.expectText("sys_lineup/txtXinFaName", "点击选择心法");
    game.tap("sys_lineup/pnlXinFa");
    EXPECT_FALSE(game.shows("sys_xinfa_change", "连珠劲"));
    game.tap("sys_xinfa_change/btnGet");

    game.tap("sys_xinfa_get/pnlItem@连珠劲/@激  活");
    game.expectText("pop_xinfa_get", "连珠劲");
    // The close button does not take taps at first. The tap on the next line can work only once it
    // does.
    EXPECT_FALSE(game.canTap("pop_xinfa_get/btnClose"));
    game.tap("pop_xinfa_get/btnClose");
    game.tap("sys_xinfa_get/btnItem1");
    game.expectText("sys_xinfa_get/pnlItem@连珠劲", "搜神60次");
    EXPECT_FALSE(game.shows("sys_xinfa_get", "镜水诀"));
    game.tap("sys_xinfa_get/btnClose");

    game.tap("sys_lineup/pnlXinFa");
    game.tap("sys_xinfa_change/pnlItem@连珠劲/btnGo");
    game.expectText("sys_lineup/txtXinFaName", "连珠劲");
    game.waitFor("*/@运行成功");

    game.tap("sys_lineup/pnlXinFa");
    // The same panel leads elsewhere now: with a xinfa running it opens the description, and with
    // an empty slot it opened the list to choose from.
    game.tap("pop_xinfa_des/btnDisCharge");
    game.expectToast("连珠劲已卸下");
    game.expectText("sys_lineup/txtXinFaName", "点击选择心法");
}

TEST(XinFaJourney, AWeakerOneIsStillAnnouncedAsRunning) {
    Game game;
    game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    const std::int64_t before = model<LineupModel>().gridAt(LineupPlace(1))->fightPoint;
    game.tap("sys_lineup/pnlXinFa");
    game.tap("pop_xinfa_des/btnChange");
    game.tap("sys_xinfa_change/pnlItem@贪狼式/btnGo");
    // Guards the test's own premise: if the new one were not weaker, the announcement below would
    // prove nothing.
    ASSERT_LT(model<LineupModel>().gridAt(LineupPlace(1))->fightPoint, before);
    game.waitFor("*/@运行成功");
    EXPECT_FALSE(game.isShown("*/@卸下成功"));
}

TEST(XinFaJourney, EachConditionSaysWhetherItIsMet) {
    Game game;
    game.enter("veteran");
    viewMgr().showUI(sys_xinfa_get);
    // Its next level asks for a hundred wins or a power of 200000; the wins are there, the power is not.
    const std::string row = "sys_xinfa_get/pnlItem@不动心";
    game.waitFor(row);
    EXPECT_TRUE(game.isShown(row + "/pnlTask1/txtGo1"));
    EXPECT_FALSE(game.isShown(row + "/pnlTask2/txtGo2"));
    // The expected text is built from the role's present power, so only the need of 200000 is
    // fixed here.
    game.expectText(row + "/pnlTask2/txtNum2",
                    fmt::format("{}/200000", *model<RoleModel>().getDetailInfo().fightPoint));
    EXPECT_TRUE(game.isShown(row + "/pnlTask2/btnGet2"));
    // One condition met of the two is enough for the advance button to show.
    EXPECT_TRUE(game.isShown(row + "/@进  阶"));
    EXPECT_TRUE(game.isShown("sys_xinfa_get/pnlItem@连珠劲/@激  活"));
}

}  // namespace
}  // namespace cloudstep
