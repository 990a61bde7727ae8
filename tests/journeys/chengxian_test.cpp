#include <gtest/gtest.h>

#include "game/battle/battle_ctrl.h"
#include "game/roster/chengxian/chengxian_ctrl.h"
#include "game/roster/chengxian/chengxian_windows.h"
#include "game/stores/role/role_model.h"
#include "pb/cxzl.h"
#include "pb/errors/cxzl.h"
#include "pb/errors/system.h"
#include "pb/task.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "ui/components/effect.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Stage 9 is the third layer of the first unique skill, stage 10 the first of the second.
void openRoad(Game& game) {
    game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/btnR5");
    game.tap("sys_chengxian_main/pnlBtn3");
    game.waitFor("sys_chengxian_road/pnlStage9");
}

TEST(ChengXianJourney, AUniqueSkillIsLearntThenPutInUseAndTheLeaderChangesFigure) {
    Game game;
    openRoad(game);
    const int figureBefore = model<RoleModel>().getLeadModelId();
    EXPECT_EQ(model<ChengXianModel>().getActiveWgid(), 101);
    // A layer beyond the one the road has come to is locked, though its task is done.
    game.expectText("sys_chengxian_road/pnlStage10/txtDes", "需完成上层修行条件");
    EXPECT_FALSE(game.isShown("sys_chengxian_road/pnlStage10/redDot"));
    EXPECT_TRUE(game.isShown("sys_chengxian_road/pnlStage9/redDot"));

    // Claimed with a double tap: one request, and the road moves on.
    game.tap("sys_chengxian_road/pnlStage9/pnlIcon");
    game.expectText("pop_chengxian_person_tip/txtDes1", "上仙强化装备50次即可习得");
    game.tap("pop_chengxian_person_tip/btnGet", 2);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_CXZL::reqReward), 1u);
    game.expectToast("功法已激活");
    game.expectText("pop_two_btn/txtDesc", "您是否要前往独门功法");
    game.tap("pop_two_btn/btnLeft");
    EXPECT_TRUE(game.isShown("sys_chengxian_road/pnlStage9/imgTitle"));
    game.expectText("sys_chengxian_road/pnlStage10/txtDes", "上仙等级达到40级");

    // The next layer belongs to another skill; its dialog leads to that skill's row.
    game.tap("sys_chengxian_road/pnlStage10/pnlIcon");
    game.tap("pop_chengxian_person_tip/btnGet");
    game.tap("pop_two_btn/btnRight");
    game.waitFor("sys_chengxian_go");
    game.waitFor("sys_chengxian_go/pnlSkill2/pnlMore/btnChange");
    // Refused, the toast says why and the list stays as it was.
    game.server().refuse(M_CXZL::replaceXF, CXZLError::hasUse);
    game.tap("sys_chengxian_go/pnlSkill2/pnlMore/btnChange");
    game.tap("pop_two_btn/btnRight");
    game.expectToast("你正在使用该绝技");
    EXPECT_EQ(model<ChengXianModel>().getActiveWgid(), 101);
    EXPECT_FALSE(game.isShown("pop_chengxian_cut"));
    game.tap("sys_chengxian_go/pnlSkill2/pnlMore/btnChange");
    game.expectText("pop_two_btn/txtDesc", "是否要将上仙的独门绝技切换至五雷正法");
    game.tap("pop_two_btn/btnRight");
    game.waitFor("pop_chengxian_cut");
    game.expectText("pop_chengxian_cut/txtName", "五雷正法");
    EXPECT_EQ(model<ChengXianModel>().getActiveWgid(), 102);
    EXPECT_NE(model<RoleModel>().getLeadModelId(), figureBefore);
    tapAway(game, "pop_chengxian_cut");
    // After the switch the list opens the row of the skill in use, now shown as used.
    game.waitFor("sys_chengxian_go/pnlSkill2/pnlMore/imgUse");
    EXPECT_FALSE(game.isShown("sys_chengxian_go/pnlSkill2/pnlMore/btnChange"));

    // The main screen shows the leader in the figure of the new skill.
    game.tap("win_botton/btnShouYe");
    const auto figure = [&game] { return dynamic_cast<Effect&>(game.waitFor("sys_main/role_Effect")).getId().text(); };
    EXPECT_TRUE(game.waitUntil([&] { return figure() == "160113"; })) << figure();
}

