#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/widgets/widget.h"
#include "pb/errors/txld.h"
#include "pb/txld.h"
#include "standin/feature.h"
#include "standin/features/role.h"
#include "standin/features/task.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/rewards.h"

namespace cloudstep {
namespace {

// The new level brings up pop_system_open, which has to be tapped away before the screen beneath
// it can be used.
void raise(Game& game, standin::Player& player, int level) {
    game.serve([&player, level] { standin::raiseLevelTo(player, level); });
    tapUntilGone(game, "pop_system_open");
}

// The window shows before the server's answers are in; waiting for them lets callers check the
// debate's row as filled.
void openHub(Game& game) {
    game.tap("win_botton/btnLiLian");
    game.waitFor("sys_lilian");
    game.awaitReplies();
}

// World y grows upwards, so the row listed first has the greater value.
float heightOf(Game& game, std::string_view row) {
    return game.waitFor(row).getWorldPosition().y;
}

// The cast to a reference throws if the node is not a Widget, so a wrong path cannot pass as "not
// grey".
bool isGray(Game& game, std::string_view target) {
    return dynamic_cast<Widget&>(game.waitFor(target)).isGray();
}

// Level 24 is one short of the tower's 25, so one role sees open rows, grey rows and a missing row
// at once.
TEST(TrialsHubJourney, TheRowsStandByOrderClosedOnesGreyWithTheirLevelAndEachOpenModeOpens) {
    Game game;
    standin::Player& player = game.enter("hubwalker");
    raise(game, player, 24);
    openHub(game);

    // The arena and the raids are open at 24, the tower opens at 25; the debate is closed and has no row.
    EXPECT_GT(heightOf(game, "sys_lilian/btnLilian1"), heightOf(game, "sys_lilian/btnLilian2"));
    EXPECT_GT(heightOf(game, "sys_lilian/btnLilian2"), heightOf(game, "sys_lilian/btnLilian3"));
    EXPECT_FALSE(game.isShown("sys_lilian/btnLilian1/txtLevel"));
    EXPECT_FALSE(isGray(game, "sys_lilian/btnLilian1/imgBg"));
    game.expectText("sys_lilian/btnLilian3/txtLevel", "25级开启");
    EXPECT_TRUE(isGray(game, "sys_lilian/btnLilian3/imgBg"));
    game.expectText("sys_lilian/btnLilian7/txtLevel", "30级开启");
    EXPECT_FALSE(game.isShown("sys_lilian/btnLilian8"));

    // A grey row still takes the tap and answers with a toast, whose wording is left open here.
    game.tap("sys_lilian/btnLilian3");
    EXPECT_NE(game.toasts(), "");
    EXPECT_FALSE(game.isShown("sys_bloody_main"));

    // A double tap opens the raids once, and the way back leads to the hub again.
    game.tap("sys_lilian/btnLilian2", 2);
    game.waitFor("sys_canzhang");
    game.awaitReplies();
    game.tap("sys_canzhang/btnClose");
    game.waitFor("sys_lilian/btnLilian1");
    game.tap("sys_lilian/btnLilian1");
    game.waitFor("sys_argue_main");
    game.tap("sys_argue_main/btnClose");

    // Levels gained while the hub is open clear the grey, but the debate's row waits for the next entry.
    game.serve([&player] { standin::raiseLevelTo(player, 30); });
    tapUntilGone(game, "pop_system_open");
    // The level reaches the client by push, so the grey clears some time after serve returns.
    game.waitUntil([&] { return !isGray(game, "sys_lilian/btnLilian3/imgBg"); });
    EXPECT_FALSE(game.isShown("sys_lilian/btnLilian3/txtLevel"));
    EXPECT_FALSE(game.isShown("sys_lilian/btnLilian8"));
    game.tap("sys_lilian/btnLilian3");
    EXPECT_TRUE(game.waitUntil([&] { return !game.isShown("sys_lilian"); }));
    // The same row leads this role to sys_bloody_battle, and the veteran of the next test to
    // sys_bloody_guard.
    EXPECT_TRUE(game.isShown("sys_bloody_battle")) << game.describeScreen();
}

TEST(TrialsHubJourney, EveryModeOpensFromItsRow) {
    Game game;
    game.enter("veteran");
    openHub(game);
    const std::pair<const char*, const char*> modes[] = {
        {"btnLilian1", "sys_argue_main"},    {"btnLilian2", "sys_canzhang"},   {"btnLilian3", "sys_bloody_guard"},
        {"btnLilian4", "sys_penglaixianyu"}, {"btnLilian5", "sys_ziwei_main"}, {"btnLilian6", "sys_tictactoe"},
        {"btnLilian7", "sys_top_battle"}};
    for (const auto& [row, window] : modes) {
        SCOPED_TRACE(window);
        game.tap(std::string("sys_lilian/") + row);
        game.waitFor(window);
        game.awaitReplies();
        game.wait(1);
        game.tap(std::string(window) + "/btnClose");
        // The next pass taps a hub row, so the hub has to be back first.
        game.waitFor("sys_lilian/btnLilian1");
    }
}

TEST(TrialsHubJourney, TheDebatesRowJoinsACampThroughItsDialogAndLeadsToItsTasks) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openHub(game);
    const std::string row = "sys_lilian/btnLilian8";
    // The picture comes with the day's data; the absence checks below mean something only once it
    // is there.
    game.waitFor(row + "/imgPerson1");
    EXPECT_FALSE(game.isShown(row + "/pnlLoad"));
    EXPECT_FALSE(game.isShown(row + "/btnTask1"));
    game.waitFor(row + "/pnlReward1/txtNum");
    game.waitFor(row + "/pnlReward2/txtNum");

