/*
 * Walks through the trials screen from the main window: choosing a gallery and a difficulty, the
 * fight, and the reward for a first clear. What is open depends on the weekday of the test's clock
 * and on what the veteran has cleared, so the tests that need another day or another level list
 * arrange it before the player enters. The badge's texture and the count of fights left are read
 * from the screen to see what the client worked out, and request counts show that repeated taps
 * ask once.
 */
#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "pb/errors/number.h"
#include "pb/goods.h"
#include "pb/wxsl.h"
#include "standin/feature.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/rewards.h"

namespace cloudstep {
namespace {

constexpr std::string_view kScreen = "sys_tempering_main";

std::string at(std::string_view path) {
    return std::string(kScreen) + "/" + std::string(path);
}

// The tests' clock starts on a Monday.
void startOnDay(Game& game, int daysAfterMonday) {
    // A day is 86,400,000 ms, so 1 moves the clock to Tuesday and 5 to Saturday. It is called
    // before the player enters, so that the login already falls on that day.
    game.clock().setWallMs(game.clock().wallMs() + daysAfterMonday * 86'400'000LL);
}

void openTrials(Game& game) {
    game.tap("win_botton/btnJiangHu");
    game.tap("sys_fuben/btnShilian");
    game.waitFor(kScreen);
    game.awaitReplies();
}

std::string badgeOf(Game& game) {
    return dynamic_cast<Image&>(game.waitFor(at("imageDifficulty"))).getTexturePath();
}

bool isGray(Game& game, std::string_view target) {
    return dynamic_cast<Widget&>(game.waitFor(target)).isGray();
}

TEST(TrialJourney, OnAMondayFightAnOpenDifficultyThenClaimItsFirstClear) {
    Game game;
    game.enter("veteran");
    openTrials(game);

    // Qinglong and Xuanwu are today's; the other two slots are grey and say so.
    game.expectText(at("txtBoss"), "青龙阁");
    EXPECT_TRUE(isGray(game, at("btnShiLian3")));
    EXPECT_TRUE(game.isShown(at("btnShiLian3/imageTime")));
    EXPECT_FALSE(game.isShown(at("btnShiLian1/imageTime")));
    // A closed slot answers with a toast and must not become the chosen one: the badge and count
    // checked next are still those of the first slot.
    game.tap(at("btnShiLian4"));
    game.expectToast("该副本今日无法挑战");
    EXPECT_EQ(badgeOf(game), "res/images/fuben/2.png");
    game.expectText(at("txtQuency"), "2");
    game.tap(at("btnShiLian2"));
    game.waitUntil([&] { return badgeOf(game) == "res/images/fuben/0.png"; });
    // Back to the first slot, whose third difficulty is fought below; the second has its own
    // progress, as its badge of 0 shows.
    game.tap(at("btnShiLian1"));

    game.tap(at("btnChallenge"));
    game.waitFor("pop_choice_difficulty");
    // With a badge of 2 the third difficulty can be fought. The fourth waits for player level 43
    // and shows its lock in place of the button.
    EXPECT_TRUE(game.isShown("pop_choice_difficulty/pnlItem#3/btnToUse"));
    EXPECT_FALSE(game.isShown("pop_choice_difficulty/pnlItem#4/btnToUse"));
    EXPECT_TRUE(game.isShown("pop_choice_difficulty/pnlItem#4/imageSuo"));
    game.expectText("pop_choice_difficulty/pnlItem#4/txtSuo", "43级解锁");
    game.tap("pop_choice_difficulty/pnlItem#4/btnDiff");
    EXPECT_FALSE(game.isShown("pop_diff_detailed")) << "a locked difficulty shows no table";
    game.tap("pop_choice_difficulty/pnlItem#3/btnDiff");
    game.expectText("pop_diff_detailed/txtUp", "青龙阁困难难度");
    game.expectText("pop_diff_detailed/txtRewardType", "回合数");
    game.tap("pop_diff_detailed/btnSure");
    game.waitForGone("pop_diff_detailed");

    // A slow reply: the popup is gone, the fight is asked once, and taps meanwhile start nothing more.
    game.server().delay(M_WXSL::startBattle, 2);
    game.tap("pop_choice_difficulty/pnlItem#3/btnToUse", 2);
    game.waitForGone("pop_choice_difficulty");
    game.waitFor("sys_battle", 10);
    EXPECT_EQ(game.server().count(M_WXSL::startBattle), 1u);
    game.tapAt({360, 640}, 2);
    skipBattle(game);
    game.waitFor("pop_fuben_win/unit_tempering_win", 10);
    game.expectText("pop_fuben_win/unit_tempering_win/txtEvaluation2", "坚持到了第");
    tapUntilGone(game, "pop_fuben_win");

    game.waitFor("pop_tempering_reward");
    game.expectText("pop_tempering_reward/txtAdopt", "恭喜上仙首次通过青龙阁困难模式");
    // Tapped twice, the claim must still be sent once, as the count below checks.
    game.tap("pop_tempering_reward/btnSure", 2);
    dismissRewards(game, "pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_WXSL::reqFirstReward), 1u);
    game.waitUntil([&] { return badgeOf(game) == "res/images/fuben/3.png"; });
    // Still 2, as before the fight: this first clear took nothing from the count, whereas winning
    // an already cleared level in the next test brings it down to 1.
    game.expectText(at("txtQuency"), "2");
}

TEST(TrialJourney, ARefusedFightLeavesTheScreenAndLetsTheNextOneStart) {
    Game game;
    game.enter("veteran");
    openTrials(game);
    // The refusal covers one request only: the second try below, made with the same taps, reaches
    // the battle.
    game.server().refuse(M_WXSL::startBattle, NumberError::noFreeNumber);
    game.tap(at("btnChallenge"));
    game.tap("pop_choice_difficulty/pnlItem#1/btnToUse");
    game.expectToast("次数不足");
    EXPECT_FALSE(game.isShown("sys_battle"));
    game.tap(at("btnChallenge"));
    game.tap("pop_choice_difficulty/pnlItem#1/btnToUse");
    game.waitFor("sys_battle", 10);
    skipBattle(game);
    game.waitFor("pop_fuben_win/unit_tempering_win", 10);
    tapUntilGone(game, "pop_fuben_win");
    game.waitFor(kScreen);
    EXPECT_FALSE(game.isShown("pop_tempering_reward")) << "a level cleared before pays no first clear";
    game.expectText(at("txtQuency"), "1");
}

TEST(TrialJourney, AListNamingLevelsNoTableHasCountsOnlyThoseThereAre) {
    Game game;
    // Set before the player enters, so that the first list the client asks for is already this
    // one.
    game.serve([] {
        standin::on(M_WXSL::reqLevelList, [](standin::Player&) {
            // Of the three ids only 101 has a level behind it, so the badge ends at 1. The first
            // clear still to be claimed names 999 as well, and the reward popup must open all the
            // same.
            return M_WXSL::LevelList{.list = {{999, 101, -4}},
                                     .firstReward = std::vector<Goods>{{.goodsId = GoodsId(100001), .count = 10}},
                                     .notGetLevelId = 999};
        });
    });
    game.enter("veteran");
    openTrials(game);
    game.expectText("pop_tempering_reward/txtAdopt", "恭喜上仙首次通过青龙阁轮回模式");
    game.tap("pop_tempering_reward/btnClose");
    EXPECT_EQ(badgeOf(game), "res/images/fuben/1.png");
}

TEST(TrialJourney, ASaturdayOpensAllFourAndATuesdayBaihuAndZhuque) {
    {
        // Both days get a Game in a block of their own, so the first is gone before the second
        // starts and nothing carries over.
        Game game;
        startOnDay(game, 5);
        game.enter("veteran");
        openTrials(game);
        for (const char* slot : {"btnShiLian1", "btnShiLian2", "btnShiLian3", "btnShiLian4"}) {
            EXPECT_FALSE(isGray(game, at(slot))) << slot;
            EXPECT_FALSE(game.isShown(at(std::string(slot) + "/imageTime"))) << slot;
        }
        game.expectText(at("txtBoss"), "白虎阁");
        game.tap(at("btnShiLian3"));
        game.tap(at("btnChallenge"));
        game.waitFor("pop_choice_difficulty/pnlItem#3/btnToUse");
    }
    {
        Game game;
        startOnDay(game, 1);
        game.enter("veteran");
        openTrials(game);
        game.expectText(at("txtBoss"), "白虎阁");
        EXPECT_TRUE(game.isShown(at("btnShiLian3/imageTime")));
        // Slots are not tied to a gallery, as the day's open ones come first: the second slot is
        // Xuanwu on a Monday and Zhuque on a Tuesday.
        game.tap(at("btnShiLian2"));
        game.tap(at("btnChallenge"));
        EXPECT_TRUE(game.isShown("pop_choice_difficulty/imagePattern1")) << "Zhuque counts rounds";
        EXPECT_FALSE(game.isShown("pop_choice_difficulty/pnlItem#2/btnToUse"));
    }
}

}  // namespace
}  // namespace cloudstep
