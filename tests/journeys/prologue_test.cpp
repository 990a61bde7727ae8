#include "support/game/prologue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/client.h"
#include "net/error_code.h"
#include "pb/auth.h"
#include "pb/errors/auth.h"
#include "pb/errors/system.h"
#include "pb/record.h"
#include "pb/role.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The longest a wait may last, in seconds; a wait ends as soon as its condition holds.
constexpr double kWholeBattle = 180;

bool entered(Game& game) {
    return game.waitUntil([] { return viewMgr().getEnterGameTag(); }, kWholeBattle);
}

TEST(Prologue, ANewPlayerChoosesTheLeadInMidBattleAndEntersTheGame) {
    Game game;
    startPrologue(game, "newcomer");

    game.waitFor("sys_xuzhang_pre/txtSkip");
    game.waitFor("sys_xuzhang_pre/imgHelp", kWholeBattle);
    EXPECT_FALSE(game.isShown("sys_xuzhang_pre/txtSkip"));
    game.tap("sys_xuzhang_pre/imgHelp");
    game.expectText(pop_xuzhang_role, "云行者");
    game.tap("pop_xuzhang_role/imgFeMaleD");
    game.expectText(pop_xuzhang_role, "云行女");
    EXPECT_FALSE(game.canTap("pop_xuzhang_role/imgChoice"));
    game.tap("pop_xuzhang_role/imgChoice");
    game.awaitReplies();
    std::vector<std::int64_t> records;
    for (const auto& record : game.server().received(M_Record::noRoleGuideRecord)) records.push_back(record.id);
    EXPECT_THAT(records, testing::IsSupersetOf({7, 9, 10}));

    game.expectText("sys_xuzhang_pre/pnlBattle", "云行女");
    game.expectText("sys_xuzhang_pre/txtDesc1", "寻找宝禄的道路从此展开", kWholeBattle);
    // The ending already shows, yet the role is made only on the way into the game.
    EXPECT_EQ(game.server().count(M_Auth::createRole), 0u);
    ASSERT_TRUE(entered(game));
    EXPECT_EQ(game.server().count(M_Auth::createRole), 1u);
    EXPECT_EQ(game.server().player("newcomer").gender(), 2);
    game.waitForGone(sys_xuzhang_pre);
    game.waitFor("sys_fuben");
}

TEST(Prologue, AfterASkipARefusedRoleIsAskedForAgainByATap) {
    Game game;
    startPrologue(game, "hasty");
    game.server().refuse(M_Auth::createRole, AuthError::tokenIsTimeout);
    game.tap("sys_xuzhang_pre/txtSkip");
    game.expectToast(errmsg(AuthError::tokenIsTimeout));

    // The slow reply keeps the first retry pending while the second tap falls, so the total of 2
    // is the refused request and one retry.
    game.server().delay(M_Auth::createRole, 0.5);
    game.waitFor("sys_xuzhang_pre/pnlRetry");
    for (int tap = 0; tap < 2; ++tap) game.tapAt({360, 640});
    ASSERT_TRUE(entered(game));
    EXPECT_EQ(game.server().count(M_Auth::createRole), 2u);
}

TEST(Prologue, AFailureToEnterAfterTheRoleIsMadeRestartsIntoTheLoginScreen) {
    Game game;
    startPrologue(game, "unlucky");
    game.server().refuse(M_Role::getDetailInfo, SystemError::db);
    game.tap("sys_xuzhang_pre/txtSkip");
    game.expectToast("数据库操作失败");
    game.tap("pop_reconnect/@确  定");
    EXPECT_EQ(game.client().bootCount(), 2);
    game.waitForGone(sys_xuzhang_pre);
    // The role made before the restart still exists, so this entry must not make another.
    game.enter("unlucky");
    EXPECT_EQ(game.server().count(M_Auth::createRole), 1u);
}

TEST(Prologue, APhoneCannotSkipAndARebootInMidBattleIsClean) {
    Game game({.device = {.platform = Platform::Android}});
    startPrologue(game, "patient");
    // Gives the skip button time to appear, so that its absence means something.
    game.wait(5);
    EXPECT_FALSE(game.isShown("sys_xuzhang_pre/txtSkip"));
    game.restart();
    game.waitFor("sys_login");
}

}  // namespace
}  // namespace cloudstep