    // Second thoughts join nothing.
    game.tap(row + "/btnAdd1");
    game.expectText("pop_two_btn", "苏晚照");
    game.tap("pop_two_btn/btnLeft");
    game.waitForGone("pop_two_btn");
    EXPECT_FALSE(game.isShown(row + "/btnTask1"));

    // A refusal leaves the row as it was.
    game.server().refuse(M_TXLD::joinCamps, TXLDError::hasJoinCamps);
    game.tap(row + "/btnAdd1");
    game.tap("pop_two_btn/btnRight");
    game.expectToast("已经加入阵容");
    EXPECT_FALSE(game.isShown(row + "/btnTask1"));

    game.tap(row + "/btnAdd1", 2);
    game.tap("pop_two_btn/btnRight");
    game.waitFor(row + "/btnTask1");
    // The count runs over the whole test: one request refused and one granted, with none added by
    // the double tap.
    EXPECT_EQ(game.server().count(M_TXLD::joinCamps), 2u);
    EXPECT_FALSE(game.isShown(row + "/btnAdd1"));
    EXPECT_TRUE(isGray(game, row + "/btnAdd2"));
    EXPECT_FALSE(game.isShown(row + "/btnTask2"));
    EXPECT_FALSE(game.isShown(row + "/pnlReward2"));
    game.expectText(row + "/pnlLoad/txtLoad1", "47%");
    // With camp 1 joined, the other camp's button no longer brings up the dialog.
    game.tap(row + "/btnAdd2");
    EXPECT_FALSE(game.isShown("pop_two_btn"));

    game.tap(row + "/btnTask1");
    game.waitFor("sys_lundao_main");
    // This counts tasks met, claimed or not: 1 before the first claim, and 3 once the push below
    // meets two more.
    game.expectText("sys_lundao_main/txtTargun", "1/3");
    game.tap("sys_lundao_main/pnlTiao@论道·征途/btnGet", 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_TXLD::reqTaskReward), 1u);
    dismissRewards(game, "pop_tips_goods_list");
    game.waitFor("sys_lundao_main/pnlTiao@论道·征途/img_done");

