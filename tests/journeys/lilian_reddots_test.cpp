#include <gtest/gtest.h>

#include "game/base/number_const.h"
#include "game/challenges/lilian/lilian_reddots.h"
#include "game/challenges/ziwei/ziwei_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "standin/features/number.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

constexpr const char* kBottomBadge = "win_botton/btnLiLian/redDot";

std::string rowBadge(int place) {
    return "sys_lilian/btnLilian" + std::to_string(place) + "/imgTitle/redDot";
}

void openHub(Game& game) {
    game.tap("win_botton/btnLiLian");
    game.waitFor("sys_lilian");
    game.awaitReplies();
}

// The modes new in this run badge the bottom bar's trials button and their rows; a mode whose cause goes (its tries
// used up) leaves its row dark within the watcher's half second.
TEST(TrialsBadgesJourney, TheModesBadgesLightTheBottomBarAndTheHubsRowsAndLeaveWithTheirCause) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.waitFor(kBottomBadge);
    openHub(game);
    for (const int place : {1, 2, 4, 5, 6, 7}) EXPECT_TRUE(game.isShown(rowBadge(place))) << place;
    EXPECT_FALSE(game.isShown(rowBadge(3))) << "the tower's shop has not been listed yet";
    EXPECT_FALSE(game.isShown(rowBadge(8))) << "no debate reward waits";

    // A top battle fought today: the day's untouched tries no longer badge its row.
    game.serve([&] { standin::useTries(player, NumberType::NUM_SANZHENRONG); });
    game.wait(0.5);
    EXPECT_FALSE(game.isShown(rowBadge(7)));

    // The palace's first visit leaves its badge to its free tries; once they are spent the row goes dark.
    game.tap("sys_lilian/btnLilian5");
    game.waitFor("sys_ziwei_main");
    game.awaitReplies();
    game.tap("sys_ziwei_main/btnClose");
    game.waitFor("sys_lilian/btnLilian5");
    EXPECT_TRUE(game.isShown(rowBadge(5))) << "free tries are left";
    const NumberType palace = ZiweiModel::getZwgBaseConfig().timesID;
    const Amount left = model<NumberModel>().getNumberInfoById(palace)->freeNumber.orElse(0);
    ASSERT_GT(left, 0);
    game.serve([&] { standin::useTries(player, palace, left); });
    game.wait(0.5);
    EXPECT_FALSE(game.isShown(rowBadge(5)));
    EXPECT_TRUE(game.isShown(kBottomBadge)) << "other modes still wait";
}

TEST(TrialsBadgesJourney, TheHubAsksOnlyThePlacesThatHaveAMode) {
    Game game;
    game.enter("veteran");
    EXPECT_FALSE(lilianRd(8)) << "the debate's row asks its own rule";
    EXPECT_FALSE(lilianRd(0));
    EXPECT_FALSE(lilianRd(9));
    EXPECT_FALSE(lilianRd()) << "the start-up pass only runs the raids' rule";
    EXPECT_EQ(lilianRd(5), redDots().isLit(2203));
}

}  // namespace
}  // namespace cloudstep
