/*
 * Checks that each ranking is kept under its type beside the latest reply, and that the player's
 * own value and place in one ranking outlive replies for another. One test asks the server through
 * RankCtrl, the other feeds a RankModel by hand.
 */
#include <gtest/gtest.h>

#include "game/social/rank/rank_ctrl.h"
#include "game/stores/role/role_model.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

TEST(Rankings, AreKeptByTypeBesideTheLatest) {
    Game game;
    game.enter("veteran");
    const RankModel& ranks = model<RankModel>();
    ctrl<RankCtrl>().getRankList(RankType::ROLE_LEVEL);
    // Asked for second, so the alliance ranking is the latest when the getters without a type are
    // read.
    ctrl<RankCtrl>().getRankList(RankType::GUILD_FPT);
    game.awaitReplies();

    ASSERT_FALSE(ranks.getRankList().empty());
    EXPECT_EQ(*ranks.getRankList().front().guildData.guildName, "青云盟") << "the latest is of alliances";
    EXPECT_EQ(ranks.getMyRank(), 1) << "the latest answers: the place of the veteran's alliance among the three";
    // The rank kept for this type is used as the position to look up in that type's own list, not
    // in the latest one.
    EXPECT_EQ(ranks.getSortKey(RankType::ROLE_LEVEL, ranks.getMyRank(RankType::ROLE_LEVEL).value()), 50);
}

TEST(Rankings, TheOwnValueAndTopBattlePlaceOutliveOtherReplies) {
    Services services;
    // The model finds the player's row by his role id, so the role must be known before the
    // rankings come in.
    model<RoleModel>().onDataChange({.roleId = RoleId(7)});
    RankModel ranks;
    const RankRow own{.roleId = RoleId(7), .sortKey = 40};
    const RankRow other{.roleId = RoleId(8), .sortKey = 90};

    // Player 7 stands second, which gives place 2, and the 40 in data is his own value. The reply
    // carries no rank of his, hence the 0 below even though the first row has 90.
    ranks.setRankList({.rankList = std::vector{other, own}, .data = std::vector<std::int64_t>{40}},
                      RankType::SZR_SCORE);
    ranks.setRankList({.rankList = std::vector{own}}, RankType::FIGHTPOINT);
    EXPECT_EQ(ranks.getSZRMyRank().value().sortPos, 2);
    EXPECT_EQ(ranks.getSortKey(RankType::SZR_SCORE, 1), 0) << "the player has no rank in it";

    // An empty reply for the same type clears the place but keeps the last known value of 40.
    ranks.setRankList({}, RankType::SZR_SCORE);
    EXPECT_EQ(ranks.getNeedInfo(RankType::SZR_SCORE), 40);
    EXPECT_FALSE(ranks.getSZRMyRank());
}

}  // namespace
}  // namespace cloudstep
