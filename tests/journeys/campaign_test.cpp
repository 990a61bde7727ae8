#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scene/stage.h"
#include "game/base/battle_guard.h"
#include "game/base/fuben_config.h"
#include "game/base/guide.h"
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/fuben_windows.h"
#include "game/base/windows/open_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/levelgame.h"
#include "pb/number.h"
#include "runtime/server_time.h"
#include "standin/features/bag.h"
#include "standin/features/campaign.h"
#include "standin/features/number.h"
#include "standin/features/role.h"
#include "standin/server.h"
#include "support/game/bubble_row.h"
#include "support/game/campaign_steps.h"
#include "support/game/shapes.h"
#include "ui/lookup.h"

namespace cloudstep {
namespace {

// Puts the disciple into the lineup through the controller, without any taps. The popup is closed
// only after the replies are in and a further wait has passed, so that the next tap finds the map
// uncovered.
void recruit(Game& game, standin::Player& player, GoodsId disciple, GridId grid) {
    ItemId itemId;
    // The lambda fills itemId by reference, and the request below needs it, so the grant has to be
    // served first.
    game.serve([&] { itemId = standin::grantItem(player, disciple).itemId; });
    ctrl<LineupCtrl>().repDisciple({.itemId = itemId, .idx = grid});
    game.awaitReplies();
    game.wait(3);
    viewMgr().closePopView();
}

// The box must already be earned, since btnGet is tapped at once. The prize is read before the
// list is tapped away, because nothing shows it afterwards.
void claim(Game& game, const std::string& box, std::string_view prize) {
    game.tap("sys_fuben_info/" + box);
    game.tap("pop_box_reward/btnGet");
    game.expectText("pop_tips_goods_list", prize);
    tapAway(game, "pop_tips_goods_list");
}

// Taps through a dialogue, which must come to each of these lines.
void hear(Game& game, std::initializer_list<std::string_view> lines, double patience = Driver::kPatience) {
    // The patience covers the dialogue's opening alone, which lets a caller wait out a whole
    // battle; the lines that follow get the driver's usual time.
    game.waitFor("pop_story_view", patience);
    for (const std::string_view line : lines) {
        game.expectText("pop_story_view", line);
        game.wait(0.5);
        game.tap("pop_story_view/pnlStory");
    }
    // The last line given has to be the one whose tap ends the dialogue. If more were to follow,
    // the view would stay up and this wait would fail.
    game.waitForGone("pop_story_view");
}

// Checks the turn that each thing has to wait for: the preface on opening, a dialogue before the
// battle, another after it, the reveal of the rewards in two parts, and the level-up popup last of
// all.
TEST(Campaign, AFirstStageFromThePrefaceToItsRewards) {
    Game game;
    game.enter("newcomer");
    // Read before and after the chapter opens, because the opening itself is what has to flip the
    // flag.
    EXPECT_TRUE(model<FubenModel>().getIsNoEnableMinBtn());
    openChapter(game, 1);
    EXPECT_FALSE(model<FubenModel>().getIsNoEnableMinBtn());
    game.expectText("pop_chapter_preface", "青岚山上");
    tapAway(game, "pop_chapter_preface");
    // The second level's button is absent until the first is won; the end of this test waits for
    // it to appear.
    EXPECT_FALSE(game.isShown("sys_fuben_info/btnItem2"));
    game.waitFor("sys_fuben_info/imgHand");
    // A box tapped too early still opens its popup, but names the condition, which is winning the
    // second level.
    game.tap("sys_fuben_info/btnBox2");
    game.expectText("pop_box_reward", "需先通过第一章节第二关");
    game.tap("pop_box_reward/btnClose");

    openLevel(game, 1);
    game.expectText("pop_fuben_checkpoint", "山门石径");
    EXPECT_FALSE(game.isShown("pop_fuben_checkpoint/btnManyQuick"));
    game.tap("pop_fuben_checkpoint/btnGo");
    EXPECT_FALSE(game.isShown("sys_battle")) << "the dialogue comes first";
    hear(game, {"草丛里有动静！", "嗷呜——"});
    game.waitFor("sys_battle");
    game.waitForGone("sys_fuben_info");
    // The model has the new level while the battle is still on screen, so from here on the
    // level-up popup is being held back.
    EXPECT_EQ(model<RoleModel>().getLv(), 2);
    // This battle is not skipped, so the closing dialogue gets up to 120 to appear.
    hear(game, {"得往前去看看。"}, 120);
    game.expectText("pop_fuben_win", "星级评价：三星");
    game.tap("pop_fuben_win/pnlTouch");
    EXPECT_FALSE(game.isShown("pop_fuben_win/pnlDrop")) << "the reveal comes first";
    game.expectText("pop_fuben_win/pnlReward", "获得银两:220");
    // The bar already stands at the new level, with 0 of the 50 that level 2 asks for.
    game.expectText("pop_fuben_win/loadBg", "0/50");
    game.expectText("pop_fuben_win/loadBg", "2级");
    // A second tap, at a fixed point on the screen, brings the drops that the first tap did not.
    game.tapAt({360, 60});
    game.expectText("pop_fuben_win/pnlDrop", "聚气散");
    EXPECT_FALSE(game.isShown("pop_system_open")) << "the level-up waits for the battle's end";
    tapUntilGone(game, "pop_fuben_win");

    game.expectText("pop_system_open/txtNewLv", "2");
    tapUntilGone(game, "pop_system_open");
    game.waitFor("sys_fuben_info/btnItem2");
    EXPECT_EQ(game.textOf("sys_fuben_info/txtLoadConsum1"), "3");
    // Back on the map the battle guard has to be released, or the client would still count as
    // fighting.
    EXPECT_FALSE(battleGuard().getIsInBatter());
}

// Plays the whole first chapter with its boxes, little stage and ending, then logs in again and
// checks that claimed boxes stay claimed and that the ending does not come twice.
TEST(Campaign, ANewRoleFinishesTheFirstChapterAndNothingRepeatsAfterARelogin) {
    Game game;
    standin::Player& player = game.enter("newcomer");
    // The chapter's little stage plays between its levels, and the taps that go on through the stories pass it.
    game.allow("pop_xiao_wu");
    openChapter(game, 1);
    tapAway(game, "pop_chapter_preface");
    winLevel(game, 1);
    winLevel(game, 2);
    // The box opens up with the second win, which is the condition that its popup names when
    // tapped too early.
    claim(game, "btnBox2", "青锋剑");
    recruit(game, player, GoodsId(330001), GridId(2));
    winLevel(game, 3);
    winLevel(game, 4);

    // Four wins alone do not bring up the fifth level: the little stage has to be played and its
    // goods list dismissed first.
    EXPECT_FALSE(game.isShown("sys_fuben_info/btnItem5")) << "held back by the little stage";
    game.tap("sys_fuben_info/btnWu");
    waitPastStories(game, "pop_tips_goods_list");
    tapAway(game, "pop_tips_goods_list");
    winLevel(game, 5);
    claim(game, "btnLoadBox1", "聚气散");
    // The last level is played step by step instead of through winLevel, because the lines before
    // and after its battle are checked, and so is the chapter's closing popup.
    openLevel(game, 6);
    game.tap("pop_fuben_checkpoint/btnGo");
    hear(game, {"不敢管本王的闲事。", "那更不能放你走了！"});
    skipBattle(game);
    tapAway(game, "pop_fuben_win");
    hear(game, {"只是替它看山……", "师父一定也去了那里。"});
    game.expectText("pop_chapter_over", "通关奖励");
    tapAway(game, "pop_chapter_over");
    waitPastStories(game, "sys_fuben/btnChapter2");
    EXPECT_EQ(model<RoleModel>().getLv(), 7);
    game.waitFor("win_botton/btnJiangHu/redDot");
    game.waitFor("sys_fuben/pnlChapter1/redDot");

    // After the restart the client has to learn the chapter's state from the login, so the checks
    // below cover what the server kept and not what the screens remembered.
    game.restart();
    game.enter("newcomer");
    openChapter(game, 1);
    for (const auto box : {"sys_fuben_info/btnBox2", "sys_fuben_info/btnLoadBox1"}) {
        game.tap(box);
        // A claimed box shows its mark where an earned but unclaimed one offers btnGet.
        game.waitFor("pop_box_reward/imgGet");
        EXPECT_FALSE(game.isShown("pop_box_reward/btnGet"));
        game.tap("pop_box_reward/btnClose");
    }
    // Winning the chapter's last level a second time must not bring the closing popup back.
    winLevel(game, 6);
    EXPECT_FALSE(game.isShown("pop_chapter_over"));
}

// All the experience that a role has gathered, over its levels.
Amount lifetimeExp() {
    Amount total = model<RoleModel>().getResNum(ResType::EXP);
    // The amount held counts within the current level, so the needs of the finished levels are
    // added to it. At level 3 with 40 held the total is the needs of levels 1 and 2 plus 40; the
    // need of level 3 itself stays out.
    for (int level = 1; level < model<RoleModel>().getLv(); ++level) total += config<ExpRow>().at(level).needExp;
    return total;
}

// From the chapter's map, up to the battle's end.
void fightLevel(Game& game, LevelId fought) {
    const LevelRow& row = levelConf(fought);
    // The row holds an id in thousands where openChapter takes a plain number: an id of 3000 gives
    // 3.
    openChapter(game, row.chapterId.value() / 1000);
    // Level 1001 is fought by the newcomer, for whom the chapter's first opening brings the
    // preface; left up, it would cover the map.
    if (fought == LevelId(1001)) tapAway(game, "pop_chapter_preface");
    // openLevel takes a place within the chapter, so the rows of the chapter up to this index are
    // counted. With indexes 2, 5 and 9 the row at 5 is the second, which holds even where the
    // numbering has gaps.
    openLevel(game, static_cast<int>(std::ranges::count_if(config<LevelRow>(), [&](const LevelRow& other) {
                  return other.chapterId == row.chapterId && other.index <= row.index;
              })));
    game.tap("pop_fuben_checkpoint/btnGo");
    skipBattle(game);
}

// The newcomer fights the first level alone, and the veteran has won every level before 3008.
constexpr std::array<std::pair<const char*, LevelId>, 2> kWins{
    {{"newcomer", LevelId(1001)}, {"veteran", LevelId(3008)}}};

// Compares lifetime totals and not the amount held, because a win may raise the level and leave
// less held than before.
TEST(Campaign, AWinsLineOfExperienceIsAllTheExperienceItGave) {
    for (const auto& [account, fought] : kWins) {
        Game game;
        game.enter(account);
        const Amount before = lifetimeExp();
        fightLevel(game, fought);
        waitPastStories(game, "pop_fuben_win");
        game.tap("pop_fuben_win/pnlTouch");
        // With 10 held at level 1, which needs 30, and 5 held at level 2 after the win, the line
        // has to say 30 + 5 - 10 = 25.
        game.expectText("pop_fuben_win/pnlReward", fmt::format("获得经验:{}", lifetimeExp() - before));
        game.tapAt({360, 60});
        // Experience has its own line on the panel, so it must not be listed among the drops as
        // well.
        EXPECT_FALSE(game.shows("pop_fuben_win/pnlDrop", "经验")) << account;
    }
}

// The replay button stands where the finger that hurries the reveal taps, and where the challenge button was: a tap
// there during the reveal hurries it, as does the second tap of the double tap that ended it, and only a moment after
// the reveal is over does the button play the battle again.
TEST(Campaign, TheVictoryPanelsReplayButtonTakesTapsOnceTheRevealIsOver) {
    // Double taps come first, since the first tap of a pair may end the reveal and leave the
    // second to land on the button; single taps then go on to the replay itself.
    for (const int taps : {2, 1}) {
        SCOPED_TRACE(taps);
        Game game;
        game.enter("veteran");
        fightLevel(game, LevelId(3008));
        waitPastStories(game, "pop_fuben_win/pnlTouch1");
        // The point is read once during the reveal and used to the end, which relies on the panel
        // keeping its button in place.
        const Vec2 replay = game.find("pop_fuben_win/btnPlayBack")->getWorldBox().center();
        // Each round taps and then checks that no replay was started, until the model reports that
        // the panel may be closed.
        while (!model<ResultModel>().getCloseState()) {
            game.tapAt(replay, taps);
            ASSERT_FALSE(ctrl<BattleCtrl>().getIsResetBattle()) << "a tap during the reveal played the battle again";
            game.wait(0.1);
        }
        // The double taps have shown what they had to once the drops are in; the replay is left to
        // the single taps.
        if (taps == 2) {
            game.waitFor("pop_fuben_win/pnlDrop");
            continue;
        }
        game.wait(0.5);
        game.tapAt(replay);
        EXPECT_TRUE(ctrl<BattleCtrl>().getIsResetBattle());
        game.waitForGone("pop_fuben_win");
    }
}

// The panel keeps the room of each step from its first, so that nothing moves under a finger that taps on: not the
// replay button when the disciples' row comes, nor when it comes empty. Taps that run the four steps before the
// panel's own pace has begun have its first beat run the last step again, which builds the row anew.
TEST(Campaign, NothingOnTheVictoryPanelMovesAsItsStepsCome) {
    // Four runs: each of the two wins, once at the panel's own pace and once hurried.
    for (const bool hurried : {false, true}) {
        for (const auto& [account, fought] : kWins) {
            SCOPED_TRACE(fmt::format("{}{}", account, hurried ? ", hurried" : ""));
            Game game;
            game.enter(account);
            fightLevel(game, fought);
            waitPastStories(game, "pop_fuben_win/pnlTouch1");
            // The lookup is dereferenced at once, so the panel has to be up, which the wait above
            // ensures. The reference holds as long as the panel stays open.
            ViewBase& panel = *viewMgr().findShowPopUI("pop_fuben_win");
            // Finds the child anew at each call, because the row may have been rebuilt since the
            // last one.
            const auto place = [&panel](std::string_view name) { return seekChild(panel, name)->getWorldBox(); };
            const Rect replay = place("btnPlayBack");
            const Rect row = place("pnl_cloud");
            if (hurried) {
                // A tap a frame, faster than the driver's own double taps: the four land within 0.3 s.
                const Vec2 point = place("pnlTouch1").center();
                // Touches go straight to the stage with one frame between them, because all four
                // have to land before the panel's first beat.
                for (int tap = 0; tap < 4; ++tap) {
                    stage().beginTouch(point);
                    stage().endTouch(point);
                    game.step();
                }
                // Checked without any waiting: the four taps by themselves must have run the steps
                // to the end.
                ASSERT_TRUE(model<ResultModel>().getCloseState());
            }
            ASSERT_TRUE(game.waitUntil([] { return model<ResultModel>().getCloseState(); }));
            // Gives the panel's own first beat time to come and rebuild the row, so the places
            // compared below are those after the rebuild.
            game.wait(1);
            EXPECT_EQ(place("btnPlayBack"), replay);
            EXPECT_EQ(place("pnl_cloud"), row);
            EXPECT_TRUE(game.isShown("pop_fuben_win/pnl_cloud"));
            // The newcomer fought alone and has no disciples here, which is the case of the empty
            // row: it still takes its room, but has no entries and none of the frames.
            const size_t disciples = model<ResultModel>().getOldDisData().size();
            EXPECT_EQ(disciples > 0, std::string_view(account) == "veteran");
            EXPECT_EQ(game.findAll("pop_fuben_win/listView/pnlGood").size(), disciples);
            for (const char* frame : {"imgScroll2", "imgScroll3", "imgBg"}) {
                EXPECT_EQ(game.isShown(fmt::format("pop_fuben_win/{}", frame)), disciples > 0) << frame;
            }
        }
    }
}

// Pushes the role over a level in the middle of a sweep, and checks that all five runs show and
// pay the reward of the level at which the sweep began.
TEST(Campaign, ASweepThatRaisesTheLevelShowsWhatEachRunPaid) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const int level = model<RoleModel>().getLv();
    const Amount missing = config<ExpRow>().at(level).needExp - model<RoleModel>().getResNum(ResType::EXP);
    // Leaves the role one point short of the next level. With 100 needed and 30 held, 70 are
    // missing and 69 are added, so the smallest gain raises the level.
    game.serve([&] { standin::addExp(player, missing - 1); });
    openChapter(game, 1);
    openLevel(game, 6);
    // Has to be read before the sweep, while the popup still shows the rewards for the old level.
    const std::string preview = game.textOf("pop_fuben_checkpoint/pnlPassGood");
    const Amount before = lifetimeExp();
    game.tap("pop_fuben_checkpoint/@连闯5次");
    game.tap("pop_fuben_quick/pnlTouch");
    game.tap("pop_fuben_quick/pnlTouch");
    ASSERT_GT(model<RoleModel>().getLv(), level);
    for (int run = 1; run <= 5; ++run) {
        EXPECT_EQ(game.textOf(fmt::format("pop_fuben_quick/pnlItem1#{}/pnlGoods1", run)), preview) << run;
    }
    // Uses the level saved before the sweep. The first entry of the reward is taken as the
    // experience, and five runs have to add exactly five times its amount, however many levels
    // were passed.
    const Amount each = getPassReward(LevelId(1006), level).front().amount;
    EXPECT_EQ(lifetimeExp() - before, 5 * each);
}

// The guide holds the stage's popup while a sweep's result shows, and lets it go once that has closed.
TEST(Campaign, WithTheGuideOnAStagesPopupClosesAfterTheSweepItHeld) {
    Game game({.settings = {"ISOPEN_GUIDE=true"}});
    game.enter("veteran");
    openChapter(game, 1);
    openLevel(game, 6);
    game.tap("pop_fuben_checkpoint/@连闯5次");
    game.expectText("pop_fuben_quick", "第1次");
    // Called by hand while the result is showing, the moment at which the stage's popup must not
    // be closed under it.
    guide().checkHasGuide();
    EXPECT_TRUE(game.isShown(pop_fuben_checkpoint));
    game.tap("pop_fuben_quick/btnClose1");
    // The result goes first and the stage's popup after it, which leaves the chapter's map
    // uncovered.
    game.waitForGone(pop_fuben_quick);
    game.waitForGone(pop_fuben_checkpoint);
    game.waitFor("sys_fuben_info");
}

TEST(Campaign, TheStarRankingNamesEachPlayersAlliance) {
    Game game;
    game.enter("veteran");
    openChapter(game, 1);
    game.tap("sys_fuben_info/btnStarRank");
    // The @ picks the row that holds this player's name, so the alliance is read from that row
    // wherever the ranking puts it.
    game.expectText("pop_fuben_xxrank/pnlTiao1@云中客/txtLMName", "青云盟");
}

// Two taps have to take the sweep from its first run to its fifth and on to the totals, after
// which the layer that takes the hurrying taps is gone.
TEST(Campaign, ASecondTapOnASweepShowsEveryRunAndWhatTheSweepAdded) {
    Game game;
    game.enter("veteran");
    openChapter(game, 1);
    openLevel(game, 6);
    game.tap("pop_fuben_checkpoint/@连闯5次");
    game.expectText("pop_fuben_quick", "第1次");
    game.tap("pop_fuben_quick/pnlTouch");
    game.tap("pop_fuben_quick/pnlTouch");
    EXPECT_TRUE(game.shows("pop_fuben_quick", "第5次"));
    EXPECT_TRUE(game.isShown("pop_fuben_quick/pnlItem2/txtDes3"));
    EXPECT_FALSE(game.isShown("pop_fuben_quick/pnlTouch"));
}

// Follows one sweep with a rise, a paid reset, and a sweep without a rise, and checks that a
// level-up popup is delayed by a result on show but is neither lost nor shown without cause.
TEST(Campaign, SweepsUntilAResetIsNeededAndHoldsTheLevelUpPopup) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const int level = model<RoleModel>().getLv();
    const Amount missing = config<ExpRow>().at(level).needExp - model<RoleModel>().getResNum(ResType::EXP);
    // One point short of the next level, so that the sweep is certain to raise it.
    game.serve([&] { standin::addExp(player, missing - 1); });
    openChapter(game, 1);
    openLevel(game, 6);
    game.tap("pop_fuben_checkpoint/@连闯5次");
    game.tap("pop_fuben_quick/pnlTouch");
    game.expectText("pop_fuben_quick", "第5次");
    game.expectText("pop_fuben_quick/imgDebrisBg", "苏晚照魂魄:");
    // The level has risen in the model, yet its popup stays away until the result is closed.
    EXPECT_GT(model<RoleModel>().getLv(), level);
    EXPECT_FALSE(game.isShown(pop_system_open));
    game.tap("pop_fuben_quick/btnClose1");
    // Reads the expected level from the server's player at the time of the call, so the same check
    // serves all three rises.
    const auto seeLevelUp = [&] {
        game.expectText("pop_system_open/txtNewLv", std::to_string(standin::levelOf(player)));
        tapUntilGone(game, pop_system_open);
    };
    seeLevelUp();

