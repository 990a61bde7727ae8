/*
 * Follows the halls' shared daily task from donations through progress and boxes to the claimed
 * reward. Two helpers lead the client to the task window and make the day's five donations, which
 * move the progress of the veteran's own hall. The claim is tried from the popup and also straight
 * through the controller, where the popup would no longer offer it. Delayed, refused and malformed
 * replies then check that the model and the window keep to what is valid for the player's present
 * alliance.
 */
#include <gtest/gtest.h>

#include "game/social/guild_task/guild_task_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/guild.h"
#include "pb/guild.h"
#include "pb/guild_task.h"
#include "runtime/text_format.h"
#include "standin/feature.h"
#include "support/game/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Starts at the main screen and ends with the task window open above the hub; the hub's own
// buttons can be used again once that window is closed.
void openTasks(Driver& game) {
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/btn_sys6");
    game.waitFor("sys_guild_task");
}

// Five donations of the day, by taps, count for the hall that donates.
void donateFive(Driver& game) {
    game.tap("sys_guild_info/btn_sys4");
    game.tap("pop_guild_donate/btnUse");
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();
    game.tap("sys_guild_info/btn_sys4");
    // The first round gave one donation. This button asks for more than the day still allows and
    // stops at the remaining four: 1 + 4 = 5.
    game.tap("pop_guild_donate/btn4");
    game.tap("pop_guild_donate/btnUse");
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();
}

TEST(GuildTaskJourney, DonationsFillTheHallsTaskAndItsFirstBoxIsClaimedOnce) {
    Game game;
    game.enter("veteran");
    openTasks(game);
    // The veteran sits in the second hall, whose task is the donation.
    game.expectText("sys_guild_task/txtTaskName", "白虎堂·同心捐献");
    EXPECT_FALSE(game.isShown("sys_guild_task/txtNotMine"));
    game.expectText("sys_guild_task/btnBox1/txtNeed", "12");
    game.expectText("sys_guild_task/btnBox5/txtNeed", "60");
    EXPECT_TRUE(game.shows("sys_guild_task/txtExpHint", "(总任务进度每1%获得200道盟经验)"));
    // Read after the window has drawn the task, because both the task and its progress are
    // dereferenced. The first box needs 12, so with five donations to come this has to be at least
    // 7.
    const std::int64_t before = model<GuildTaskModel>().getGuildTask(2)->progress->num;
    // The donation helper taps the hub's buttons, so the task window has to be closed first.
    game.tap("sys_guild_task/btnClose");

    donateFive(game);
    game.tap("sys_guild_info/btn_sys6");
    // The new progress comes with a reply, so it is waited for. With 7 before, the text below
    // would read 12/60.
    ASSERT_TRUE(game.waitUntil([&] { return model<GuildTaskModel>().getGuildTask(2)->progress->num == before + 5; }));
    game.expectText("sys_guild_task/txtDes", fillText("$1/60", before + 5));

    const RedDotId taskButton(4602);
    ASSERT_TRUE(game.waitUntil([&] { return redDots().isLit(taskButton); })) << "a box waits: the hub's button is lit";
    EXPECT_TRUE(redDots().isLit(RedDotId(4601)));
    // Taken before the claim, to measure the box's 10000 silver apart from what the donations
    // brought.
    const Amount silver = model<RoleModel>().getResNum(ResType::SILBER);
    game.tap("sys_guild_task/btnBox1");
    // In the player's own hall a reached box offers the claim button; the plain confirm button
    // belongs to boxes that cannot be claimed, as in another hall below.
    EXPECT_FALSE(game.isShown("pop_guild_task_reward/btnSure"));
    game.tap("pop_guild_task_reward/btnGet");
    game.waitFor("pop_tips_goods_list");
    EXPECT_FALSE(game.isShown("pop_guild_task_reward"));
    // The reward popup can come before the balance and the red dot have caught up, so both are
    // read after the replies have settled.
    game.awaitReplies();
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::SILBER), silver + 10000);
    EXPECT_FALSE(redDots().isLit(taskButton)) << "nothing waits any more";
    viewMgr().closePopView();
    game.tap("sys_guild_task/btnBox1");
    EXPECT_TRUE(game.isShown("pop_guild_task_reward/imgGet")) << "the claimed box shows its mark";
    EXPECT_FALSE(game.isShown("pop_guild_task_reward/btnGet"));
    game.tap("pop_guild_task_reward/btnClose");

    // The member progress lists the player with the donations made.
    game.tap("sys_guild_task/btnDetail");
    game.expectText("pop_guild_task_detail/txtTitle", "白虎堂任务完成详情");
    game.expectText("pop_guild_task_detail/pnlList", model<RoleModel>().getName());
    game.expectText("pop_guild_task_detail/pnlList", "道盟捐献5次");
    game.tap("pop_guild_task_detail/btnClose");

    // Another hall's task is shown but not the player's to do or claim.
    game.tap("sys_guild_task/btnHall1");
    game.expectText("sys_guild_task/txtNotMine", "上仙,您不可完成青龙堂的任务");
    EXPECT_FALSE(game.isShown("sys_guild_task/btnGo"));
    game.tap("sys_guild_task/btnBox1");
    EXPECT_TRUE(game.isShown("pop_guild_task_reward/btnSure"));
    EXPECT_FALSE(game.isShown("pop_guild_task_reward/btnGet"));
    game.tap("pop_guild_task_reward/btnSure");
    EXPECT_FALSE(game.isShown("pop_guild_task_reward"));
}

