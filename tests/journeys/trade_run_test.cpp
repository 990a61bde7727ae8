#include <gtest/gtest.h>

#include "game/homeland/exchange/exchange_model.h"
#include "game/stores/bag/bag_model.h"
#include "pb/homeland.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "standin/feature.h"
#include "standin/features/trade_run.h"
#include "support/game/game.h"
#include "support/game/rewards.h"
#include "support/game/shapes.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

constexpr std::string_view kRun = "sys_exchange_main/unit_paoshang";

std::string runAt(std::string_view widget) {
    return fmt::format("{}/{}", kRun, widget);
}

void openRun(Game& game) {
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
    game.tap("sys_xuanjing/btnShiEr");
    game.waitFor(runAt("btnLog"));
}

// Brings the caravan home now, as the server's push of an earlier end does.
void endRunSoon(Game& game, std::int64_t seconds) {
    game.serve([&game, seconds] { standin::moveRunEnd(game.server().player("veteran"), standin::now() + seconds); });
}

// The caravan's flames shown on the trade run.
std::vector<const Effect*> flamesShown(Game& game) {
    std::vector<const Effect*> found;
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        const auto* effect = dynamic_cast<const Effect*>(&node);
        if (effect && effect->getId() == SpineId(5352) && effect->isShown()) found.push_back(effect);
        for (const Node* child : node.getChildren()) collect(*child);
    };
    collect(game.waitFor(kRun));
    return found;
}

// While the caravan is away its flame burns on the running panel, in its middle at seven tenths of its height, clear
// of the events above; once it is home, and while the next run waits with its previews, no flame burns, on every
// shape, where the flame burned over the events and the previews whatever the run's state.
TEST(TradeRunJourney, TheFlameBurnsOnTheRunningPanelAloneWhileTheCaravanIsAway) {
    forEachShape([&](Game& game) {
        game.enter("veteran");
        openRun(game);
        game.wait(1);
        const std::vector<const Effect*> away = flamesShown(game);
        ASSERT_EQ(away.size(), 1u);
        const Node& running = game.waitFor(runAt("pnlState2"));
        EXPECT_TRUE(away.front()->isWithin(running)) << "the flame burns off the running panel";
        const Rect panel = running.getWorldBox();
        const Vec2 at = away.front()->getWorldPosition();
        EXPECT_NEAR(at.x, panel.center().x, 0.5);
        EXPECT_NEAR(at.y, panel.minY() + 0.7F * panel.height, 0.5);
        EXPECT_FALSE(game.waitFor(runAt("listText")).getWorldBox().contains(at)) << "the flame burns on the events";

        endRunSoon(game, 1);
        game.waitFor(runAt("pnlState3"), 5);
        game.wait(1);
        EXPECT_TRUE(flamesShown(game).empty()) << "a flame burns over the caravan come home";
        game.tap(runAt("btnUnload"));
        dismissRewards(game, "pop_tips_goods_list");
        game.waitFor(runAt("pnlState1"));
        game.wait(1);
        EXPECT_TRUE(flamesShown(game).empty()) << "a flame burns over the previews";
    });
}

// While the next run waits, on every shape, both previews' titles and both lines of their cells lie within the panel
// that holds them, where on the shorter screens the lower line hung below the panel's frame and the titles lay on the
// road's frame above it.
TEST(TradeRunJourney, ThePreviewsLieWithinTheirPanelOnEveryShape) {
    forEachShape([&](Game& game) {
        game.enter("veteran");
        openRun(game);
        endRunSoon(game, 1);
        game.tap(runAt("btnUnload"));
        dismissRewards(game, "pop_tips_goods_list");
        game.waitFor(runAt("pnlState1"));
        game.wait(1);
        const Node& previews = game.waitFor(runAt("pnlPreView"));
        const Rect panel = previews.getParent()->getWorldBox();
        for (const char* part : {"txtPre1", "rowPre1a", "rowPre1b", "txtPre2", "rowPre2a", "rowPre2b"}) {
            for (const Node* shown : game.findAll(runAt(part))) {
                const Rect box = shown->getWorldBox();
                EXPECT_TRUE(panel.contains(box.origin()) && panel.contains({box.maxX(), box.maxY()}))
                    << part << " runs out of its panel: " << box.minY() << ".." << box.maxY() << " in " << panel.minY()
                    << ".." << panel.maxY();
            }
        }
    });
}

