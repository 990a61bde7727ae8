#include <gtest/gtest.h>

#include "game/stores/reddot/reddot_model.h"
#include "pb/activity.h"
#include "standin/features/activity.h"
#include "support/game/game.h"
#include "support/game/rewards.h"

namespace cloudstep {
namespace {

constexpr int kCaishen = 20014;
constexpr int kSea = 20015;

void dismissGoods(Game& game) {
    for (const char* popup : {"pop_tips_goods_list", "pop_tips_goods"}) {
        if (game.isShown(popup)) dismissRewards(game, popup);
    }
}

class EventBadges : public testing::Test {
protected:
    void SetUp() override { player = &game.enter("veteran"); }

    Game game;
    standin::Player* player = nullptr;
};

// The free dig left lights the main screen's button and the one-dig button; digging it puts both out, while the
// store's tabs keep their own reasons.
TEST_F(EventBadges, TheTreasureDigsFreeDigIsBadgedFromTheMainScreenUntilItIsDug) {
    game.waitFor("sys_main/btnCaiShen/redDot");
    game.tap("sys_main/btnCaiShen");
    game.waitFor("sys_caishenbaozang/btnOpenOne/redDot");
    game.tap("sys_caishenbaozang/btnOpenOne", 2);
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    dismissGoods(game);
    game.waitForGone("sys_caishenbaozang/btnOpenOne/redDot");
    EXPECT_EQ(game.isShown("sys_caishenbaozang/btnStore/redDot"),
              redDots().isLit(redDots().idOf("pop_caishen_store", "pnlBtnGoldKey")) ||
                  redDots().isLit(redDots().idOf("pop_caishen_store", "pnlBtnFindDragon")));
    EXPECT_EQ(redDots().isLit(redDots().idOf("sys_main", "btnCaiShen")),
              redDots().isLit(redDots().idOf("sys_caishenbaozang", "btnStore")));
}

// The clue rewards that the clues reach light the main screen's button and the rewards' button until all are taken.
TEST_F(EventBadges, TheSeaTreasuresReachedClueRewardsAreBadgedUntilTaken) {
    game.waitFor("sys_main/btnDongHai/redDot");
    game.tap("sys_main/btnDongHai");
    game.waitFor("sys_sea_treasure/btnClueReward/redDot");
    game.tap("sys_sea_treasure/btnClueReward");
    game.waitFor("pop_track_reward/pnlClueRow#1");
    for (int taken = 0; taken < 8 && game.waitFor("pop_track_reward/pnlClueRow#1/btnGet").isTouchEnabled(); ++taken) {
        game.tap("pop_track_reward/pnlClueRow#1/btnGet");
        game.waitFor("pop_tips_goods");
        game.awaitReplies();
        dismissGoods(game);
        game.wait(0.2);
    }
    game.tap("pop_track_reward/btnClose");
    game.waitForGone("sys_sea_treasure/btnClueReward/redDot");
    EXPECT_FALSE(redDots().isLit(redDots().idOf("sys_main", "btnDongHai")));
}

// An event that has ended lights nothing, whatever its state last said.
TEST_F(EventBadges, AnEventThatEndsLeavesItsButtonsDark) {
    const struct {
        int actId;
        std::string_view button;
    } events[] = {{kCaishen, "btnCaiShen"}, {kSea, "btnDongHai"}};
    for (const auto& event : events) {
        SCOPED_TRACE(event.button);
        game.waitFor(fmt::format("sys_main/{}/redDot", event.button));
        game.serve([&] { standin::endLimited(*player, event.actId); });
        game.awaitReplies();
        EXPECT_TRUE(game.waitUntil([&] { return !redDots().isLit(redDots().idOf("sys_main", event.button)); }));
    }
}

}  // namespace
}  // namespace cloudstep
