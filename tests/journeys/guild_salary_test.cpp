#include <gtest/gtest.h>

#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild_donate/guild_donate_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "game/stores/task/task_model.h"
#include "pb/errors/task.h"
#include "pb/task.h"
#include "standin/feature.h"
#include "support/game/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

void openSalary(Driver& game) {
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/btn_sys5");
    game.waitFor("sys_guild_fenglu");
}

TEST(GuildSalaryJourney, YesterdaysSalaryIsClaimedOnceAndTodaysTasksRaiseTheEstimate) {
    Game game;
    game.enter("veteran");
    ASSERT_TRUE(game.waitUntil([] { return redDots().isLit(RedDotId(4603)); })) << "a salary waits";
    openSalary(game);
    // Today's login gives 50 points: the first step's 20 yuanbao, shown at the opening divided by 1.25.
    game.expectText("sys_guild_fenglu/txtPoint", "50");
    game.expectText("sys_guild_fenglu/txtMax", "800");
    game.expectText("sys_guild_fenglu/txtEstimate", "16");
    game.expectText("sys_guild_fenglu/txtAdd", "(+0%)");
    game.expectText("sys_guild_fenglu/txtAdd2", "40%");
    game.expectText("sys_guild_fenglu/pnlList", "登录游戏");
    EXPECT_TRUE(game.shows("sys_guild_fenglu/pnlList", "俸禄积分x60"));

    // Read before the claim, so the check below is on the gain of 116, whatever balance the
    // veteran starts with.
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.tap("sys_guild_fenglu/btnGetFeng");
    game.expectText("pop_guild_fenglu_receive/txtPoint", "420");
    game.expectText("pop_guild_fenglu_receive/txtPos", "普通成员");
    game.tap("pop_guild_fenglu_receive/btnGet", 2);
    game.waitFor("pop_tips_goods");
    EXPECT_FALSE(game.isShown("pop_guild_fenglu_receive"));
    // The goods popup can show while a second claim is still on its way, so the requests are
    // counted after the replies have settled.
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Task::reqGetSalary), 1u) << "a double tap claims once";
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao + 116);
    viewMgr().closePopView();
    EXPECT_FALSE(game.isShown("sys_guild_fenglu/btnGetFeng"));
    EXPECT_FALSE(redDots().isLit(RedDotId(4603)));

    // A donation finishes the first donation task: the points rise and the estimate no longer divides.
    ctrl<GuildDonateCtrl>().guildContri(1);
    game.expectText("sys_guild_fenglu/txtPoint", "110");
    game.expectText("sys_guild_fenglu/txtEstimate", "32");
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();
    // The claim button is gone by now, so the request is sent past the screen; the toast shows
    // that a second claim is refused.
    service<TaskRequests>().reqGetSalary({});
    game.expectToast("没有可领取的俸禄");
}

TEST(GuildSalaryJourney, AStalledRefusedClaimKeepsThePopupAndAnyCanGetOffersTheButton) {
    Game game;
    game.enter("veteran");
    game.server().run([] {
        // The handler has no return statement, so its return type has to be written out; otherwise
        // it would be deduced as void.
        standin::on(M_Task::reqGetSalary,
                    [](standin::Player&) -> M_Task::SalaryData { standin::refuse(TaskError::noSalaryCanGet); });
    });
    openSalary(game);
    // A hostile push: a salary that cannot be got, a position past the table, points past the most.
    game.serve([&] {
        game.server().player("veteran").push(M_Task::onSynSalaryData,
                                             {.salaryPoint = 5000, .canGet = false, .salary = 9, .lastPos = 42});
    });
    game.expectText("sys_guild_fenglu/txtPoint", "5000");
    EXPECT_TRUE(game.isShown("sys_guild_fenglu/btnGetFeng")) << "the button follows the flag's presence";
    game.tap("sys_guild_fenglu/btnGetFeng");
    // Position 42 has no name to show, so the field stays empty, where an ordinary claim shows the
    // member's position.
    EXPECT_EQ(game.textOf("pop_guild_fenglu_receive/txtPos"), "");
    // Set before the tap, so the popup has to stay through the wait as well as through the
    // refusal.
    game.server().delay(M_Task::reqGetSalary, 3);
    game.tap("pop_guild_fenglu_receive/btnGet");
    game.expectToast("没有可领取的俸禄");
    EXPECT_TRUE(game.isShown("pop_guild_fenglu_receive")) << "a refused claim leaves the popup open";
}

}  // namespace
}  // namespace cloudstep
