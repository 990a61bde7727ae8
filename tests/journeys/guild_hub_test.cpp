#include <gtest/gtest.h>

#include "engine/widgets/text.h"
#include "game/common/bubbles/bubble_windows.h"
#include "game/common/bubbles/views/bubble_layer.h"
#include "game/social/guild/guild_model.h"
#include "game/stores/role/role_model.h"
#include "pb/guild.h"
#include "standin/feature.h"
#include "support/game/bubble_row.h"
#include "support/game/game.h"
#include "support/game/shapes.h"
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

// What of a node is seen, within the clips around it.
Rect seenBox(const Node& node) {
    Rect box = node.getWorldBox();
    for (const Node* holder = node.getParent(); holder; holder = holder->getParent()) {
        if (holder->isClippingEnabled()) box = box.intersection(holder->getWorldBox());
    }
    return box;
}

// On every shape a full row of bubbles rests on the hub where it lies over none of its lines, frames and buttons: the
// notice and its panel, the countdowns of the day's events, the buildings, the figure, the fold-out panel open or
// shut and a log of thirty lines, which stays in its frame and opens at a tap, where the row lay over the
// notice's frame and the countdowns and hid 后结束 and 东征, and a long log ran on past its frame.
TEST(GuildHubJourney, AFullRowOfBubblesLiesOverNothingOfTheHub) {
    forEachShape([&](Game& game) {
        game.enter("veteran");
        const std::int64_t now = model<RoleModel>().getServerTime();
        GuildHooks& hooks = service<GuildHooks>();
        hooks.evilInvasionToday = [now] {
            return std::optional<EventWindow>({.start = now + 7500, .end = now + 9000});
        };
        hooks.bossCampaignToday = [now] { return std::optional<EventWindow>({.start = now - 60, .end = now + 3600}); };
        game.serve([] {
            standin::on(M_Guild::reqGuildDTS, [](standin::Player&) {
                std::vector<std::string> lines;
                for (int n = 1; n <= 30; ++n) lines.push_back(fmt::format("白无尘为道盟捐献了{}次", n));
                return M_Guild::LogLines{.list = lines};
            });
        });
        auto& layer = dynamic_cast<BubbleLayer&>(*viewMgr().showPermanentView(pop_guild_red_pao));
        game.tap("sys_main/btnLianMeng");
        const Node& hub = game.waitFor("sys_guild_info");
        game.expectText("sys_guild_info/txtTime2", "后结束");
        const Node& log = game.waitFor("sys_guild_info/lstDTS/txtItem");
        game.wait(1);
        const Rect frame = game.waitFor("sys_guild_info/lstDTS").getWorldBox();
        EXPECT_GE(seenBox(log).minY(), frame.minY()) << "the log runs on past its frame";
        for (const bool open : {false, true}) {
            if (open) game.tap("sys_guild_info/img_extn1");
            game.wait(0.5);
            const Rect row = layer.rowBox(kFullBubbleRow);
            std::vector<const Node*> under = widgetsSeen(hub, true);
            under.push_back(game.waitFor("sys_guild_info/lbl_notice").getParent());
            for (const Node* each : under) {
                const auto* text = dynamic_cast<const Text*>(each);
                EXPECT_FALSE(row.intersects(seenBox(*each))) << "the row lies over "
                                                             << (text                      ? text->getString()
                                                                 : each->getName().empty() ? "the notice's panel"
                                                                                           : each->getName())
                                                             << (open ? ", the panel open" : "");
            }
        }
        game.tap("sys_guild_info/lstDTS");
        game.waitFor("pop_guild_dts");
    });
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
