/*
 * Checks the campaign's rules at three levels: functions that compute from table rows, models fed
 * with replies and pushes, and windows in a running game. The first two kinds mostly need only
 * Services, and put their own rows in place with replaceTable before they call the code, so the
 * expected numbers can be worked out from the test. The window tests start a Game, enter with a
 * named account, then tap by path and read the texts shown. Time passes there only through calls
 * such as wait, waitUntil and awaitReplies.
 */
#include <gtest/gtest.h>

#include "game/base/battle_guard.h"
#include "game/battle/result_model.h"
#include "game/campaign/evil/evil_model.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/social/rank/rank_ctrl.h"
#include "platform/utf8.h"
#include "runtime/server_time.h"
#include "support/game/campaign_steps.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

TEST(CampaignTables, NumbersInChinese) {
    // 15 drops the leading one that 110 keeps before its ten, and a run of skipped places gets a
    // single zero, as in 10010. Input that is no number, is negative or has eleven digits comes
    // back unchanged.
    const std::pair<std::string, std::string> cases[]{{"0", "零"},
                                                      {"10", "十"},
                                                      {"15", "十五"},
                                                      {"12", "十二"},
                                                      {"20", "二十"},
                                                      {"101", "一百零一"},
                                                      {"105", "一百零五"},
                                                      {"110", "一百一十"},
                                                      {"10010", "一万零一十"},
                                                      {"100000", "十万"},
                                                      {"abc", "abc"},
                                                      {"100000000", "一亿"},
                                                      {"-5", "-5"},
                                                      {"12345678901", "12345678901"}};
    for (const auto& [digits, words] : cases) EXPECT_EQ(getNumberChineseStr(digits), words);
}

TEST(CampaignTables, EachStarBoxOwnsAnEqualShareOfTheBar) {
    Services services;
    dbMgr().replaceTable("chapter_reward_conf", R"([{"id": 11, "needStars": 6, "rewardId": 1},
        {"id": 12, "needStars": 15, "rewardId": 1}, {"id": 13, "needStars": 30, "rewardId": 1}])");
    // With three boxes each owns 33.3 percent, filled in proportion to the stars between its
    // neighbours. 10 stars give 33.3 + (10 - 6) / (15 - 6) * 33.3 = 48.1, and 31 stars stay at
    // 100.
    const std::pair<int, double> cases[]{{0, 0}, {3, 16.7}, {6, 33.3}, {10, 48.1}, {30, 100}, {31, 100}};
    for (const auto& [stars, percent] : cases) EXPECT_NEAR(getLoadPercent(stars, ChapterId(1000)), percent, 0.05);
}

TEST(CampaignTables, PassRewardsGrowWithTheRole) {
    Services services;
    dbMgr().replaceTable("exp_conf", R"([{"lv": 10, "moneyFactor": [100, 5]}])");
    dbMgr().replaceTable("level_game_conf",
                         R"([{"levelId": 1, "chapterId": 1, "index": 1, "levelName": "", "property": 1,
        "levelPos": [0, 0], "numberId": 1, "expFactor": 2.45, "moneyFactor": 1.1, "discExp": 30}])");
    // For role level 10 the first amount is 2.45 * 10 = 24.5, rounded to 25. The last is 1.1 *
    // (100 + 5 * 10) = 165, and the 30 is taken from the row as it is.
    EXPECT_EQ(getPassReward(LevelId(1), 10),
              (GoodsAmounts{{GoodsId(100003), 25}, {GoodsId(100005), 30}, {GoodsId(100001), 165}}));
}

TEST(CampaignTables, VictoryModesTakeTheirValuesFromTheRowOrTheSpirit) {
    // Mode 1 fills the text from the row's own 5 and 60, mode 2 from the values passed in. A
    // doubled percent sign becomes one, and an unknown mark such as %n is left as it stands.
    VictoryModeRow row{.mode = 1, .desc = "%d回合，生命%s%%，%n", .param1 = 5, .param2 = 60};
    EXPECT_EQ(row.text({7, 80}), "5回合，生命60%，%n");
    row.mode = 2;
    EXPECT_EQ(row.text({7, 80}), "7回合，生命80%，%n");
}