TEST(ChengXianJourney, AStalledClaimLandsLaterAndARefusedOneChangesNothing) {
    Game game;
    openRoad(game);
    // The reply of a claim comes late: the popup is gone at once, the road is rebuilt when it arrives.
    game.server().delay(M_CXZL::reqReward, 2);
    game.tap("sys_chengxian_road/pnlStage3/pnlIcon");
    game.expectText("pop_chengxian_theurgy_tip/txtDes", "战力达到5万即可提升上仙仙术初始气势值");
    game.tap("pop_chengxian_theurgy_tip/btnGet");
    game.awaitReplies();
    EXPECT_FALSE(game.isShown("pop_chengxian_theurgy_tip"));
    game.expectText("pop_two_btn/txtDesc", "您是否要前往上仙仙术");
    EXPECT_EQ(model<ChengXianModel>().getUltimateNum(), 50);
    game.tap("pop_two_btn/btnRight");
    game.expectText("sys_chengxian_theurgy/txtLoad", "50/100");
    game.tap("sys_chengxian_theurgy/btnClose");

    // A claim that the server refuses leaves the stage claimable.
    game.server().refuse(M_CXZL::reqReward, SystemError::illegalOperation);
    game.tap("sys_chengxian_road/pnlStage17/pnlIcon");
    game.tap("pop_chengxian_go_tip/btnGet");
    game.expectToast("非法操作");
    EXPECT_TRUE(game.isShown("sys_chengxian_road/pnlStage17/redDot"));
    EXPECT_FALSE(game.isShown("sys_chengxian_road/pnlStage17/imgTitle"));
}

TEST(ChengXianJourney, ARoadTaskThatTheServerDeletesLeavesItsStageWithoutProgress) {
    Game game;
    openRoad(game);
    game.expectText("sys_chengxian_road/pnlStage9/txtDes", "强化装备50次");
    standin::Player& player = game.server().player("veteran");
    M_Task::TaskList gone{.category = TaskType::CHENGXIAN};
    gone.list.push_back({.taskId = 11009, .condId = 1100009});
    game.serve([&] { player.push(M_Task::onDelTasks, gone); });
    // Its shown task has no record now: the stage names it, with no progress and nothing to claim.
    game.waitForGone("sys_chengxian_road/pnlStage9/txtLoad");
    EXPECT_FALSE(model<ChengXianModel>().getTaskInfo(11009));
    game.expectText("sys_chengxian_road/pnlStage9/txtDes", "强化装备50次");
    game.expectText("sys_chengxian_road/pnlStage9/txtDes2", "累计登录30天");
    EXPECT_FALSE(game.isShown("sys_chengxian_road/pnlStage9/redDot"));
}

TEST(ChengXianJourney, TheSkillsOpenOneAtATimeHoweverQuicklyTheyAreTapped) {
    Game game;
    game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/btnR5");
    game.tap("sys_chengxian_main/pnlBtn2");
    // The skill in use opens by itself; the others show that they are not learnt.
    game.waitFor("sys_chengxian_go/pnlSkill1/pnlMore/imgUse");
    game.expectText("sys_chengxian_go/pnlSkill3/txtOpen", "完成成仙之路修行后习得");
    game.tap("sys_chengxian_go/pnlSkill2/btnMore");
    game.tap("sys_chengxian_go/pnlSkill3/btnMore");
    game.wait(0.6);
    EXPECT_FALSE(game.isShown("sys_chengxian_go/pnlSkill1/pnlMore"));
    EXPECT_FALSE(game.isShown("sys_chengxian_go/pnlSkill2/pnlMore"));
    game.waitFor("sys_chengxian_go/pnlSkill3/pnlMore/txtOpen");
    game.expectText("sys_chengxian_go/pnlSkill2/txtSkillDes2", "[二重] 领悟之后");
    EXPECT_FALSE(game.isShown("sys_chengxian_go/pnlSkill3/pnlMore/btnChange"));
}

TEST(ChengXianJourney, TheDemonstrationPlaysAndReturnsToTheTheurgy) {
    Game game;
    game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/btnR5");
    game.tap("sys_chengxian_main/pnlBtn1");
    game.expectText("sys_chengxian_theurgy/txtName", "万剑归宗");
    game.tap("sys_chengxian_theurgy/btnPlay");
    game.waitFor("sys_battle");
    EXPECT_EQ(ctrl<BattleCtrl>().getGameType(), GAME_TYPED::NONE);
    game.wait(2);
    ctrl<BattleCtrl>().skipBattle();
    game.waitForGone("sys_battle", 20);
    game.waitFor("sys_chengxian_theurgy");
    EXPECT_FALSE(game.isShown("pop_fuben_win"));
}

TEST(ChengXianJourney, TheGuidedDemonstrationIsToldAroundByItsStories) {
    Game game;
    game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/btnR5");
    game.tap("sys_chengxian_main/pnlBtn1");
    // What the entry sends when the novice guide led the player here.
    viewMgr().updateData(sys_chengxian_theurgy, TheurgyGuide{});
    game.expectText("pop_story_view", "上仙既已习得独门功法");
    tapAway(game, "pop_story_view");
    game.waitFor("sys_battle");
    EXPECT_EQ(ctrl<BattleCtrl>().getGameType(), GAME_TYPED::CHENGXIAN);
    EXPECT_FALSE(game.isShown("sys_battle/btnAddSpeed"));
    ctrl<BattleCtrl>().skipBattle();
    game.expectText("pop_story_view", "仙术初成", 30);
    EXPECT_FALSE(game.isShown("pop_fuben_win"));
}

}  // namespace
}  // namespace cloudstep
