#include <gtest/gtest.h>

#include "engine/widgets/text.h"
#include "game/common/bubbles/bubble_windows.h"
#include "game/common/bubbles/views/bubble_layer.h"
#include "game/social/guild/guild_model.h"
#include "game/stores/role/role_model.h"
#include "support/game/bubble_row.h"
#include "support/game/game.h"
#include "support/game/tap_reach.h"
#include "ui/view_mgr.h"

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

// On every shape a full row of bubbles rests on the hub where it lies over none of its lines, frames and buttons: the
// notice and its panel, the countdowns of the day's events, the buildings, the figure, the fold-out panel open or
// shut and the log, where the row lay over the notice's frame and the countdowns and hid 后结束 and 东征.
TEST(GuildHubJourney, AFullRowOfBubblesLiesOverNothingOfTheHub) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Game game({.device = {.frameWidth = width, .frameHeight = height}});
        game.enter("veteran");
        const std::int64_t now = model<RoleModel>().getServerTime();
        GuildHooks& hooks = service<GuildHooks>();
        hooks.evilInvasionToday = [now] {
            return std::optional<EventWindow>({.start = now + 7500, .end = now + 9000});
        };
        hooks.bossCampaignToday = [now] { return std::optional<EventWindow>({.start = now - 60, .end = now + 3600}); };
        auto& layer = dynamic_cast<BubbleLayer&>(*viewMgr().showPermanentView(pop_guild_red_pao));
        game.tap("sys_main/btnLianMeng");
        const Node& hub = game.waitFor("sys_guild_info");
        game.expectText("sys_guild_info/txtTime2", "后结束");
        game.waitFor("sys_guild_info/lstDTS/txtItem");
        game.wait(1);
        for (const bool open : {false, true}) {
            if (open) game.tap("sys_guild_info/img_extn1");
            game.wait(0.5);
            const Rect row = layer.rowBox(kFullBubbleRow);
            std::vector<const Node*> under = widgetsSeen(hub, true);
            under.push_back(game.waitFor("sys_guild_info/lbl_notice").getParent());
            for (const Node* each : under) {
                const auto* text = dynamic_cast<const Text*>(each);
                EXPECT_FALSE(row.intersects(each->getWorldBox())) << "the row lies over "
                                                                  << (text                      ? text->getString()
                                                                      : each->getName().empty() ? "the notice's panel"
                                                                                                : each->getName())
                                                                  << (open ? ", the panel open" : "");
            }
        }
    }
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