    openLevel(game, 6);
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    // The sweep used up the day's five tries, so the challenge button offers a reset instead of a
    // battle.
    game.tap("pop_fuben_checkpoint/btnGo");
    game.expectText("pop_two_btn", "今日还可重置2次");
    game.tap("pop_two_btn/@确  定");
    game.expectToast("购买成功");
    // The first reset costs 20, and the client's own balance has to show it.
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao - 20);

    // A sweep without a rise must not swallow the popup of the next one.
    game.serve([&] { standin::raiseLevelTo(player, standin::levelOf(player) + 1); });
    seeLevelUp();
    openLevel(game, 6);
    game.tap("pop_fuben_checkpoint/@连闯5次");
    game.tap("pop_fuben_quick/btnClose1");
    // No level was gained in this sweep, so closing the result must bring nothing. The rise served
    // next has to show its popup again.
    EXPECT_FALSE(game.isShown(pop_system_open));
    game.serve([&] { standin::raiseLevelTo(player, standin::levelOf(player) + 1); });
    seeLevelUp();
}

// Covers the two ways in which a reset is denied: too little yuanbao, which prompts without a
// request to the server, and a day's resets used up, which gives a toast.
TEST(Campaign, AResetThatCannotBeBoughtEndsInAPrompt) {
    Game game;
    standin::Player& player = game.enter("veteran");
    constexpr NumberType counter{1006};
    // Asks how many tries are left each time it runs, so it also empties the tries that a reset
    // has just given.
    const auto useUpTries = [&] {
        game.serve([&] { standin::useTries(player, counter, standin::triesLeft(player, counter)); });
    };
    useUpTries();
    // Leaves 19, one less than the 20 that a reset costs: from 500 held, 481 are spent.
    game.serve([&] { standin::spend(player, {{ResType::YUANBAO, standin::countOf(player, ResType::YUANBAO) - 19}}); });
    openChapter(game, 1);
    openLevel(game, 6);
    EXPECT_TRUE(game.isShown("pop_fuben_checkpoint/btnGo"));
    game.tap("pop_fuben_checkpoint/btnResetNum");
    game.expectText("pop_two_btn", "今日还可重置2次");
    game.tap("pop_two_btn/@确  定");
    game.expectText("pop_two_btn", "当前元宝不足");
    game.tap("pop_two_btn/@再想想");
    game.waitForGone("pop_two_btn");
    // The shortage is noticed on the client, so no purchase may have reached the server.
    EXPECT_EQ(game.server().count(M_Number::buyNumber), 0U);
    viewMgr().closePopView();

    game.serve([&] { standin::grant(player, {{ResType::YUANBAO, 1000}}); });
    // Both of the day's resets are bought in turn. Each has to bring the tries back to 5, which
    // are then used up so that the next one is needed.
    for (int reset = 1; reset <= 2; ++reset) {
        openLevel(game, 6);
        game.tap("pop_fuben_checkpoint/btnGo");
        game.tap("pop_two_btn/@确  定");
        game.expectToast("购买成功");
        game.waitForGone("pop_fuben_checkpoint/btnResetNum");
        game.expectText("pop_fuben_checkpoint/txtNum", "5");
        viewMgr().closePopView();
        useUpTries();
    }
    openLevel(game, 6);
    game.tap("pop_fuben_checkpoint/btnResetNum");
    // With no reset left there is no question to ask: the toast comes alone and the stage's popup
    // closes.
    game.expectToast("今日次数已用完");
    EXPECT_FALSE(game.isShown(pop_fuben_checkpoint));
    EXPECT_FALSE(game.isShown("pop_two_btn"));
}

