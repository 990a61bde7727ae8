/*
 * Plays the sea treasure event: its day rankings, clue rewards, lost replies, the end of the event
 * and a second event with other tables. open() enters from the main screen and waits for a ranking
 * row, so tests start with the first ranking reply already in. Changes on the server's side go
 * through game.serve, while time runs out by advancing the game clock. Player-visible texts are
 * checked together with request counts, to show that a tap was refused without asking the server.
 */
#include <gtest/gtest.h>

#include "pb/activity.h"
#include "pb/errors/activity.h"
#include "pb/rank.h"
#include "runtime/server_time.h"
#include "standin/features/activity.h"
#include "standin/features/sea.h"
#include "standin/features/task.h"
#include "support/game/game.h"
#include "support/game/rewards.h"

namespace cloudstep {
namespace {

constexpr int kSea = 20015;
constexpr int kSeaTwo = 20037;

// Shortens paths within the main event window; the popups are windows of their own and are written
// out in full.
std::string at(std::string_view path) {
    return "sys_sea_treasure/" + std::string(path);
}

// The veteran is in the second day of the sea treasure: ranked 11th yesterday with 41 200 clues, below the line
// today, short of the total's line, the first clue reward taken.
class SeaJourney : public testing::Test {
protected:
    void SetUp() override { player = &game.enter("veteran"); }

    void open() {
        game.tap("sys_main/btnDongHai");
        game.waitFor(at("pnlRankRow#1"));
    }

    void dismissGoods() {
        // Either popup may show a reward, so both are tried and one that is not shown is passed
        // over.
        for (const char* popup : {"pop_tips_goods_list", "pop_tips_goods"}) {
            if (game.isShown(popup)) dismissRewards(game, popup);
        }
    }

    Game game;
    // Set in SetUp, before any test body runs, and dereferenced in the tests without a check.
    standin::Player* player = nullptr;
};

TEST_F(SeaJourney, TheDayTabsShowTheirRankingsAndAReplyForAnotherRankingChangesNothing) {
    open();
    EXPECT_TRUE(game.isShown(at("btnTab3")));
    game.expectText(at("txtRankTitle"), "本日排名:");
    game.expectText(at("txtMyRank"), "未排名");
    game.expectText(at("txtDesc"), "(本日线索达到30000时可领取排名奖励)");
    game.expectText(at("pnlRankRow#1/txtName"), "[");
    game.expectText(at("pnlRankRow#1/txtName"), "区]");

    game.tap(at("btnTab2"));
    game.expectText(at("txtMyRank"), "11");
    game.expectText(at("txtMyClue"), "41200");
    game.expectText(at("pnlRankRow#1/txtClue"), "82000");
    // The full ranking opens on today's, whose reply the window behind does not take.
    game.tap(at("btnMore"));
    game.waitFor("pop_sea_rank/pnlRankRow#1");
    game.expectText("pop_sea_rank/txtMyRank", "未排名");
    EXPECT_TRUE(game.isShown("pop_sea_rank/pnlRankRow#1/imgMedal"));
    game.tap("pop_sea_rank/btnTab3");
    game.expectText("pop_sea_rank/txtDesc", "100000");
    game.tap("pop_sea_rank/btnClose");
    // The window still shows yesterday's place and clues, although today's and the total ranking
    // were fetched for the popup meanwhile.
    game.expectText(at("txtMyRank"), "11");
    game.expectText(at("txtMyClue"), "41200");

    // The total before the third day shows no figure of its own.
    game.tap(at("btnTab3"));
    game.expectText(at("txtRankTitle"), "总排名:");
    game.expectText(at("txtMyClue"), "0");
    game.expectText(at("txtDesc"), "(总线索达到100000时可领取排名奖励)");

    // Clearing a stage brings the way's clues.
    const std::string before = game.textOf(at("txtClues"));
    game.serve([&] { standin::countTask(*player, "clearStage"); });
    // The figure follows after the server has counted the stage, so the test waits for a change
    // before comparing it.
    game.waitUntil([&] { return game.textOf(at("txtClues")) != before; });
    // One cleared stage is worth exactly 300 clues: 5000 would become 5300.
    EXPECT_EQ(std::stoll(game.textOf(at("txtClues"))), std::stoll(before) + 300);
}

TEST_F(SeaJourney, ClueRewardsAreTakenOnceReachedAndSinkBehindTheOthers) {
    open();
    game.tap(at("btnClueReward"));
    game.waitFor("pop_track_reward/pnlClueRow#1");
    game.expectText("pop_track_reward/pnlClueRow#1/txtDesc", "总线索达到10000可领取");
    // Tapped twice, but the reward must be asked for once only.
    game.tap("pop_track_reward/pnlClueRow#1/btnGet", 2);
    game.waitFor("pop_tips_goods");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Activity::reqOperate), 1u);
    dismissGoods();
    // The row for 10000 has moved behind the others, so the one for 20000 is now first.
    game.expectText("pop_track_reward/pnlClueRow#1/txtDesc", "总线索达到20000可领取");
    // The 80 000 row waits; the taken ones come last with their stamp.
    EXPECT_FALSE(game.waitFor("pop_track_reward/pnlClueRow#3/btnGet").isTouchEnabled());
    EXPECT_TRUE(game.waitFor("pop_track_reward/pnlClueRow#1/btnGet").isTouchEnabled());
    EXPECT_TRUE(game.isShown("pop_track_reward/pnlClueRow#4/imgDone"));
    // Makes the server refuse the next claim; the row then has to keep its button, since nothing
    // was granted.
    game.server().refuse(M_Activity::reqOperate, ActivityError::hadFinish);
    game.tap("pop_track_reward/pnlClueRow#1/btnGet");
    game.expectToast("已经完成了");
    EXPECT_TRUE(game.isShown("pop_track_reward/pnlClueRow#1/btnGet"));
}