TEST(GuildTaskJourney, AStalledClaimHoldsTheScreenAndAClaimMadeAgainIsRefused) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    donateFive(game);
    game.tap("sys_guild_info/btn_sys6");
    game.waitFor("sys_guild_task/btnBox1");
    // Set once the window is up, so the claim alone is slow and there is time to test the screen
    // while it is pending.
    game.server().delay(M_Guild::reqTaskReward, 5);
    game.tap("sys_guild_task/btnBox1");
    game.tap("pop_guild_task_reward/btnGet", 2);
    EXPECT_FALSE(game.canTap("sys_guild_task/btnBox1")) << "the stalled claim holds the screen";
    game.waitFor("pop_tips_goods_list");
    // Counted after the goods popup, when the stalled claim has been answered: the second tap sent
    // nothing.
    EXPECT_EQ(game.server().count(M_Guild::reqTaskReward), 1u);
    viewMgr().closePopView();
    // The same box claimed again, as a second claim sent before the first reply would be.
    ctrl<GuildTaskCtrl>().reqTaskReward(1);
    game.expectToast("已申请过该奖励");
    EXPECT_TRUE(model<GuildTaskModel>().isGetTaskReward(1));
}

TEST(GuildTaskJourney, ANewcomerCannotClaimOnTheDayTheyCameAndAReplyForALeftAllianceChangesNothing) {
    Game game;
    game.enter("veteran");
    // Leave and join another alliance at once: boxes wait for tomorrow.
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/img_extn1");
    game.tap("sys_guild_info/btn_extn4");
    game.tap("sys_guild_part_member/btnQuit");
    game.waitFor("sys_main");
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_apply/btnQuick");
    game.expectToast("直接加入成功");
    game.awaitReplies();
    // The claim below has to be refused for the day of joining and not for want of tasks, so the
    // test stops here if none came.
    ASSERT_TRUE(model<GuildTaskModel>().hasTasks()) << "joining asks for the tasks";
    ctrl<GuildTaskCtrl>().reqTaskReward(1);
    game.expectToast("本日暂不可领取任务奖励");
    EXPECT_FALSE(model<GuildTaskModel>().isGetTaskReward(1));

    // The task reply that comes after the player has left is dropped.
    game.server().delay(M_Guild::reqGuildTasks, 2);
    ctrl<GuildTaskCtrl>().reqGuildTasks();
    game.tap("sys_guild_info/img_extn1");
    game.tap("sys_guild_info/btn_extn4");
    game.tap("sys_guild_part_member/btnQuit");
    // This is the second leave of the day, so a popup asks first; the first leave above went
    // through without it.
    game.tap("pop_guild_exit/btnOk");
    game.waitFor("sys_main");
    // Waits until the late reply has come. Reading the model earlier would show no tasks simply
    // because nothing had arrived.
    game.awaitReplies();
    EXPECT_FALSE(model<GuildTaskModel>().hasTasks());
}

TEST(GuildTaskJourney, AHostileTaskReplyDrawsNoNonsense) {
    Game game;
    game.enter("veteran");
    game.server().run([] {
        // Each value here is out of line in its own way: a total above 100, a hall that does not
        // exist, a task that is unknown, a negative count and a negative box.
        standin::on(M_Guild::reqGuildTasks, [](standin::Player&) {
            M_Guild::GuildTasks reply{.taskTotalProg = 250.0, .myBranch = 9};
            reply.taskList.push_back({.taskId = 3, .condId = 290003, .progress = M_Guild::TaskProgress{.num = 7}});
            reply.taskList.push_back({.taskId = 77, .condId = 1, .progress = M_Guild::TaskProgress{.num = -4}});
            reply.getRewards.push_back(-1);
            return reply;
        });
    });
    openTasks(game);
    // A hall the player is not in comes first; a target of 0 reads empty and the total is held at 100.
    game.expectText("sys_guild_task/txtTotal", "总进度：100%");
    // The experience follows the held total and not the raw one: 100 x 200 = 20000, where 250 x
    // 200 would give 50000.
    game.expectText("sys_guild_task/txtExp", "获得道盟经验：20000");
    game.expectText("sys_guild_task/txtNotMine", "青龙堂");
    for (const int box : {1, 3, 5}) {
        EXPECT_EQ(game.textOf(fillText("sys_guild_task/btnBox$1/txtNeed", box)), "0");
    }
    EXPECT_FALSE(game.isShown("sys_guild_task/btnBox2")) << "the row has no second box";
    // The reply's second entry, with the unknown task 77, stands in this hall: the window still
    // opens it, but without a name.
    game.tap("sys_guild_task/btnHall2");
    EXPECT_EQ(game.textOf("sys_guild_task/txtTaskName"), "");
    EXPECT_FALSE(game.isShown("sys_guild_task/btnBox1")) << "an unknown task has no boxes";
    game.tap("sys_guild_task/btnHall4");
    EXPECT_FALSE(game.isShown("sys_guild_task/btnBox1")) << "a hall the reply lacks has no boxes";
}

}  // namespace
}  // namespace cloudstep
