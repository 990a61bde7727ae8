#include <gmock/gmock.h>

#include "app/client.h"
#include "game/core/number/number_ctrl.h"
#include "game/core/res_type.h"
#include "game/role/role/role_model.h"
#include "net/session.h"
#include "pb/auth.h"
#include "pb/errors/system.h"
#include "standin/features/number.h"
#include "support/game/game.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

using testing::ElementsAre;

constexpr NumberType kCounter = NumberType::NUM_QDLF;

class Connection : public testing::Test {
protected:
    static void buyOne(Callback<> onBought = {}) {
        ctrl<NumberCtrl>().buyNumber({.numberType = kCounter, .amount = 1}, std::move(onBought));
    }
    static Amount purchases() { return model<NumberModel>().getCanBuyNumber(kCounter); }
    static Amount yuanbao() { return model<RoleModel>().getResNum(ResType::YUANBAO); }

    Game game;
    standin::Server& server = game.server();
    standin::Player& player = game.enter("veteran");
};

TEST_F(Connection, ALinkCutDuringAPurchaseIsMendedSilentlyAndBuysOnce) {
    const Amount left = yuanbao() - model<NumberModel>().getBuyCost(kCounter);
    server.cutDuring(M_Number::buyNumber);
    buyOne();
    game.expectToast("购买成功");
    EXPECT_FALSE(game.isShown("pop_reconnect"));
    EXPECT_EQ(server.count(M_Auth::reconnect), 1u);
    EXPECT_EQ(server.count(M_Number::buyNumber), 1u);
    EXPECT_EQ(purchases(), 1);
    EXPECT_EQ(yuanbao(), left);
    EXPECT_FALSE(viewMgr().isRequestShown());
}

TEST_F(Connection, WhileTheServerStaysAwayTheDialogAsksAndARetryResumesPlay) {
    server.setAway(true);
    buyOne();
    game.expectText("pop_reconnect", "网络连接失败,请检查网络后重试", 15);
    game.tap("pop_reconnect/@重 试");
    EXPECT_FALSE(game.isShown("pop_reconnect"));
    game.waitFor("pop_reconnect");

    server.setAway(false);
    game.tap("pop_reconnect/@重 试");
    game.expectToast("购买成功");
    EXPECT_EQ(purchases(), 1);
    EXPECT_EQ(game.client().bootCount(), 1);
}

TEST_F(Connection, ASkippedPushIsFetchedAgainAndAllApplyInOrderAcrossTheLargestId) {
    std::vector<Amount> seen;
    NumberModel& numbers = model<NumberModel>();
    numbers.EVENT_CHANGE_NUMBER.subscribe(
        numbers.guard([&](const NumberInfo& info) { seen.push_back(info.freeNumber); }));
    const auto grant = [&] { server.run([&] { standin::addTries(player, kCounter, 1); }); };
    session().reset();
    server.setLastPushId(player, 32765);
    grant();
    game.wait(0.1);

    server.drop(M_Number::notifyNumber);
    grant();
    grant();
    grant();
    game.wait(0.5);
    EXPECT_THAT(seen, ElementsAre(4, 5, 6, 7));
    EXPECT_THAT(server.received(M_Auth::reqMissingPush), ElementsAre(32766));
}

TEST_F(Connection, ShortSilenceReconnectsAndLongSilenceAsksForANewLogin) {
    server.setSilent(true);
    game.wait(22);
    server.setSilent(false);
    game.wait(12);
    EXPECT_EQ(server.count(M_Auth::reconnect), 1u);
    EXPECT_FALSE(game.isShown("pop_reconnect"));

    server.setSilent(true);
    game.wait(1);
    game.clock().advance(400);
    game.expectText("pop_reconnect", "游戏已断开,请重新登录游戏。", 25);
    game.tap("pop_reconnect/@确  定");
    game.waitFor("sys_login");
}

TEST_F(Connection, ARefusedReconnectionEndsInARestartAndTheRoleKeepsItsState) {
    buyOne();
    game.awaitReplies();
    server.refuse(M_Auth::reconnect, SystemError::failReConnect);
    server.cutLink();
    game.waitFor("pop_reconnect");
    buyOne();  // Its spinner must not block the dialog.
    game.tap("pop_reconnect/@确  定");
    EXPECT_EQ(game.client().bootCount(), 2);
    game.enter("veteran");
    EXPECT_EQ(purchases(), 1);
}

TEST_F(Connection, AClosedWindowHearsNothingWhileTheModelStillUpdates) {
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    ViewBase& window = *viewMgr().showUI("pop_one_btn");
    server.delay(M_Number::notifyNumber, 0.5);
    buyOne(window.guard(count));
    window.timerAfter(0.5, count);
    window.add<Effect>(1001, true, window.guard(count)).play();
    window.close();
    game.wait(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(purchases(), 1);
}

}  // namespace
}  // namespace cloudstep