    // One push carries the levelled disciple's task and the main task it completes.
    game.serve([&player] { standin::countTask(player, "levelUpDisciple"); });
    game.waitFor("sys_lundao_main/pnlTiao@论道·培养/btnGet");
    game.waitFor("sys_lundao_main/pnlTiao@出世之争/btnGet");
    game.expectText("sys_lundao_main/txtTargun", "3/3");

    game.tap("sys_lundao_main/btnGetReward");
    game.waitFor("pop_tips_goods_list");
    dismissRewards(game, "pop_tips_goods_list");
    // Asserted, since a tap on a button not yet grey would be an ordinary claim and the count
    // below would prove nothing.
    ASSERT_TRUE(game.waitUntil([&] { return isGray(game, "sys_lundao_main/btnGetReward"); }));
    game.tap("sys_lundao_main/btnGetReward");
    // One request from the claim that was granted, one from the grey button.
    EXPECT_EQ(game.server().count(M_TXLD::reqLastDayReward), 2u) << "a grey claim still asks";
    EXPECT_NE(game.toasts(), "");
}

TEST(TrialsHubJourney, AStalledOrHostileDebateLeavesTheRowsAsTheyAre) {
    Game game;
    game.enter("veteran");
    // A day whose picture and tasks no table has, sent slowly.
    game.serve([] {
        standin::on(M_TXLD::getData, [](standin::Player&) {
            return M_TXLD::DayData{.leftRatio = 123456,
                                   .TaskList = std::vector<M_TXLD::Task>{{.taskId = 77, .condId = 1}},
                                   .leftTaskIds = {{77}},
                                   .imageId = 99};
        });
    });
    game.server().delay(M_TXLD::getData, 2);
    // Opened by hand, as openHub would wait for the replies and so sit out the delay this test is
    // about.
    game.tap("win_botton/btnLiLian");
    game.waitFor("sys_lilian/btnLilian8");
    game.tap("sys_lilian/btnLilian1", 2);
    game.waitFor("sys_argue_main");
    game.tap("sys_argue_main/btnClose");
    game.awaitReplies();
    game.waitFor("sys_lilian/btnLilian8");
    // The late data has arrived by now, so the picture and reward are missing because of its
    // unknown ids, not because of the delay.
    EXPECT_FALSE(game.isShown("sys_lilian/btnLilian8/imgPerson1"));
    EXPECT_FALSE(game.isShown("sys_lilian/btnLilian8/pnlReward1"));
    game.tap("sys_lilian/btnLilian8/btnAdd1");
    EXPECT_FALSE(game.isShown("pop_two_btn")) << "no camp to join without its disciple";
}

TEST(TrialsHubJourney, TheDebateWindowClosesWhenTheDebateHasEnded) {
    Game game;
    game.enter("veteran");
    openHub(game);
    game.tap("sys_lilian/btnLilian8/btnAdd2");
    game.tap("pop_two_btn/btnRight");
    game.waitFor("sys_lilian/btnLilian8/btnTask2");
    // A stalled day: the window waits, then the day comes without tasks.
    game.serve([] {
        // Replaced only after the camp is joined, which needs the ordinary day. The role stays in
        // camp 2, but TaskList is left unset, and the window takes that as a debate that has
        // ended.
        standin::on(M_TXLD::getData,
                    [](standin::Player&) { return M_TXLD::DayData{.leftRatio = 5000, .roleCamps = 2}; });
    });
    game.server().delay(M_TXLD::getData, 2);
    game.tap("sys_lilian/btnLilian8/btnTask2");
    game.waitFor("sys_lundao_main");
    game.expectText("pop_one_btn", "活动已结束");
    game.tap("pop_one_btn/btnMiddle");
    game.waitForGone("sys_lundao_main");
    game.waitFor("sys_lilian");
}

}  // namespace
}  // namespace cloudstep