// Every chapter of the tables, with all of its levels won, its boxes and little stages out and a spirit on a level: on
// every shape a full row of bubbles at the stage map's home lies over none of them, nor over the title or a button.
TEST(Campaign, AFullRowOfBubblesLeavesEveryChaptersMapFree) {
    forEachShape([&](Game& game) {
        standin::Player& player = game.enter("veteran");
        // The level with the highest index, up to which everything is then cleared, so that the
        // maps are as full as they get.
        const LevelRow& last = *std::ranges::max_element(
            config<LevelRow>(), [](const LevelRow& one, const LevelRow& other) { return one.index < other.index; });
        game.serve([&] {
            standin::clearLevelsUpTo(player, last.id);
            standin::placeDevil(player, LevelId(1001), 1);
        });
        for (const ChapterRow& chapter : config<ChapterRow>()) {
            SCOPED_TRACE(chapter.chapterName);
            // Opened directly by the chapter's id, which reaches every row of the table without
            // going through the campaign's map.
            viewMgr().showUI(sys_fuben_info, {.chapterId = chapter.id});
            game.waitFor("sys_fuben_info/btnItem1");
            game.wait(3);
            EXPECT_THAT(bubbleRowFaults(), testing::IsEmpty());
            viewMgr().closeUI(sys_fuben_info.name);
            // The old map has to be gone before the next one opens, or the wait for btnItem1 could
            // be met by the chapter just measured.
            game.waitForGone("sys_fuben_info");
        }
    });
}

