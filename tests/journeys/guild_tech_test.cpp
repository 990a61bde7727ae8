/*
 * Raises an alliance technology and checks who may do it, what pays for it and what stops the next
 * level. A plain member is turned away by the client before a request is sent; a chief of a new
 * alliance first lacks funds, then pays from a donation. The last test leaves the alliance while a
 * technology reply is still on its way.
 */
#include <gtest/gtest.h>

#include "game/social/guild/guild_ctrl.h"
#include "game/stores/role/role_model.h"
#include "pb/guild.h"
#include "support/game/game.h"
#include "support/game/guild_steps.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

void openTechnology(Driver& game) {
    // The button that unfolds the extra row is tapped only if it is there, since a later visit can
    // find the row already unfolded.
    if (game.isShown("sys_guild_info/img_extn1")) game.tap("sys_guild_info/img_extn1");
    game.tap("sys_guild_info/btn_extn3");
    game.waitFor("sys_guild_dingwen/pnlRow@商价鼎纹");
}

// Ends in the hub of a new alliance with the player as its chief, which is what raising a
// technology needs.
void leaveAndFound(Driver& game) {
    foundAlliance(game, "鼎新阁");
    game.waitFor("sys_guild_info");
}

TEST(GuildTechJourney, AMemberMayLookButNotRaise) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    openTechnology(game);
    game.expectText("sys_guild_dingwen/pnlRow@商价鼎纹/txtLevel", "Lv.1");
    // Both optionals are dereferenced here; the row waited for in the helper means that the list
    // has arrived.
    EXPECT_EQ(model<GuildModel>().getTechnologrData()->list->size(), 9u) << "a row a technology";
    game.tap("sys_guild_dingwen/pnlRow@商价鼎纹/btnUp");
    game.expectText("pop_dingwen_up/txtCost", "100");
    game.tap("pop_dingwen_up/btnUp");
    game.expectToast("上仙，你没有该权限");
    EXPECT_TRUE(game.isShown("pop_dingwen_up"));
    EXPECT_EQ(game.server().count(M_Guild::reqTechnologyUpLv), 0u);
}

TEST(GuildTechJourney, TheChiefPaysAnUpgradeFromTheFundsAndTheNextNeedsAHigherAlliance) {
    Game game;
    game.enter("veteran");
    leaveAndFound(game);
    openTechnology(game);
    game.tap("sys_guild_dingwen/pnlRow@商价鼎纹/btnUp");
    game.tap("pop_dingwen_up/btnUp");
    game.expectToast("上仙，道盟资金不足");
    game.tap("pop_dingwen_up/btnClose");
    game.tap("sys_guild_dingwen/btnClose");

    // The day's first donation is free and brings 150 in funds.
    game.tap("sys_guild_info/btn_sys4");
    game.tap("pop_guild_donate/btnUse");
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();
    game.awaitReplies();
    // The upgrade costs 100, so 150 is enough for one and leaves the 50 checked below. The test
    // stops here if the funds differ.
    ASSERT_EQ(model<GuildModel>().getGuildFunds(), 150);
    openTechnology(game);
    game.tap("sys_guild_dingwen/pnlRow@商价鼎纹/btnUp");
    game.tap("pop_dingwen_up/btnUp", 2);
    game.expectToast("鼎纹升级成功");
    EXPECT_FALSE(game.isShown("pop_dingwen_up"));
    ASSERT_EQ(game.server().count(M_Guild::reqTechnologyUpLv), 1u) << "the popup leaves with the first press";
    EXPECT_EQ(game.server().received(M_Guild::reqTechnologyUpLv).front(), 2) << "the kind, not a row";
    game.expectText("sys_guild_dingwen/pnlRow@商价鼎纹/txtLevel", "Lv.2");
    game.awaitReplies();
    EXPECT_EQ(model<GuildModel>().getGuildFunds(), 50);
    // Nine tenths of the price: goods at 150 then cost 135.
    EXPECT_EQ(model<GuildModel>().getShopDiscount(), 9);
    // Level 2 of the technology needs an alliance of level 2: the button is grey and opens nothing.
    EXPECT_TRUE(game.isShown("sys_guild_dingwen/pnlRow@商价鼎纹/vmText"));
    game.expectText("sys_guild_dingwen/pnlRow@商价鼎纹/txtCanUp", "2");
    game.tap("sys_guild_dingwen/pnlRow@商价鼎纹/btnUp");
    EXPECT_FALSE(game.isShown("pop_dingwen_up"));
}

TEST(GuildTechJourney, ATechnologyReplyForALeftAllianceChangesNothing) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    openTechnology(game);
    // A copy taken while still a member, to compare with what the model holds after the late
    // reply.
    const std::optional<M_Guild::TechnologyList> before = model<GuildModel>().getTechnologrData();
    ASSERT_TRUE(before);
    game.server().delay(M_Guild::getTechnologrData, 3);
    ctrl<GuildCtrl>().getTechnologrData();
    ctrl<GuildCtrl>().leaveGuild();
    game.waitFor("sys_main");
    game.awaitReplies();
    // Leaving does not empty the technology list: it is still held, with as many rows as before.
    EXPECT_EQ(model<GuildModel>().getTechnologrData()->list->size(), before->list->size());
    EXPECT_FALSE(game.isShown("sys_guild_dingwen"));
}

}  // namespace
}  // namespace cloudstep
