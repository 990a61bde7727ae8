#include <gtest/gtest.h>

#include "game/social/guild/guild_model.h"
#include "game/stores/role/role_model.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

TEST(GuildHubJourney, TheDaysEventsAreCountedDownAndTheFigureSpeaksOnTheHorn) {
    Game game;
    game.enter("veteran");
    const std::int64_t now = model<RoleModel>().getServerTime();
    GuildHooks& hooks = service<GuildHooks>();
    hooks.evilInvasionToday = [now] { return std::optional<EventWindow>({.start = now + 7500, .end = now + 9000}); };
    hooks.bossCampaignToday = [now] { return std::optional<EventWindow>({.start = now - 60, .end = now + 61}); };
    game.tap("sys_main/btnLianMeng");
    game.expectText("sys_guild_info/txtTime1", "后开启");
    EXPECT_TRUE(game.shows("sys_guild_info/txtTime2", "00:01:0")) << game.textOf("sys_guild_info/txtTime2");
    EXPECT_TRUE(game.shows("sys_guild_info/txtTime2", "后结束"));
    // The campaign ends: its label empties, the other counts on.
    game.wait(63);
    game.expectText("sys_guild_info/txtTime1", "后开启");
    EXPECT_EQ(game.textOf("sys_guild_info/txtTime2"), "");

    // The figure spoke at the sixtieth second and falls silent five seconds on.
    game.wait(3);
    EXPECT_FALSE(game.isShown("sys_guild_info/img_chat2"));
    game.tap("sys_guild_info/btn_laba");
    game.waitFor("sys_guild_info/img_chat2");
    game.tap("sys_guild_info/btn_laba");
    game.waitForGone("sys_guild_info/img_chat2");
}

// A building whose system opens with a higher alliance level says so and opens nothing; an open one opens.
TEST(GuildHubJourney, ABuildingGatedByTheAlliancesLevelSaysWhenItOpens) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    game.expectText("sys_guild_info/lbl_level", "Lv.1");
    game.tap("sys_guild_info/btn_sys7");
    game.expectToast("道盟2级开启");
    EXPECT_FALSE(game.isShown("sys_xiqi_main"));
    game.tap("sys_guild_info/btn_sys6");
    game.waitFor("sys_guild_task");
}

TEST(GuildHubJourney, RuneLearningIsNewOnTheHubUntilItIsOpenedFromThere) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/img_extn1");
    game.waitFor("sys_guild_info/btn_extn1/redDot");
    game.tap("sys_guild_info/btn_extn1");
    game.waitFor("sys_runes_learn");
    game.tap("sys_runes_learn/btnClose");
    game.waitFor("sys_guild_info/btn_extn1");
    EXPECT_FALSE(game.isShown("sys_guild_info/btn_extn1/redDot"));
}

}  // namespace
}  // namespace cloudstep