// Goes from a lost battle to its replay, from there to the screen that the advice leads to, and
// then through a refused start, which must not keep the next one from working.
TEST(Campaign, LosesReplaysFollowsTheAdviceAndFightsAgain) {
    Game game;
    standin::Player& player = game.enter("newcomer");
    // Sets the newcomer in front of the fifth level of chapter 2, a battle that this test counts
    // on losing.
    game.serve([&] { standin::clearLevelsUpTo(player, LevelId(2004)); });
    openChapter(game, 2);
    openLevel(game, 5);
    game.tap("pop_fuben_checkpoint/btnGo");
    skipBattle(game);
    game.tap("pop_fuben_failure/btnPlayBack");
    // The replay starts from the failure panel without leaving the battle, so the guard has to be
    // held still.
    EXPECT_TRUE(battleGuard().getIsInBatter());
    skipBattle(game);
    game.waitFor("pop_fuben_failure/btnEquip");
    EXPECT_FALSE(game.isShown("pop_fuben_failure/btnDevelop"));
    game.tap("pop_fuben_failure/btnRecruiting");
    game.waitForGone("sys_battle");
    // Following the advice leaves the battle for another screen, and the guard has to be released
    // on that way out too.
    EXPECT_FALSE(battleGuard().getIsInBatter());
    game.tap("sys_disciple/btnClose");

    // The refusal meets one request: the first start ends in a toast, and the same steps repeated
    // below reach the battle.
    game.server().refuse(M_LevelGame::startBattle, LevelGameError::notEnoughTimes);
    openLevel(game, 5);
    game.tap("pop_fuben_checkpoint/btnGo");
    game.expectToast("挑战次数不足");
    openLevel(game, 5);
    game.tap("pop_fuben_checkpoint/btnGo");
    game.waitFor("sys_battle");
}