TEST(TradeRunJourney, EventsShowOnTheirSecondAndAReturnedRunIsCollectedOnceThenCoolsDown) {
    Game game;
    game.enter("veteran");
    openRun(game);
    game.expectText(runAt("txtTime"), "00:0");
    EXPECT_TRUE(game.isShown(runAt("pnlState2")));
    EXPECT_FALSE(game.shows(runAt("listText"), "遭遇山贼")) << "the fourth event is still to come";
    // The next event, the bandits, comes a minute on.
    game.wait(62);
    game.expectText(runAt("listText"), "遭遇山贼");

    endRunSoon(game, 1);
    game.waitFor(runAt("pnlState3"), 5);
    EXPECT_EQ(splitText(game.textOf(runAt("listText")), "\n").size(), 6u) << "every event clipped to the new end shows";
    game.tap(runAt("btnUnload"), 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_Homeland::getMobileShopReward), 1u) << "a double tap collects once";
    dismissRewards(game, "pop_tips_goods_list");
    game.waitFor(runAt("pnlState1"));
    EXPECT_TRUE(game.isShown(runAt("imgNumBg")));
    game.tap(runAt("btnCommon"));
    game.expectToast("cd冷却中");
    EXPECT_EQ(game.server().count(M_Homeland::startExecute), 0u);

    game.tap(runAt("btnLog"));
    game.waitFor("pop_paoshang_log");
    game.awaitReplies();
    EXPECT_TRUE(game.shows("pop_paoshang_log", "[7天前 "));
    EXPECT_TRUE(game.shows("pop_paoshang_log", "[3天前 "));
    EXPECT_TRUE(game.shows("pop_paoshang_log", "完成探宝跑商共获得. "));
}

TEST(TradeRunJourney, ATreasureRunChoosesItsItemsAndAStalledStartGoesOutOnce) {
    Game game;
    game.enter("veteran");
    game.serve([&game] { standin::restCaravan(game.server().player("veteran")); });
    game.restart();
    game.enter("veteran");
    openRun(game);
    EXPECT_TRUE(game.isShown(runAt("pnlState1")));
    EXPECT_FALSE(game.isShown(runAt("imgNumBg")));
    EXPECT_TRUE(game.isShown(runAt("pnlPreView1")));
    game.expectText(runAt("txtCost2"), "200");

    // +10 from one gives ten, -10 from there one, and the most is what the bag holds.
    const Amount held = model<BagModel>().getGoodsCountById(GoodsId(101070));
    game.tap(runAt("btnSeek"));
    game.waitFor("pop_paoshang_good/btn4");
    game.tap("pop_paoshang_good/btn4");
    game.expectText("pop_paoshang_good/lblChooseNumber", "10");
    game.tap("pop_paoshang_good/btn1");
    game.expectText("pop_paoshang_good/lblChooseNumber", "1");
    game.tap("pop_paoshang_good/btnMax");
    game.expectText("pop_paoshang_good/lblChooseNumber", numberText(held));
    game.server().setSilent(true);
    game.tap("pop_paoshang_good/btnSure", 2);
    game.wait(2);
    game.server().setSilent(false);
    game.waitFor(runAt("pnlState2"));
    EXPECT_EQ(game.server().count(M_Homeland::startExecute), 1u);
    EXPECT_TRUE(game.isShown(runAt("imgNumBg"))) << "the cooldown runs from the start";
    game.expectText(runAt("txtTime"), "00:09:");
    EXPECT_FALSE(game.isShown(runAt("btnSeek"))) << "no second start while the caravan is away";
}

TEST(TradeRunJourney, AHostileTimelineShowsWhatItCanAndTheMercenaryBlockIsCollected) {
    Game game;
    game.enter("veteran");
    game.serve([] {
        standin::on(M_Homeland::getMobileShopData, [](standin::Player&) {
            const std::int64_t now = standin::now();
            const auto goods = [](std::int64_t id, Amount count) {
                return std::vector<Goods>{{.goodsId = GoodsId(id), .count = count}};
            };
            return M_Homeland::MobileShop{
                .textList =
                    std::vector<M_Homeland::RunText>{
                        {.time = now - 30, .textId = 999, .goodsList = goods(132001, 2)},
                        {.time = now - 50, .textId = 1, .goodsList = goods(132002, 3), .extraGoods = goods(100045, 7)},
                        {.time = now - 20, .textId = 2, .goodsList = goods(132002, 1), .extraGoods = goods(100045, 5)},
                        {.time = now - 10, .textId = 1},
                        {.time = now - 5, .textId = 1, .goodsList = goods(132003, 1)}},
                .times = 1,
                .endTime = now - 1};
        });
        standin::on(M_Homeland::getMobileShopReward, [](standin::Player&) {});
    });
    game.restart();
    game.enter("veteran");
    openRun(game);
    game.waitFor(runAt("pnlState3"));
    // The event without a row is left out; the one without goods ends what is shown.
    EXPECT_EQ(splitText(game.textOf(runAt("listText")), "\n").size(), 2u) << game.textOf(runAt("listText"));
    game.expectText(runAt("listText"), "守护道友发动技能，额外获得");
    game.tap(runAt("btnUnload"));
    game.waitFor("pop_tips_goods_list");
    EXPECT_TRUE(game.shows("pop_tips_goods_list", "x12")) << "the bonus of both events is one cell";
    dismissRewards(game, "pop_tips_goods_list");
    game.waitFor(runAt("pnlState1"));
}

}  // namespace
}  // namespace cloudstep
