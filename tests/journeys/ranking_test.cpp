#include <gtest/gtest.h>

#include "game/social/rank/rank_ctrl.h"
#include "game/social/rank/rank_model.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

TEST(Ranking, EveryTabFillsAndAHeadOpensTheLineup) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnFengShen");
    game.expectText("sys_ranking/txtMyRank", "1");
    game.expectText("sys_ranking/pnlList", "太虚子");
    for (int group = 1; group <= 4; ++group) {
        game.tap("sys_ranking/btnBangTo" + std::to_string(group));
        for (int position = 1; position <= 4; ++position) {
            const std::string tab = "sys_ranking/btnItem" + std::to_string(position);
            if (!game.isShown(tab)) continue;
            SCOPED_TRACE(group * 10 + position);
            if (position > 1) game.tap(tab);
            game.expectText("sys_ranking/pnlList", group == 4 ? "太虚观" : "太虚子");
        }
    }
    game.tap("sys_ranking/btnBangTo1");
    game.tap("sys_ranking/pnlRow@太虚子/pnlHeadCol");
    game.expectText("pop_friend_lineup/txtName", "太虚子");
}

// The evil invasion's tabs show the player's and the alliance's points as the event keeps them, not a list row.
TEST(Ranking, TheInvasionsTabsShowThePointsTheEventKeeps) {
    Game game;
    game.enter("veteran");
    auto& owned = service<RankHooks>().ownScore;
    ASSERT_TRUE(owned.contains(RankType::KLSZ_ROLE) && owned.contains(RankType::KLSZ_GUILD));
    owned[RankType::KLSZ_ROLE] = [] { return std::int64_t{4321}; };
    owned[RankType::KLSZ_GUILD] = [] { return std::int64_t{98765}; };
    game.tap("sys_main/btnFengShen");
    game.tap("sys_ranking/btnBangTo3");
    game.tap("sys_ranking/btnItem4");
    game.expectText("sys_ranking/txtMyValue", "4321");
    game.tap("sys_ranking/btnBangTo4");
    game.tap("sys_ranking/btnItem4");
    game.expectText("sys_ranking/txtMyValue", "98765");
}

// A reply that comes late, after the player moved on, is not drawn under the newer tab; the newer tab's own is.
TEST(Ranking, OnlyTheReplyOfTheTabOnShowIsDrawn) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnFengShen");
    game.expectText("sys_ranking/pnlList", "158108");
    game.server().delay(M_Rank::getRankList, 2);
    game.tap("sys_ranking/btnItem2");
    game.server().delay(M_Rank::getRankList, 0.5);
    game.tap("sys_ranking/btnItem4");
    EXPECT_FALSE(game.shows("sys_ranking/pnlList", "158108")) << "the last tab's list is gone";
    game.expectText("sys_ranking/txtValueCaption", "上仙战力");
    game.wait(3);
    EXPECT_TRUE(game.shows("sys_ranking/pnlList", "43288")) << "the leaders' power, not the levels";
    EXPECT_EQ(game.textOf("sys_ranking/pnlRow@太虚子/txtValue"), "43288");

    // Another window's request is not drawn either.
    ctrl<RankCtrl>().getRankList(RankType::ROLE_LEVEL);
    game.awaitReplies();
    EXPECT_TRUE(game.shows("sys_ranking/pnlList", "43288"));
}

}  // namespace
}  // namespace cloudstep