TEST_F(SeaJourney, AStalledRankingLandsAndTheEndOfTheEventWhenItsTimeRunsOutStopsEveryButton) {
    open();
    game.server().setSilent(true);
    // Both taps go unanswered. Once the server speaks again, yesterday's ranking has to arrive
    // without a further tap.
    game.tap(at("btnTab2"), 2);
    game.wait(2);
    game.server().setSilent(false);
    game.expectText(at("txtMyRank"), "11");

    // The last day takes no more clues; everything still opens.
    const std::int64_t now = serverTime().getTime();
    // Moves the event to start three days ago and end in 3600 seconds, so collecting is over while
    // the window still works.
    game.serve([&] { standin::configure(*player, kSea, now - 3 * kSecondsPerDay, now + 3600); });
    game.waitFor(at("txtCollectOver"));
    EXPECT_FALSE(game.isShown(at("txtCollectTime")));
    game.tap(at("btnClueReward"));
    game.waitFor("pop_track_reward/pnlClueRow#1");
    game.tap("pop_track_reward/btnClose");

    // The hour runs out: the server ends the event, and the window waits for nothing else.
    game.clock().advance(3600);
    game.wait(2);
    game.expectText(at("txtEndTime"), "活动已结束");
    game.expectText(at("txtCollectTime"), "活动已结束");
    game.tap(at("btnClueReward"));
    game.expectToast("东海秘宝活动已结束");
    EXPECT_FALSE(game.isShown("pop_track_reward"));
    // Counted just before the tap, to show that a tab of an ended event gives a toast and requests
    // no ranking.
    const std::size_t asked = game.server().count(M_Rank::getRankList);
    game.tap(at("btnTab1"));
    game.expectToast("东海秘宝活动已结束");
    EXPECT_EQ(game.server().count(M_Rank::getRankList), asked);
}

TEST_F(SeaJourney, TheSevenDayEventAloneOpensWithItsOwnTablesOnItsFirstDay) {
    game.serve([&] {
        // The first event is ended before the other begins, so the main screen has to swap its
        // button for btnSevenDH.
        standin::endLimited(*player, kSea);
        standin::beginSea(*player, kSeaTwo, 35000);
    });
    game.waitForGone("sys_main/btnDongHai");
    game.tap("sys_main/btnSevenDH");
    game.waitFor(at("pnlRankRow#1"));
    // On its first day this event has no tab for the total, unlike the other event on its second
    // day.
    EXPECT_FALSE(game.isShown(at("btnTab3")));
    game.expectText(at("txtMyClue"), "35000");
    game.tap(at("btnGetClue"));
    // The 400 and the reward name below come from this event's own tables, not from those of the
    // event just ended.
    game.expectText("pop_sea_get_track/pnlSource#1/txtClue", "400");
    game.tap("pop_sea_get_track/btnClose2");
    game.tap(at("btnRankReward"));
    game.waitFor("pop_track_rank/pnlRewardRow#1");
    game.expectText("pop_track_rank/pnlRewardRow#1/pnlReward1/txtName", "东海珍珠匣");
}

}  // namespace
}  // namespace cloudstep
