#include <gtest/gtest.h>

#include "game/social/guild/guild_model.h"
#include "game/social/guild_token/guild_token_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "pb/guild.h"
#include "standin/feature.h"
#include "support/game/game.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr const char* kAllianceBadge = "sys_main/btnLianMeng/redDot";

bool badged(Driver& game, const std::string& widget) {
    return game.isShown(widget + "/redDot");
}

// The badges that are new in each run stand on the main screen's alliance button and on the hub's buttons, and each
// leaves once the player has been where it points.
TEST(GuildRedDotsJourney, TheHubsNewBadgesLeaveOneByOneAsThePlayerGoesWhereTheyPoint) {
    Game game;
    game.enter("veteran");
    game.waitFor(kAllianceBadge);
    game.tap("sys_main/btnLianMeng");
    game.waitFor("sys_guild_info");
    for (const char* button : {"btn_sys3", "btn_sys4", "btn_sys5", "btn_sys8", "btn_sys9"}) {
        EXPECT_TRUE(badged(game, std::string("sys_guild_info/") + button)) << button;
    }

    game.tap("sys_guild_info/btn_sys3");
    game.waitFor("sys_guild_shop");
    viewMgr().closeUI("sys_guild_shop");
    game.waitFor("sys_guild_info");
    EXPECT_FALSE(badged(game, "sys_guild_info/btn_sys3")) << "the shop was visited";

    // The first donation of the day takes the donation's badge.
    game.tap("sys_guild_info/btn_sys4");
    game.tap("pop_guild_donate/btnUse");
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();
    game.wait(0.5);
    EXPECT_FALSE(badged(game, "sys_guild_info/btn_sys4"));

    game.tap("sys_guild_info/btn_sys8");
    game.waitFor("pop_mibao_main");
    game.tap("pop_mibao_main/btnClose");
    game.waitForGone("pop_mibao_main");
    EXPECT_FALSE(badged(game, "sys_guild_info/btn_sys8"));

    game.tap("sys_guild_info/btn_sys9");
    game.waitFor("sys_guild_red");
    viewMgr().closeUI("sys_guild_red");
    game.waitFor("sys_guild_info");
    EXPECT_EQ(badged(game, "sys_guild_info/btn_sys9"), redDots().isLit(redDots().idOf("sys_guild_red", "imgBtn1")))
        << "after the visit only a packet to take keeps the packet button lit";
}

// The member list is asked for once a run: when it lacks the role, the token badges stay dark rather than ask again
// at every token reply.
TEST(GuildRedDotsJourney, TokenSlotsAskOnceForAMemberListThatLacksTheRole) {
    Game game;
    game.enter("veteran");
    game.server().run([] {
        standin::on(M_Guild::reqGuildMembers, [](standin::Player&) { return M_Guild::MemberList{.list = {}}; });
    });
    model<GuildModel>().updateGMembers({});
    const size_t asked = game.server().count(M_Guild::reqGuildMembers);
    for (int reply = 0; reply < 3; ++reply) {
        model<TokenModel>().EVENT_UPDATE_LINGFU.fire(LingfuChange::data);
        game.awaitReplies();
    }
    EXPECT_GE(asked, 1u);
    EXPECT_EQ(game.server().count(M_Guild::reqGuildMembers), asked);
    EXPECT_FALSE(redDots().isLit(redDots().idOf("sys_guild_token", "btnAdd1")));
    EXPECT_FALSE(redDots().isLit(redDots().idOf("sys_guild_token", "btnAdd2")));
}

}  // namespace
}  // namespace cloudstep
