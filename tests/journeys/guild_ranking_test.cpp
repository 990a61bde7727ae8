#include <gtest/gtest.h>

#include "game/social/rank/rank_ctrl.h"
#include "pb/rank.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

void openRanking(Driver& game) {
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/img_extn1");
    game.tap("sys_guild_info/btn_extn5");
    game.waitFor("pop_guild_ranking/pnlList/pnlRow@太虚观");
}

TEST(GuildRankingJourney, TwentyPlacesByLevelThenByPowerWithTheOwnAllianceUnranked) {
    Game game;
    game.enter("veteran");
    openRanking(game);
    game.expectText("pop_guild_ranking/pnlList/pnlRow@太虚观/txtValue", "6");
    game.expectText("pop_guild_ranking/pnlList/pnlRow@太虚观/txtMembers", "38/");
    game.expectText("pop_guild_ranking/txtMyRank", "未上榜");
    game.expectText("pop_guild_ranking/txtMyCaption", "我的道盟等级：");
    game.expectText("pop_guild_ranking/txtMyValue", "1");
    const size_t asked = game.server().count(M_Rank::getRankList);
    if (game.canTap("pop_guild_ranking/btnTab1")) game.tap("pop_guild_ranking/btnTab1");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Rank::getRankList), asked) << "the chosen tab takes no taps";

    game.tap("pop_guild_ranking/btnTab2");
    game.expectText("pop_guild_ranking/txtValueHead", "战力");
    game.expectText("pop_guild_ranking/pnlList/pnlRow@太虚观/txtValue", "2400000");
    // A level ranking asked for elsewhere does not draw over the power tab.
    ctrl<RankCtrl>().getRankList(RankType::GUILD_LEVEL);
    game.awaitReplies();
    game.expectText("pop_guild_ranking/pnlList/pnlRow@太虚观/txtValue", "2400000");
    game.expectText("pop_guild_ranking/txtMyCaption", "我的道盟战力：");
}

}  // namespace
}  // namespace cloudstep