TEST(Campaign, ALittleStageAsksItsQuestionsFightsAndPays) {
    Game game;
    game.enter("veteran");
    openChapter(game, 3);
    // Goes through both questions up to the request that starts the fight, and is used once for
    // the refusal and once for the real thing.
    const auto answer = [&] {
        game.tap("sys_fuben_info/btnWu");
        game.tap("pop_xiao_wu/@只是路过，借个道");
        game.tap("pop_xiao_wu/@你若拦我，便请赐教");
    };
    game.server().refuse(M_LevelGame::reqXiaoWuTai, LevelGameError::xwtNotOpen);
    answer();
    game.waitForGone("pop_xiao_wu");
    // A refused fight must not leave the guard set, or the second attempt would begin with the
    // client counted as fighting.
    EXPECT_FALSE(battleGuard().getIsInBatter());

    answer();
    skipBattle(game);
    // The little stage comes back after the battle for its closing words, and its payment follows
    // only then.
    game.waitFor("pop_xiao_wu");
    waitPastStories(game, "pop_tips_goods_list");
    tapAway(game, "pop_tips_goods_list");
    game.waitFor("sys_fuben_info/imgWu");
    EXPECT_FALSE(battleGuard().getIsInBatter());
}

TEST(Campaign, TheHandbookLeadsToSweepsWithinTheStaminaHeld) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // Leaves exactly 25 stamina whatever the account held: from 100, 75 are spent. That bounds the
    // sweep of ten asked for below.
    game.serve([&] { standin::spend(player, {{ResType::PHYSIC, standin::countOf(player, ResType::PHYSIC) - 25}}); });
    game.tap("win_botton/btnJiangHu");
    game.tap("sys_fuben/btnIllustrated");
    game.expectText("sys_fuben_illustrated", "覆水蛟");
    game.tap("sys_fuben_illustrated/btn_type1");
    game.tap("sys_fuben_illustrated/@拦路山贼");
    // Reached from the handbook, the popup offers sweeps but no challenge.
    EXPECT_FALSE(game.isShown("pop_fuben_checkpoint/btnGo"));
    game.tap("pop_fuben_checkpoint/@连闯10次");
    game.tap("pop_fuben_quick/btnClose1");
    waitPastStories(game, "pop_fuben_checkpoint");
    game.expectText("sys_fuben_illustrated", "挑战:6");

    game.serve([&] { standin::spend(player, {{ResType::PHYSIC, standin::countOf(player, ResType::PHYSIC)}}); });
    game.tap("pop_fuben_checkpoint/btnManyQuick");
    // With no stamina at all, a sweep leads to the popup for using an item from the bag.
    game.waitFor(pop_bag_item_use);
}

