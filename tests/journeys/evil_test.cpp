/*
 * Plays the spirits that invade campaign levels, through the chapter map, the invasion list and
 * the level's own window. A test puts a spirit on a level with placeDevil inside game.serve, then
 * reads from the client's windows what the player would see. Each test starts from a fresh Game on
 * the veteran account, so neither a placed spirit nor a moved clock carries over to another.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "game/campaign/evil/evil_model.h"
#include "game/campaign/fuben/fuben_model.h"
#include "standin/features/campaign.h"
#include "support/game/campaign_steps.h"
#include "support/game/shapes.h"
#include "support/game/tap_reach.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

TEST(Evil, APushedSpiritIsFoundFoughtAndGone) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.tap("win_botton/btnJiangHu");
    game.waitFor("sys_fuben/pnlChapter1/pnlDetail");
    game.serve([&] { standin::placeDevil(player, LevelId(1002), 2); });
    // The chapter's detail panel goes once the pushed spirit has reached the client. Opening the
    // list without this wait could come before the push.
    game.waitForGone("sys_fuben/pnlChapter1/pnlDetail");

    game.tap("sys_fuben/btnInvasion");
    game.expectText("sys_evil_invasion", "剩余次数:5/5");
    game.tap("sys_evil_invasion/pnlItem@征途1章-青岚初行/btnGo");
    game.waitFor("sys_fuben_info/imgHand");
    // Level 2 of the first chapter is the level 1002 that the spirit was put on, so the spirit's
    // window opens here in place of the usual one.
    openLevel(game, 2);
    game.expectText("pop_evil_chechpoint", "8回合内击败全部敌人");
    game.tap("pop_evil_chechpoint/btnEmbattle");
    game.expectText("pop_argue_embattle", "九尾雪狐");
    game.tap("pop_argue_embattle/btnSure");
    game.expectText("sys_battle", "8回合内击败全部敌人");
    skipBattle(game);
    tapAway(game, "pop_fuben_win");
    game.expectText("pop_evil_repuplse", "进阶丹");
    game.tap("pop_evil_repuplse/btnGo");
    tapAway(game, "pop_tips_goods_list");

    // With the spirit beaten the pointing hand is gone, and the same openLevel call now leads to
    // the ordinary checkpoint window.
    EXPECT_FALSE(game.isShown("sys_fuben_info/imgHand"));
    openLevel(game, 2);
    game.expectText("pop_fuben_checkpoint", "松林野径");
}

// A chapter with a spirit shows its lair, twice as wide as a chapter's picture: at either place of the zig-zag all of
// it lies on the map, and no tap on it goes to the chat button that rests at the left edge, on every shape.
TEST(Evil, AnEvilChaptersLairLiesOnTheMapClearOfTheChatButton) {
    forEachShape([&](Game& game) {
        standin::Player& player = game.enter("veteran");
        game.serve([&] {
            standin::placeDevil(player, LevelId(1002), 2);
            standin::placeDevil(player, LevelId(2002), 2);
        });
        game.tap("win_botton/btnJiangHu");
        game.waitFor("sys_fuben/btnChapter2");
        game.wait(2);
        const Rect map = display().gameWindow();
        const Rect chat = game.find("chat_btn_layer/pnlChat")->getWorldBox();
        for (const char* name : {"sys_fuben/btnChapter1", "sys_fuben/btnChapter2"}) {
            SCOPED_TRACE(name);
            const Node& lair = *game.find(name);
            // The size proves that the lair is drawn. The narrower picture of a chapter could pass
            // the box checks below and prove nothing.
            ASSERT_EQ(lair.getContentSize(), Size(516, 271));
            const Rect box = lair.getWorldBox();
            EXPECT_GE(box.minX(), std::max(map.minX(), chat.maxX()));
            EXPECT_LE(box.maxX(), map.maxX());
            EXPECT_EQ(tapTakenAbove(lair, {"chat_btn_layer"}), std::nullopt);
        }
    });
}

TEST(Evil, TheListEmptiesWhenTheWaveLeavesAndCountsDownToTheNext) {
    Game game;
    game.enter("veteran");
    game.tap("win_botton/btnJiangHu");
    game.tap("sys_fuben/btnInvasion");
    game.expectText("sys_evil_invasion/pnlItem", "00:49:");
    // With 49 minutes and some seconds left, 50 minutes pass the wave's end. The next wave is then
    // 9 minutes and some seconds off, so the ten minutes further down bring it in.
    game.clock().advance(50 * 60);
    game.expectText("sys_evil_invasion/pnlNo", "00:09:");
    EXPECT_FALSE(game.isShown("sys_evil_invasion/pnlItem"));
    game.clock().advance(10 * 60);
    game.waitFor("sys_evil_invasion/pnlItem");
    EXPECT_FALSE(game.isShown("sys_evil_invasion/pnlNo"));
}

TEST(Evil, ASpiritOnALevelNotYetWonIsListedButLeadsNowhere) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.tap("win_botton/btnJiangHu");
    game.tap("sys_fuben/btnInvasion");
    // Runs the standing wave out first, so that the spirit placed below is the one item that the
    // tap on btnGo can find.
    game.clock().advance(50 * 60);
    game.waitFor("sys_evil_invasion/pnlNo");
    const LevelId newest = model<FubenModel>().getNewLevelId();
    game.serve([&] { standin::placeDevil(player, newest, 1); });
    game.tap("sys_evil_invasion/pnlItem/btnGo");
    game.expectToast("通过该关卡后可挑战该邪灵");
    EXPECT_FALSE(game.isShown("sys_fuben_info"));

    game.tap("sys_evil_invasion/btnClose");
    // The chapter and level are written out here, while the spirit was placed by getNewLevelId.
    // The two have to agree, or the last check looks at a level that has no spirit.
    openChapter(game, 3);
    openLevel(game, 8);
    game.waitFor("pop_fuben_checkpoint");
    EXPECT_FALSE(game.isShown("pop_evil_chechpoint"));
}

}  // namespace
}  // namespace cloudstep