TEST(CampaignModel, APushDuringABattleIsMergedButNotAnnounced) {
    Services services;
    FubenModel& fuben = model<FubenModel>();
    Owner listener;
    int announced = 0;
    fuben.EVENT_LEVEL_UPDATA.subscribe(listener.guard([&] { ++announced; }));
    EXPECT_FALSE(fuben.getNewLevelId());

    battleGuard().seInBatter(true);
    // While the battle guard is set, the push has to reach the model at once but fire no event, so
    // the checks below read the new state with announced still at 0.
    fuben.setLevelUpData(
        {.levels = {{.levelId = LevelId(2001), .count = 0}}, .chapters = {{.chapterId = ChapterId(2000)}}});
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(fuben.getChapterData().size(), 2U);
    EXPECT_EQ(fuben.getNewLevelId(), LevelId(2001));

    battleGuard().seInBatter(false);
    // The same level again replaces its entry instead of adding a second one, so the chapter still
    // lists one level, now with 2 stars.
    fuben.setLevelUpData({.levels = {{.levelId = LevelId(2001), .count = 1, .stars = 2}}});
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(fuben.getLevelList(ChapterId(2000)).size(), 1U);
    EXPECT_EQ(fuben.getLevelStars(LevelId(2001)), 2);
    EXPECT_EQ(fuben.getLevelStars(LevelId(2002)), 1);
}

TEST(CampaignModel, TheHandbookSortsTheElitesReachedIntoTabs) {
    Services services;
    FubenModel& fuben = model<FubenModel>();
    fuben.setLevelUpData(
        {.levels = {{.levelId = LevelId(3004), .count = 0}}, .chapters = {{.chapterId = ChapterId(3000)}}});
    std::vector<std::vector<int>> tabs;
    // Pushing level 3004 is enough to fill the tabs, also with elites of the earlier chapters.
    // Within a tab the higher ids come first.
    for (const auto& tab : fuben.getIlluStratedList()) {
        tabs.emplace_back();
        for (const LevelRow* level : tab) tabs.back().push_back(level->id.value());
    }
    EXPECT_EQ(tabs, (std::vector<std::vector<int>>{{3002, 2002, 1003}, {2004, 1005}, {2007}, {2008, 1006}}));
}

TEST(BattleResults, ChooseTheirWindow) {
    Services services;
    ResultModel& results = model<ResultModel>();
    EXPECT_EQ(results.resultWindowOf(GAME_TYPED::FUBEN), "pop_fuben_failure");
    EXPECT_EQ(results.resultWindowOf(GAME_TYPED::BLOODY), "pop_bloody_failure");
    results.setSaveData({.ret = 2});
    EXPECT_EQ(results.resultWindowOf(GAME_TYPED::BLOODY), "pop_fuben_win");
    // The puppet game does not go by the same result as the others: ret 2 without points is a
    // failure there, while ret 1 with 5 points wins.
    EXPECT_EQ(results.resultWindowOf(GAME_TYPED::PUPPET_GAME), "pop_fuben_failure");
    results.setSaveData({.ret = 1, .point = 5});
    EXPECT_EQ(results.resultWindowOf(GAME_TYPED::PUPPET_GAME), "pop_fuben_win");
}

TEST(BattleResults, GainedExperienceCountsEveryLevelPassed) {
    Services services;
    dbMgr().replaceTable("disciple_exp_conf", R"([
        {"lv": 5, "101": 100, "102": 1, "103": 1, "104": 1, "105": 1, "106": 1},
        {"lv": 6, "101": 150, "102": 1, "103": 1, "104": 1, "105": 1, "106": 1}])");
    const DiscipleSnapshot before{.level = 5, .exp = 10};
    EXPECT_EQ(ResultModel::gainedExp(before, {.level = 5, .exp = 30}), 20);
    // Leaving level 5 takes 100 - 10 = 90, and the 30 on level 6 make 120. Reaching level 7 adds
    // all of level 6 instead: 90 + 150 + 0 = 240.
    EXPECT_EQ(ResultModel::gainedExp(before, {.level = 6, .exp = 30}), 120);
    EXPECT_EQ(ResultModel::gainedExp(before, {.level = 7, .exp = 0}), 240);
}

TEST(EvilSpirits, AHiddenTypeDoesNotHideItsChaptersVisibleSpirit) {
    Game game;
    game.enter("newcomer");
    EvilModel& evil = model<EvilModel>();
    const std::int64_t later = serverTime().getTime() + 100;
    const auto spirit = [](int level, int type, std::int64_t end) {
        return Devil{.levelId = LevelId(level), .endTime = end, .type = type, .modeId = 1};
    };
    // Two of the six are dropped, 3001 because its time is over and 77 because it belongs to no
    // known level, which leaves four. Chapter 2000 has only a spirit of the hidden type 2, whereas
    // chapter 1000 has visible ones beside it.
    evil.setDevilData({.devilList = {spirit(1003, 1, later), spirit(1002, 1, later), spirit(1004, 2, later + 1),
                                     spirit(2001, 2, later), spirit(3001, 1, later - 200), spirit(77, 1, later)}});
    EXPECT_TRUE(evil.IsHaveEvilChapter(ChapterId(1000)));
    EXPECT_FALSE(evil.IsHaveEvilChapter(ChapterId(2000)));
    EXPECT_FALSE(evil.isHaveCanChallgeLevel()) << "no level is cleared";
    EXPECT_EQ(evil.getDevilList().size(), 4U);
    EXPECT_EQ(*evil.getFilter().front().levelId, LevelId(1002));

    // A spirit already listed is updated in place, so four remain. The filter puts the earliest
    // end first and, at equal ends, the lower level: 1002 led until its end moved 50 later, and
    // now 1003 does.
    evil.setOnData({.devilList = {spirit(1002, 1, later + 50)}});
    EXPECT_EQ(evil.getDevilList().size(), 4U);
    EXPECT_EQ(*evil.getFilter().front().levelId, LevelId(1003));
    EXPECT_EQ(EvilModel::getEnemy(9003).enemyMaxIndex, 6) << "the aid's seat is closed";
}