// Takes whatever is left at the time, so the caller need not know how many tries a trial gives.
void useUpTrial(Game& game, standin::Player& player, int counter) {
    game.serve(
        [&] { standin::useTries(player, NumberType(counter), standin::triesLeft(player, NumberType(counter))); });
}

// Leaves the campaign and comes back, so that the badge is judged on a fresh opening after the
// server's counters have changed.
void lookAtTheTrialsAgain(Game& game) {
    game.wait(3);  // The campaign's opening locks the bar.
    game.tap("win_botton/btnShouYe");
    game.waitForGone("sys_fuben");
    game.tap("win_botton/btnJiangHu");
    game.waitFor("sys_fuben/btnShilian");
    game.awaitReplies();
}

// The tests' clock starts on a Monday, which opens the Qinglong and Xuanwu trials.
TEST(Campaign, TheTrialButtonIsBadgedWhileOneOfTheDaysTrialsHasTriesLeft) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const int trials = redDots().idOf(sys_fuben.name, "btnShilian");
    game.tap("win_botton/btnJiangHu");
    game.waitFor("sys_fuben/btnShilian/redDot");
    // These two trials are closed on a Monday, so using them up must leave the badge lit.
    for (const int counter : {322, 323}) useUpTrial(game, player, counter);
    lookAtTheTrialsAgain(game);
    EXPECT_TRUE(redDots().isLit(trials)) << "Monday's trials have their tries";
    // With the first of Monday's two trials used up the badge stays for 324, and it goes out once
    // that one is used up too.
    useUpTrial(game, player, 321);
    lookAtTheTrialsAgain(game);
    EXPECT_TRUE(game.isShown("sys_fuben/btnShilian/redDot")) << "Xuanwu still has its tries";
    useUpTrial(game, player, 324);
    lookAtTheTrialsAgain(game);
    // Checks the rule and the widget separately, since a dot could stay on screen after its rule
    // has gone dark.
    EXPECT_FALSE(redDots().isLit(trials));
    EXPECT_FALSE(game.isShown("sys_fuben/btnShilian/redDot"));
}

// On a Sunday all four trials are open, though no row names the day: the badge stays while any of them has tries.
TEST(Campaign, OnASundayTheTrialButtonIsBadgedWhileAnyOfTheFourTrialsHasTriesLeft) {
    Game game;
    // Six days after the Monday is a Sunday. The clock is moved before the login, so the role
    // enters on that day.
    game.clock().setWallMs(game.clock().wallMs() + 6 * kSecondsPerDay * 1000);
    standin::Player& player = game.enter("veteran");
    game.tap("win_botton/btnJiangHu");
    game.waitFor("sys_fuben/btnShilian/redDot");
    // The pair that a Monday opens is used up first, which leaves the badge to the two trials that
    // a Monday keeps shut.
    for (const int counter : {321, 324}) useUpTrial(game, player, counter);
    lookAtTheTrialsAgain(game);
    EXPECT_TRUE(game.isShown("sys_fuben/btnShilian/redDot")) << "Baihu and Zhuque are open on Sundays too";
    for (const int counter : {322, 323}) useUpTrial(game, player, counter);
    lookAtTheTrialsAgain(game);
    EXPECT_FALSE(game.isShown("sys_fuben/btnShilian/redDot"));
}

}  // namespace
}  // namespace cloudstep
