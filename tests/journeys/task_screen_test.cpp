#include <gtest/gtest.h>

#include "game/stores/role/role_model.h"
#include "pb/errors/task.h"
#include "pb/task.h"
#include "standin/features/task.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

TEST(TaskScreen, GoOpensTheTargetAndClaimsRaiseThePointsToABox) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.tap("sys_main/btnRenWu");
    game.tap("sys_task_main/imgBtn2");
    // The same path serves both rounds: it matches a part of the row's text, so once the first
    // milestone is claimed it finds the next. Each claim's popup has to be closed before another
    // row can be tapped.
    for (int milestone = 0; milestone < 2; ++milestone) {
        game.tap("sys_task_main/pnl_model@战力达到/btn_get");
        viewMgr().closePopView();
    }
    // The power's milestones are all reached; the strengthenings' second is not.
    game.tap("sys_task_main/pnl_model@累计强化装备10次/btn_get");
    viewMgr().closePopView();
    game.tap("sys_task_main/pnl_model@累计强化装备100次/btn_goto");
    game.waitFor("sys_equip_main");
    game.tap("win_botton/btnShouYe");

    // The five wins are counted on the server instead of being played, and the screen is opened
    // afterwards to show them.
    game.serve([&] { standin::countTask(player, "clearStage", 5); });
    game.tap("sys_main/btnRenWu");
    game.expectText("sys_task_main/lbl_inter", "0");
    for (const std::string task : {"登录游戏", "征途获胜5次"}) {
        game.tap("sys_task_main/pnl_model@" + task + "/btn_get");
        viewMgr().closePopView();
    }
    // The login gives 10 points, as the next test shows on its own, and the five wins give the
    // other 20. That is enough for the first box but not for the second.
    game.expectText("sys_task_main/lbl_inter", "30");
    EXPECT_TRUE(game.isShown("sys_task_main/btn_box1/redNode"));
    EXPECT_FALSE(game.isShown("sys_task_main/btn_box2/redNode"));

    const Amount silver = model<RoleModel>().getResNum(ResType::SILBER);
    game.tap("sys_task_main/btn_box1");
    game.tap("pop_task_reward/btn_get");
    viewMgr().closePopView();
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::SILBER), silver + 10000);
    // An opened box is told by its picture. The cast to a reference throws if the node is no
    // Button, which fails the test.
    EXPECT_EQ(dynamic_cast<Button&>(game.waitFor("sys_task_main/btn_box1")).getTexturePath(),
              "res/csbimages/common/treasure/baoxiang_0011.png");

    game.tap("sys_task_main/btnOneKey");
    // The seeded strengthenings have done the day's single strengthening too.
    game.expectText("sys_task_main/lbl_inter", "65");
    for (int again = 0; again < 2; ++again) {
        viewMgr().closePopView();
        game.tap("sys_task_main/btnOneKey");
    }
    game.expectToast("暂无奖励可领取");
}

TEST(TaskScreen, AStalledClaimTappedTwicePaysOnceAndARefusalLeavesItClaimable) {
    Game game;
    game.enter("veteran");
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.tap("sys_main/btnRenWu");
    game.server().delay(M_Task::reqTaskReward, 8);
    game.tap("sys_task_main/pnl_model@登录游戏/btn_get", 2);
    // The limit of 12 has to exceed the delay of 8 set above.
    game.waitFor("pop_tips_goods_list", 12);
    game.tapOutside();
    EXPECT_EQ(game.server().count(M_Task::reqTaskReward), 1u);
    // Paid twice, this would be 40.
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao + 20);
    game.expectText("sys_task_main/lbl_inter", "10");

    game.server().refuse(M_Task::reqTaskReward, TaskError::taskProgNotEnough);
    game.tap("sys_task_main/pnl_model@道友升级1次/btn_get");
    game.expectToast("任务进度不足");
    EXPECT_FALSE(game.isShown("pop_tips_goods_list"));
    // The row still offers its claim after the refusal, and the points and yuanbao stay where the
    // first claim left them.
    EXPECT_TRUE(game.canTap("sys_task_main/pnl_model@道友升级1次/btn_get"));
    game.expectText("sys_task_main/lbl_inter", "10");
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao + 20);
}

}  // namespace
}  // namespace cloudstep