TEST(CampaignWindows, TheStarRankingIgnoresOtherRankings) {
    Game game;
    game.enter("veteran");
    openChapter(game, 1);
    game.tap("sys_fuben_info/btnStarRank");
    game.expectText("pop_fuben_xxrank/txtRankValue", "61");
    game.wait(2);
    const std::string stars = game.textOf("pop_fuben_xxrank");
    ctrl<RankCtrl>().getRankList(RankType::FIGHTPOINT);
    game.awaitReplies();
    // Even when told of its own kind of ranking again, the window has to show the star list and
    // not the one fetched last.
    model<RankModel>().EVENT_GET_RANK.fire(RankType::LEVEL_STARS);
    game.wait(2);
    EXPECT_EQ(game.textOf("pop_fuben_xxrank"), stars);
}

TEST(CampaignWindows, AStoryWithLatinLettersIsTypedByWholeCharactersAndEnds) {
    Game game;
    game.enter("veteran");
    // 17 bytes: steps of three bytes would split characters and never reach the end.
    const std::string story = "第1天，a下山";
    dbMgr().replaceTable("level_chapter_story", R"([{"id": 11, "des": "第1天，a下山"}])");
    viewMgr().showUI(pop_chapter_preface, {.chapterId = ChapterId(1000)});
    // The empty text at index 0 makes an index equal to the number of characters typed, which the
    // loop below uses for its length check.
    std::vector<std::string> shown{""};
    EXPECT_TRUE(game.waitUntil([&] {
        const std::string now = game.textOf("pop_chapter_preface/txtStory");
        if (now != shown.back()) shown.push_back(now);
        return now == story;
    }));
    for (size_t step = 1; step < shown.size(); ++step) {
        EXPECT_TRUE(utf8::isValid(shown[step]) && story.starts_with(shown[step])) << shown[step];
        EXPECT_EQ(utf8::length(shown[step]), step) << "one character a step";
    }
    game.tap("pop_chapter_preface/pnlTouch");
    EXPECT_FALSE(game.isShown("pop_chapter_preface"));
}

TEST(CampaignWindows, AFirstVisitCutShortLeavesTheBottomBarFree) {
    Game game;
    game.enter("newcomer");
    // Stops the test if the opening is not running, for closing the window would then prove
    // nothing about an interrupted one.
    ASSERT_TRUE(model<FubenModel>().getIsNoEnableMinBtn()) << "the opening plays";
    viewMgr().closeUI(sys_fuben);
    game.wait(1);
    EXPECT_FALSE(model<FubenModel>().getIsNoEnableMinBtn());
}

TEST(CampaignWindows, AScriptedStoryEndsAtATapOnThePictureOfItsStep) {
    Game game;
    game.enter("veteran");
    Owner opener;
    int taps = 0;
    viewMgr().showUI(pop_fuben_juqing_1_3, {.onTapped = opener.guard([&] { ++taps; })});
    viewMgr().updateData(pop_fuben_juqing_1_3, ScriptedStep::step1);
    EXPECT_FALSE(game.isShown("pop_fuben_juqing_1_3/imgMerge")) << "it shows once the merge has played";
    game.tap("pop_fuben_juqing_1_3/imgMerge");
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(game.isShown(pop_fuben_juqing_1_3));

    // Shown again without onTapped: the tap has to close the window even when nobody listens.
    viewMgr().showUI(pop_fuben_juqing_1_3);
    viewMgr().updateData(pop_fuben_juqing_1_3, ScriptedStep::step2);
    EXPECT_FALSE(game.isShown("pop_fuben_juqing_1_3/pnlMerge"));
    game.tap("pop_fuben_juqing_1_3/imgZui");
    EXPECT_FALSE(game.isShown(pop_fuben_juqing_1_3));
}

}  // namespace
}  // namespace cloudstep
