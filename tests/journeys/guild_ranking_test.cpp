/*
 * Opens the alliance ranking through the hub's buttons and reads rows, captions and the own place
 * off the popup. The first journey runs on the server's own alliances and goes from the level tab
 * to the power tab; the second replaces the server's ranking reply to leave the player's alliance
 * out. Both share one way in, which returns only once a known row is drawn, so a ranking without
 * that row never gets past it.
 */
#include <gtest/gtest.h>

#include "game/social/rank/rank_ctrl.h"
#include "pb/rank.h"
#include "standin/feature.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

void openRanking(Driver& game) {
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/img_extn1");
    game.tap("sys_guild_info/btn_extn5");
    game.waitFor("pop_guild_ranking/pnlList/pnlRow@太虚观");
}

TEST(GuildRankingJourney, TwentyPlacesByLevelThenByPowerWithTheOwnAlliancesPlace) {
    Game game;
    game.enter("veteran");
    openRanking(game);
    // The server's three alliances: 太虚观 at level 3 first, the veteran's 青云盟 at level 1 third.
    game.expectText("pop_guild_ranking/pnlList/pnlRow@太虚观/txtValue", "3");
    game.expectText("pop_guild_ranking/pnlList/pnlRow@青云盟/txtMembers", "4/20");
    game.expectText("pop_guild_ranking/txtMyRank", "3");
    game.expectText("pop_guild_ranking/txtMyCaption", "我的道盟等级：");
    game.expectText("pop_guild_ranking/txtMyValue", "1");
    const size_t asked = game.server().count(M_Rank::getRankList);
    if (game.canTap("pop_guild_ranking/btnTab1")) game.tap("pop_guild_ranking/btnTab1");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Rank::getRankList), asked) << "the chosen tab takes no taps";

    game.tap("pop_guild_ranking/btnTab2");
    game.expectText("pop_guild_ranking/txtValueHead", "战力");
    // Read before the stray request below, so the same text can be compared after its reply. This
    // alliance's level is 3, so a figure above 3 cannot be the level left over from the first tab.
    const std::string power = game.textOf("pop_guild_ranking/pnlList/pnlRow@太虚观/txtValue");
    EXPECT_GT(std::stoll(power), 3) << "a power, not a level";
    // A level ranking asked for elsewhere does not draw over the power tab.
    ctrl<RankCtrl>().getRankList(RankType::GUILD_LEVEL);
    game.awaitReplies();
    game.expectText("pop_guild_ranking/pnlList/pnlRow@太虚观/txtValue", power);
    game.expectText("pop_guild_ranking/txtMyCaption", "我的道盟战力：");
}

TEST(GuildRankingJourney, AnAllianceOutsideTheRankingReadsUnranked) {
    Game game;
    game.enter("veteran");
    // Replaced before the popup opens, since opening it is what asks. The row must name 太虚观, which
    // openRanking waits for.
    game.server().run([] {
        standin::on(M_Rank::getRankList, [](standin::Player&, const M_Rank::RankRequest&) {
            M_Rank::RankList reply;
            reply.rankList.push_back({.sortKey = 9, .guildData = M_Rank::RankGuild{.guildName = "太虚观", .level = 9}});
            return reply;
        });
    });
    openRanking(game);
    game.expectText("pop_guild_ranking/txtMyRank", "未上榜");
    // The reply holds no row for the own alliance, so its level 1 has to come from elsewhere than
    // the list.
    game.expectText("pop_guild_ranking/txtMyValue", "1");
}

}  // namespace
}  // namespace cloudstep
