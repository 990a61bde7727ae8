/*
 * Expels several members at once from a freshly founded alliance. The helper founds it and accepts
 * two applicants; the test then picks both in the chooser and checks that one request goes out for
 * each and that the member count falls from 3 to 1, the chief alone.
 */
#include <gtest/gtest.h>

#include "game/social/guild/guild_ctrl.h"
#include "pb/guild.h"
#include "support/game/game.h"
#include "support/game/guild_steps.h"

namespace cloudstep {
namespace {

// The veteran leaves, founds an alliance and lets in two of the made-up players who ask a minute later.
void foundWithTwoMembers(Game& game) {
    foundAlliance(game, "逐风阁");
    game.wait(65);
    game.tap("sys_guild_info/pnl_info");
    game.tap("sys_guild_manage/imgBtn3");
    game.tap("sys_guild_manage/pnlApplicant#1/btnAgree");
    game.awaitReplies();
    // Row 1 again: the accepted applicant has left the list, so the next one has moved up.
    // Awaiting the first reply is what makes this tap meet someone else.
    game.tap("sys_guild_manage/pnlApplicant#1/btnAgree");
    game.awaitReplies();
    game.tap("sys_guild_manage/btnClose");
}

TEST(GuildExpelJourney, TheChiefChoosesSeveralAndEachIsExpelled) {
    Game game;
    game.enter("veteran");
    foundWithTwoMembers(game);
    game.tap("sys_guild_info/img_extn1");
    game.tap("sys_guild_info/btn_extn4");
    game.expectText("sys_guild_part_member/pnlItem5/txtCount", "人数:3/20");
    game.tap("sys_guild_part_member/btnExpelMany");
    game.expectText("pop_guild_exple/txtTitle", "逐出道盟");
    EXPECT_EQ(model<GuildModel>().getGMembers().size(), 3u);
    // Nobody is ticked yet, so nothing is sent and the chooser stays open.
    game.tap("pop_guild_exple/btnOk");
    game.expectToast("请选择要逐出的成员");
    game.tap("pop_guild_exple/pnlRow#1/btnSelect");
    game.tap("pop_guild_exple/pnlRow#2/btnSelect");
    game.tap("pop_guild_exple/pnlRow#2/btnSelect");
    game.tap("pop_guild_exple/pnlRow#2/btnSelect");
    EXPECT_TRUE(game.isShown("pop_guild_exple/pnlRow#2/imgTick")) << "a second tap took it out, a third in again";
    game.tap("pop_guild_exple/btnOk");
    EXPECT_FALSE(game.isShown("pop_guild_exple")) << "the chooser leaves at once";
    game.expectToast("逐出成功");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Guild::expelMember), 2u);
    game.expectText("sys_guild_part_member/pnlItem5/txtCount", "人数:1/20");
}

}  // namespace
}  // namespace cloudstep
