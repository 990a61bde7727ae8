#include <gmock/gmock.h>

#include "game/base/battle_guard.h"
#include "game/base/windows/open_windows.h"
#include "game/campaign/fuben/fuben_ctrl.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/stores/role/role_ctrl.h"
#include "game/stores/task/task_model.h"
#include "runtime/variable.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/campaign.h"
#include "standin/features/role.h"
#include "standin/features/task.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"

namespace cloudstep {
namespace {

using testing::HasSubstr;
using testing::Not;

RoleModel& role() {
    return model<RoleModel>();
}

TEST(Role, TheVeteranEntersWithWhatTheServerHolds) {
    Game game;
    standin::Player& player = game.enter("veteran");

    EXPECT_EQ(role().getRoleId().value(), player.roleId());
    EXPECT_EQ(role().getName(), "云中客");
    EXPECT_EQ(role().getLv(), 50);
    EXPECT_EQ(role().getVipLv(), 5);
    EXPECT_EQ(role().getResNum(ResType::YUANBAO), 20000);
    EXPECT_TRUE(role().getLastRecoverTime(ResType::PHYSIC));
    EXPECT_FALSE(role().getTitleInfo().list.empty());
    EXPECT_TRUE(role().getHeadFrameOpen(104));
    EXPECT_FALSE(role().getHeadFrameOpen(103));
}

TEST(Role, TheVeteransStagesTasksAndVipAreThoseOfTheServer) {
    Game game;
    standin::Player& player = game.enter("veteran");
    EXPECT_EQ(role().getVipLv(), game.server().run([&] { return standin::vipLevelOf(player); }));

    // The level records of each chapter are requested here, and the comparison below needs them in
    // FubenModel.
    for (const ChapterRecord& chapter : model<FubenModel>().getChapterData()) {
        ctrl<FubenCtrl>().reqLevelsByChapters(chapter.chapterId);
    }
    game.awaitReplies();
    const std::vector<LevelId> cleared = game.server().run([&] { return standin::clearedLevels(player); });
    ASSERT_FALSE(cleared.empty());
    // Goes through every configured level and not just the cleared ones, so a level wrongly shown
    // as cleared fails as well.
    for (const LevelRow& level : config<LevelRow>()) {
        EXPECT_EQ(model<FubenModel>().isLevelCustom(level.id), std::ranges::find(cleared, level.id) != cleared.end())
            << level.id.value();
    }

    for (const TaskType type : {TaskType::MRRW, TaskType::SXCJ}) {
        const M_Task::TaskList* listed = model<TaskModel>().getTsDataGroup(type);
        ASSERT_TRUE(listed && !listed->list.empty());
        for (const TaskRecord& task : listed->list) {
            const int taskId = static_cast<int>(*task.taskId);
            EXPECT_EQ(*task.complete, game.server().run([&] { return standin::isTaskComplete(player, taskId); }))
                << taskId;
        }
    }
}

TEST(Role, TheDetailSetsTheClock) {
    Game game;
    game.enter("novice");
    // nowTime counts hundredths of a second: 12'345 is 123.45 s, giving 1'700'000'123. The
    // fraction is kept, so 0.6 s later the sum is 124.05 s and the clock reads 124; without it the
    // clock would still read 123.
    role().setDetailInfo({.roleId = RoleId(1), .startTime = 1'700'000'000, .nowTime = 12'345});
    EXPECT_EQ(role().getServerTime(), 1'700'000'123);
    game.clock().advance(0.6);
    EXPECT_EQ(role().getServerTime(), 1'700'000'124);
}

TEST(Role, StaminaRecoversWithTime) {
    Game game;
    standin::Player& player = game.enter("novice");
    const Amount full = role().getResNum(ResType::PHYSIC);
    const auto lastRecovery = role().getLastRecoverTime(ResType::PHYSIC);
    // Spends more than the wait restores: 13 minutes bring back 2 of the 10, hence full - 8.
    game.serve([&] { standin::spend(player, {{ResType::PHYSIC, 10}}); });

    game.clock().advance(13 * 60);
    game.wait(1);

    EXPECT_EQ(role().getResNum(ResType::PHYSIC), full - 8);
    EXPECT_GT(role().getLastRecoverTime(ResType::PHYSIC), lastRecovery);
}

TEST(Role, TheLevelPopupWaitsForABattleOrAHold) {
    Game game;
    standin::Player& player = game.enter("novice");
    const auto& popup = spyOn(pop_system_open);
    const auto reach = [&](int level) { game.serve([&] { standin::raiseLevelTo(player, level); }); };

    reach(3);
    EXPECT_EQ(popup.opened.size(), 1u);
    EXPECT_EQ(role().getOldLv(), 1);

    // The rise to 4 happens in battle and stays pending; the end of the battle does not open the
    // popup by itself.
    battleGuard().seInBatter(true);
    reach(4);
    battleGuard().seInBatter(false);
    EXPECT_TRUE(role().getIsShowSysTip());
    role().setIsCloseShowTip(true);
    reach(5);
    EXPECT_EQ(popup.opened.size(), 1u);
    // Opens the popup despite its name, and once for both pending rises, to 4 and to 5.
    role().isShowUpgardeView();
    EXPECT_EQ(popup.opened.size(), 2u);

    // A sweep that brought no level must not keep back the next rise.
    role().setIsCloseShowTip(true);
    // With no rise pending this opens nothing but ends the hold, so reaching 6 brings the count to
    // 3, not 4.
    role().isShowUpgardeView();
    reach(6);
    EXPECT_EQ(popup.opened.size(), 3u);
}

TEST(Role, ADataChangePatchesTheDetail) {
    Game game;
    standin::Player& player = game.enter("novice");
    Owner owner;
    int exits = 0;
    role().EVENT_EXIT_GUILD.subscribe(owner.guard([&] { ++exits; }));
    const auto change = [&](const RoleDetail& fields) { game.serve([&] { standin::changeRole(player, fields); }); };

    change({.fightPoint = 100, .guildId = 7, .guildName = "青云盟"});
    // Names fightPoint alone, so the guild id from the first change must stay 7.
    change({.fightPoint = 150});
    EXPECT_EQ(role().getGuildId(), 7);
    // Reading has an effect: the first call returns the old 100 and moves it up to 150 for the
    // second.
    EXPECT_EQ(role().getOldFightPoint(), 100);
    EXPECT_EQ(role().getOldFightPoint(), 150);

    // A guild id of 0 means no guild. It also clears the guild's name, which this change does not
    // mention.
    change({.guildId = 0});
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(role().getGuildId(), std::nullopt);
    EXPECT_FALSE(role().getDetailInfo().guildName.has());
}

TEST(Role, TakesARandomNameAndPaysFromTheThird) {
    Game game;
    game.enter("novice");
    EXPECT_EQ(role().getName(), "神秘仙君");
    EXPECT_EQ(role().getTenRandName(false), std::nullopt);
    game.awaitReplies();
    const std::string name = role().getTenRandName(false).value();

    role().setName(name);
    game.awaitReplies();
    EXPECT_EQ(role().getName(), name);
    const Amount yuanbao = role().getResNum(ResType::YUANBAO);
    // One character is too short. The refused name does not use up a rename, so the next one is
    // still free.
    role().setName("云");
    game.expectToast("2-5个汉字");
    role().setName("云外人");
    game.awaitReplies();
    EXPECT_EQ(role().getName(), "云外人");
    EXPECT_EQ(role().getResNum(ResType::YUANBAO), yuanbao);
    // The third name costs exactly the 500 granted here, which brings the balance back to yuanbao.
    game.serve([] { standin::grant(*standin::players().front(), {{ResType::YUANBAO, 500}}); });
    role().setName("云上人");
    game.awaitReplies();
    EXPECT_EQ(role().getName(), "云上人");
    EXPECT_EQ(role().getResNum(ResType::YUANBAO), yuanbao);
}

TEST(Role, ATitleEarnedInBattleIsAnnouncedAfterIt) {
    Game game;
    standin::Player& player = game.enter("novice");
    battleGuard().seInBatter(true);
    game.serve([&] { standin::countTask(player, "clearStage", 10); });
    EXPECT_THAT(game.toasts(), Not(HasSubstr("称号")));

    ctrl<RoleCtrl>().showBattleTitleTips();
    game.expectToast("成功激活斩妖先锋称号");
    EXPECT_TRUE(role().getBattleChangeTitleInfo().blank());
}

TEST(Role, ATrialHoldsTheBattleGuardUnlessItIsRefused) {
    Game game;
    game.enter("veteran");
    // Set before the requests. The first trial holds the battle guard while its reply is due, so
    // the second is not sent; the refusal then releases the guard.
    game.server().refuse(M_WXSL::startBattle, GameError::energyNotEnough);
    ctrl<RoleCtrl>().reqShiLianResult(1);
    ctrl<RoleCtrl>().reqShiLianResult(1);
    game.expectToast("体力不足");
    EXPECT_EQ(game.server().count(M_WXSL::startBattle), 1u);
    EXPECT_FALSE(battleGuard().getIsInBatter());
}

TEST(UserVariables, LiveOnTheServer) {
    Game game;
    game.enter("novice");
    variables().setUserVar("colour", "jade");
    variables().setUserVar(101, 1);
    EXPECT_TRUE(variables().getUserVar(101).isNull()) << "a number key waits for the server";
    game.wait(0.5);
    EXPECT_EQ(variables().getUserVar(101), Json(1));

    game.restart();
    game.enter("novice");
    EXPECT_EQ(variables().getUserVar("colour"), Json("jade"));
    EXPECT_EQ(variables().getUserVar(101), Json(1));
}

TEST(UserVariables, AFailedLoadDoesNotEraseTheServersCopy) {
    Game game;
    game.enter("novice");
    variables().setUserVar("colour", "jade");
    game.wait(0.5);

    game.restart();
    game.server().refuse(M_GameSetup::getGameSetup, SystemError::db);
    game.enter("novice");
    variables().setUserVar("shape", "round");
    // A number key is still stored after the failed load, while the text variables, which the
    // client never received, must not replace the server's: after the restart colour is still
    // jade.
    variables().setUserVar(102, 1);
    EXPECT_EQ(variables().getUserVar("shape"), Json("round"));
    game.wait(0.5);

    game.restart();
    game.enter("novice");
    EXPECT_EQ(variables().getUserVar("colour"), Json("jade"));
    EXPECT_EQ(variables().getUserVar(102), Json(1));
}

}  // namespace
}  // namespace cloudstep
