#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/base/guild_config.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/stores/role/role_model.h"
#include "pb/guild.h"
#include "runtime/text_format.h"
#include "standin/features/guild.h"
#include "support/game/campaign_steps.h"
#include "support/game/guild_steps.h"
#include "support/game/two_clients.h"

namespace cloudstep {
namespace {

// Five donations at once, the double tap of a hurried finger on a slow line among them, bring the alliance each
// one's own contribution, 15, 20, 25, 30 and 35, as experience and ten times as much in funds, and the member as much
// contribution on his row.
TEST(GuildMembersJourney, FiveDonationsAtOnceBringEachRowsContribution) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    game.awaitReplies();
    const GuildDetails before = model<GuildModel>().getGuildDetails();
    const std::optional<GuildMember> self = model<GuildModel>().getGuildSelfInfo();
    ASSERT_TRUE(self);
    const GuildLevelRow& level = config<GuildLevelRow>().at(static_cast<int>(before.level));
    ASSERT_TRUE(level.needExp);
    ASSERT_LT(before.exp + 125, *level.needExp) << "no level is gained on the way";

    game.tap("sys_guild_info/btn_sys4");
    game.tap("pop_guild_donate/btn4");
    game.expectText("pop_guild_donate/lblChooseNumber", "5");
    game.expectText("pop_guild_donate/txtHas", "125");
    game.expectText("pop_guild_donate/txtPrice", "320");
    game.server().delay(M_Guild::guildContri, 1.5);
    game.tap("pop_guild_donate/btnUse", 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_Guild::guildContri), 1u);
    tapUntilGone(game, "pop_tips_goods_list");

    game.tap("sys_guild_info/pnl_info");
    game.expectText("sys_guild_manage/txtExp", fillText("$1/$2", before.exp + 125, *level.needExp));
    game.expectText("sys_guild_manage/txtFunds", fillText("$1", before.funds + 1250));
    game.tap("sys_guild_manage/imgBtn2");
    game.expectText("sys_guild_manage/pnlRow#1/txtContri", fillText("$1", self->contribution + 125));
}

}  // namespace
}  // namespace cloudstep
