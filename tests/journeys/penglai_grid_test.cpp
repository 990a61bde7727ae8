/*
 * Plays the Penglai grid challenge through its screen, from seating cells on the server side to
 * checking labels, popups, request counts and stored state. The journeys share one path:
 * game.serve prepares the player's grid, openGrid walks there from the main screen, fightFrom
 * plays one fight up to its result window, and takeRewards clears a goods list. Once the result
 * window is tapped away the grid replays what happened, with pnlSwallow shown meanwhile, so checks
 * of cells and scores wait for that replay. Later journeys cover tries, robots, bad replies,
 * leaving early and the lineup editor opened from the enemy popup.
 */
#include <gtest/gtest.h>

#include "game/base/res_type.h"
#include "game/battle/battle_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_model.h"
#include "game/common/item/item_cell.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "pb/baigudong.h"
#include "pb/errors/system.h"
#include "pb/number.h"
#include "standin/feature.h"
#include "standin/features/lineup.h"
#include "standin/features/number.h"
#include "standin/features/penglai_grid.h"
#include "support/game/campaign_steps.h"

namespace cloudstep {
namespace {

constexpr std::string_view kGrid = "sys_baigujiguandong";
constexpr std::string_view kEnemy = "pop_baigujiguandong_enemy";
constexpr std::string_view kBox = "pop_baigujiguandong_box";
constexpr std::string_view kPass = "pop_baigujiguandong_levelpass";
// Keys of the two counters that useTries and triesLeft work on, one for fights and one for
// refreshes of the grid. Spending what triesLeft returns brings the counter to zero whatever the
// player started with.
constexpr NumberType kFights{315};
constexpr NumberType kRefreshes{316};

// Kinds of cell as setPenglaiGrid takes them. Replies carry the same numbers in their type field,
// as in the altered fight further down, where type 1 is a bronze enemy and type 5 a chest.
enum : int { BRONZE = 1, SILVER = 2, GOLD = 3, STONE = 4, CHEST = 5 };

// Both parts are copied into strings first because two string views cannot be joined with a plus
// sign.
std::string at(std::string_view window, std::string_view path) {
    return std::string(window) + "/" + std::string(path);
}

// Column comes first and both numbers start at 1, with row 1 at the bottom. The lists given to
// setPenglaiGrid follow the same order: in {{SILVER, BRONZE}, {STONE, GOLD}} the stone is cell(2,
// 1) and the gold enemy above it is cell(2, 2).
std::string cell(int column, int row) {
    return at(kGrid, fmt::format("cell{}_{}", column, row));
}

// Expects the main screen to be up. The tests seat their grid on the server before calling this,
// and the closing awaitReplies lets the window's own requests finish before anything is read from
// it.
void openGrid(Game& game) {
    game.tap("sys_main/btnPengLai");
    game.waitFor("sys_penglaixianyu");
    game.awaitReplies();
    game.tap("sys_penglaixianyu/btnJiGuanDongs");
    game.waitFor(kGrid);
    game.awaitReplies();
}

// Returns with the result window still open, and the caller has to tap it away before the grid can
// be checked. The result may be a whole window or a unit inside one, which lets a caller insist on
// the win or the failure layout.
void fightFrom(Game& game, int column, int row, std::string_view result) {
    game.tap(cell(column, row));
    game.waitFor(kEnemy);
    game.tap(at(kEnemy, "btnChallenge"));
    game.waitFor("sys_battle", 10);
    skipBattle(game);
    game.waitFor(result, 10);
}

// The reward list that follows a chest or a cleared grid.
void takeRewards(Game& game) {
    game.waitFor("pop_tips_goods_list", 5);
    tapUntilGone(game, "pop_tips_goods_list");
}

TEST(PenglaiGridJourney, ABronzeEnemyBeatenLetsTheChestAboveFallOpenAndTheClearedGridShowsItsGrade) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        standin::setPenglaiGrid(player, {{BRONZE, CHEST}, {}, {}, {}});
        // A strength of 0.05 makes the enemies weak enough for the veteran to win; the journey
        // about a lost fight uses 60 instead.
        standin::setPenglaiGridStrength(player, 0.05);
    });
    // Read before the first fight, since the last check of this journey compares against it.
    const Amount yueli = model<RoleModel>().getResNum(ResType::YUELI);
    openGrid(game);
    game.expectText(at(kGrid, "lblChallengeNumber"), "10");
    game.expectText(at(kGrid, "lblRefresh"), "3/3");
    // With 10 tries in hand there is nothing to buy. The button shows at 0 tries, as the journey
    // without tries checks.
    EXPECT_FALSE(game.isShown(at(kGrid, "btnAddChallenge")));
    EXPECT_FALSE(game.isShown(at(kGrid, "lblAppraise")));

    // The chest's preview asks the server nothing.
    game.tap(cell(1, 2));
    game.waitFor(kBox);
    EXPECT_TRUE(game.isShown(at(kBox, "lblTips")));
    // The same popup serves as preview and as payout. As a preview it has a close button and no
    // get button; once the chest has landed it is the other way round.
    EXPECT_FALSE(game.isShown(at(kBox, "btnGet")));
    EXPECT_TRUE(game.isShown(at(kBox, "nodeItem1")));
    game.tap(at(kBox, "btnClose"));
    game.waitForGone(kBox);
    EXPECT_FALSE(game.isShown("pop_tips_goods_list")) << "a preview hands nothing over";
    EXPECT_EQ(game.server().count(M_BaiGuDong::getRoleInfo), 0u);

    game.tap(cell(1, 1), 2);
    game.waitFor(kEnemy);
    // Any second inquiry has to have reached the server before the count is read, or the check
    // would pass too early.
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_BaiGuDong::getRoleInfo), 1u) << "one inquiry for a double tap";
    game.expectText(at(kEnemy, "lblScore"), "10积分");
    game.expectText(at(kEnemy, "txtTips"), "战胜铜色敌人，上方的敌人会下落1格");
    EXPECT_TRUE(game.isShown(at(kEnemy, "nodeItem1")));
    game.tap(at(kEnemy, "btnEmbattle"));
    game.waitFor("pop_baigujiguandong_embattle");
    EXPECT_TRUE(game.isShown("pop_baigujiguandong_embattle/pnlEmbattleEnemy"));
    // The lineup editor lies over the enemy popup, which is still there afterwards for the fight
    // to start from.
    game.tap("pop_baigujiguandong_embattle/btnSure");
    game.waitForGone("pop_baigujiguandong_embattle");

    game.tap(at(kEnemy, "btnChallenge"), 2);
    game.waitFor("sys_battle", 10);
    EXPECT_EQ(game.server().count(M_BaiGuDong::challenge), 1u);
    EXPECT_FALSE(game.isShown(kEnemy));
    skipBattle(game);
    game.waitFor("pop_fuben_win/unit_penglaixianyu_win", 10);
    game.expectText("pop_fuben_win/unit_penglaixianyu_win/txtScore", "10");
    EXPECT_FALSE(game.isShown("pop_fuben_win/unit_penglaixianyu_win/imgYueli"));
    tapUntilGone(game, "pop_fuben_win");

    // The enemy bursts, the chest falls onto the bottom row and opens, and its goods wait for the player.
    EXPECT_FALSE(game.canTap(at(kGrid, "btnRefresh"))) << "taps stay off the grid while it plays";
    // The chest fell from row 2 to row 1 when the bronze enemy below it went. Its popup holds the
    // replay: the swallowing panel stays up and the grade is not shown until the goods are taken.
    game.waitFor(kBox, 5);
    EXPECT_TRUE(game.isShown(at(kGrid, "pnlSwallow")));
    game.expectText(at(kGrid, "lblScore"), "10");
    game.expectText(at(kGrid, "lblChallengeNumber"), "9");
    EXPECT_FALSE(game.isShown(at(kBox, "btnClose")));
    EXPECT_FALSE(game.isShown(kPass)) << "the grade waits for the chest";
    game.tap(at(kBox, "btnGet"));
    takeRewards(game);
    game.waitFor(kPass, 5);
    game.expectText(at(kPass, "lblAppraise"), "获得1个箱子，通关评价:");
    EXPECT_TRUE(game.isShown(at(kGrid, "lblAppraise")));
    EXPECT_FALSE(game.isShown(at(kGrid, "pnlSwallow")));
    // The opened chest leaves its cell as well, so the bottom of column 1 ends up empty and the
    // grid counts as cleared.
    EXPECT_FALSE(game.isShown(cell(1, 1)));
    game.tap(at(kPass, "btnGet"));
    takeRewards(game);
    // Only a rise is checked, not an amount, so the test does not depend on how much yueli the
    // rewards hold.
    EXPECT_GT(model<RoleModel>().getResNum(ResType::YUELI), yueli);
}

// Covers the two stronger enemies in one grid. Silver at cell(1, 1) takes the bronze above it and
// the stone beside it along, while gold at cell(2, 2) is not touched and falls one row.
TEST(PenglaiGridJourney, ASilverEnemyBlastsItsNeighboursAndAGoldOneDropsABigChestThatOpensOnTheBottomRow) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        standin::setPenglaiGrid(player, {{SILVER, BRONZE}, {STONE, GOLD}, {}, {}});
        standin::setPenglaiGridStrength(player, 0.05);
    });
    openGrid(game);
    // A stone is taken up with a tap too, but its popup offers no fight here, only its worth of 5
    // points and a button that closes it.
    game.tap(cell(2, 1));
    game.waitFor("pop_baigujiguandong_stone");
    game.expectText("pop_baigujiguandong_stone/lblScore", "5");
    game.tap("pop_baigujiguandong_stone/btnGet");
    game.waitForGone("pop_baigujiguandong_stone");

    fightFrom(game, 1, 1, "pop_fuben_win/unit_penglaixianyu_win");
    // The one fight scores everything it clears: 20 for silver, 10 for the bronze neighbour and 5
    // for the stone make 35.
    game.expectText("pop_fuben_win/unit_penglaixianyu_win/txtScore", "35");
    tapUntilGone(game, "pop_fuben_win");
    // The silver enemy, then its bronze and stone neighbours; the gold enemy falls to the bottom row.
    game.expectText(at(kGrid, "lblScore"), "35", 5);
    // Cells move while the replay runs, so their places are only checked after the panel has gone.
    game.waitForGone(at(kGrid, "pnlSwallow"), 5);
    EXPECT_FALSE(game.isShown(cell(1, 1)));
    EXPECT_FALSE(game.isShown(cell(1, 2)));
    EXPECT_FALSE(game.isShown(cell(2, 2))) << "the gold enemy fell onto the stone's row";
    // The gold enemy is still standing, so the grid is not cleared and no grade may appear.
    EXPECT_FALSE(game.isShown(kPass));

    // The gold enemy's big chest drops into the empty first column and opens there.
    game.tap(cell(2, 1));
    game.waitFor(kEnemy);
    game.expectText(at(kEnemy, "txtTips"), "战胜金色敌人，将额外刷出1个大宝箱");
    game.tap(at(kEnemy, "btnChallenge"));
    game.waitFor("sys_battle", 10);
    skipBattle(game);
    game.waitFor("pop_fuben_win", 10);
    tapUntilGone(game, "pop_fuben_win");
    game.waitFor(kBox, 5);
    // Tapping beside the chest's popup hands its goods over just as the get button does, which is
    // why the reward list follows.
    game.tapOutside();
    takeRewards(game);
    game.waitFor(kPass, 5);
    // The grid was seated without a chest, so the one counted here is the big chest that the gold
    // enemy left.
    game.expectText(at(kPass, "lblAppraise"), "获得1个箱子，通关评价:");
}

// The silver blast removes the bronze enemy in the next column, which leaves both chests without
// support at once. The chest above the silver enemy is not destroyed by the blast; it falls and
// opens like the other.
TEST(PenglaiGridJourney, TwoChestsLandingTogetherOpenBothAndTheGradeWaitsForBothRewardLists) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        standin::setPenglaiGrid(player, {{SILVER, CHEST}, {BRONZE, CHEST}, {}, {}});
        standin::setPenglaiGridStrength(player, 0.05);
    });
    openGrid(game);
    fightFrom(game, 1, 1, "pop_fuben_win");
    tapUntilGone(game, "pop_fuben_win");
    // The second chest gets a popup of its own with a 2 at the end of its name. Waiting for that
    // one means both should be open, and it is emptied first.
    game.waitFor("pop_baigujiguandong_box2", 5);
    EXPECT_TRUE(game.isShown(kBox));
    game.tap("pop_baigujiguandong_box2/btnGet");
    takeRewards(game);
    // Gives a grade that comes too soon the time to show itself; without the pause the next check
    // could pass merely by being early.
    game.wait(1);
    EXPECT_FALSE(game.isShown(kPass)) << "the other chest's goods still wait";
    EXPECT_TRUE(game.isShown(at(kGrid, "pnlSwallow")));
    game.tap(at(kBox, "btnGet"));
    takeRewards(game);
    game.waitFor(kPass, 5);
    game.expectText(at(kPass, "lblAppraise"), "获得2个箱子，通关评价:");
}

TEST(PenglaiGridJourney, ALostFightKeepsTheGridAndTheDefeatShowsWhatTheEnemyKept) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        standin::setPenglaiGrid(player, {{BRONZE, BRONZE}, {BRONZE}, {}, {}});
        // Strong enough to beat the veteran, so the failure layout is the expected result.
        standin::setPenglaiGridStrength(player, 60);
    });
    openGrid(game);
    fightFrom(game, 1, 1, "pop_fuben_failure/unit_penglaixianyu_fail");
    EXPECT_TRUE(game.isShown("pop_fuben_failure/unit_penglaixianyu_fail/pnlCell")) << "the enemy's disciples";
    tapUntilGone(game, "pop_fuben_failure");
    game.waitForGone(at(kGrid, "pnlSwallow"), 5);
    EXPECT_TRUE(game.isShown(cell(1, 1)));
    game.expectText(at(kGrid, "lblScore"), "0");
    // The lost fight still costs a try, 10 down to 9, though it scores nothing and the enemy keeps
    // its cell.
    game.expectText(at(kGrid, "lblChallengeNumber"), "9");
}

TEST(PenglaiGridJourney, WithoutTriesTheFightIsBoughtFirstAndARefreshLaysOutANewGrid) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        standin::setPenglaiGrid(player, {{BRONZE}, {BRONZE}, {}, {}});
        // Spends every fight that is left, so the grid opens at 0 and the button for buying more
        // is shown.
        standin::useTries(player, kFights, standin::triesLeft(player, kFights));
    });
    openGrid(game);
    game.expectText(at(kGrid, "lblChallengeNumber"), "0");
    EXPECT_TRUE(game.isShown(at(kGrid, "btnAddChallenge")));
    game.tap(cell(1, 1));
    game.waitFor(kEnemy);
    game.tap(at(kEnemy, "btnChallenge"));
    game.waitFor("pop_challenge_buy");
    EXPECT_TRUE(game.isShown(kEnemy)) << "the enemy stays for after the purchase";
    EXPECT_EQ(game.server().count(M_BaiGuDong::challenge), 0u);
    game.tap("pop_challenge_buy/btnSure");
    game.waitForGone("pop_challenge_buy", 5);
    // The purchase adds one try and starts no fight by itself: the enemy popup is still open and
    // is closed by hand below.
    game.expectText(at(kGrid, "lblChallengeNumber"), "1");
    EXPECT_FALSE(game.isShown(at(kGrid, "btnAddChallenge")));
    game.tap(at(kEnemy, "btnClose"));
    game.waitForGone(kEnemy);

    game.tap(at(kGrid, "btnRefresh"));
    game.awaitReplies();
    game.expectText(at(kGrid, "lblRefresh"), "2/3");
    EXPECT_TRUE(game.isShown(cell(3, 1))) << "the new grid fills every column";
    // Index 2 is the third column, counted from zero, which was seated empty. It stays empty in
    // the model although cell(3, 1) is now drawn, so after a refresh the model's placeInfo does
    // not tell what the player sees.
    EXPECT_EQ(model<PenglaixianyuModel>().getData_baigudong().placeInfo->at(2).dataList.size(), 0u)
        << "a refresh reaches only the screen";
    // Uses up the remaining refreshes on the server; the client must have heard of it before the
    // next tap, hence the wait for replies.
    game.serve([&] { standin::useTries(player, kRefreshes, standin::triesLeft(player, kRefreshes)); });
    game.awaitReplies();
    game.tap(at(kGrid, "btnRefresh"));
    game.expectToast("次数不足");
    // The refused refresh leaves the grid of the previous one on screen.
    EXPECT_TRUE(game.isShown(cell(3, 1)));
}

TEST(PenglaiGridJourney, ARobotsCellAndLineupShowTheDisciplesOfItsRobotRows) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        standin::setPenglaiGrid(player, {{BRONZE}, {}, {}, {}});
        // Puts robot row 920003 behind cell(1, 1). The client has to look up that row's disciples,
        // because the row number itself is no disciple's id.
        standin::setPenglaiGridRobot(player, 1, 1, 920003);
    });
    openGrid(game);
    const auto* head = dynamic_cast<const ItemCell*>(game.find(cell(1, 1) + "/itemNode"));
    // Stops the test here if the node is absent or of another class, since the lines below read
    // through the pointer.
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->data().goodsId, GoodsId(330002)) << "the robot row's disciple";
    EXPECT_EQ(head->data().quality, 5);
    game.tap(cell(1, 1));
    game.waitFor(kEnemy);
    game.expectText(at(kEnemy, "lblName"), "白骨将军");
    for (int slot = 1; slot <= 4; ++slot) {
        const auto* member = dynamic_cast<const ItemCell*>(game.find(at(kEnemy, fmt::format("nodeItem{}", slot))));
        ASSERT_NE(member, nullptr) << slot;
        // Splits the two kinds of id: disciple 330002 lies below 900000, robot row 920003 above
        // it.
        EXPECT_LT(member->data().goodsId.value(), 900000) << "a disciple, not a robot row: " << slot;
    }
}

TEST(PenglaiGridJourney, TheHubBadgesTheGridWhileFreeFightsRemain) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.tap("sys_main/btnPengLai");
    game.waitFor("sys_penglaixianyu");
    game.awaitReplies();
    EXPECT_TRUE(game.isShown("sys_penglaixianyu/btnJiGuanDongs/redDot"));
    // Takes the last free fights away while the hub is open, so the badge has to go out without
    // the window being opened again.
    game.serve([&] { standin::useTries(player, kFights, standin::triesLeft(player, kFights)); });
    game.awaitReplies();
    game.wait(0.2);
    EXPECT_FALSE(game.isShown("sys_penglaixianyu/btnJiGuanDongs/redDot"));
}

// Four replies in turn on one grid: no lineup, a refusal, a late answer and an altered one. Their
// order matters, since the request count and the scores carry over from step to step.
TEST(PenglaiGridJourney, HostileRepliesAndAStalledFightLeaveTheGridPlayable) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        standin::setPenglaiGrid(player, {{BRONZE, BRONZE}, {BRONZE}, {}, {}});
        standin::setPenglaiGridStrength(player, 0.05);
    });
    openGrid(game);

    // An enemy without a lineup says so and opens nothing.
    game.serve([] {
        standin::on(M_BaiGuDong::getRoleInfo, [](standin::Player&, const M_BaiGuDong::Position&) {
            // Only the nickname is filled in, so the client finds no disciples to show and must
            // give up before opening the popup.
            return M_BaiGuDong::RoleInfo{.nickname = "<b>无名</b>"};
        });
    });
    game.tap(cell(1, 1));
    game.expectToast("无阵容信息,未知错误.");
    EXPECT_FALSE(game.isShown(kEnemy));
    // Puts the regular answer back, as the fights below need the enemy popup to open.
    game.serve([] { standin::on(M_BaiGuDong::getRoleInfo, standin::penglaiGridCell); });

    // A refused fight frees the guard; a fight that starts no battle does too.
    game.wait(1.1);
    game.server().refuse(M_BaiGuDong::challenge, SystemError::unknown);
    game.tap(cell(1, 1));
    game.waitFor(kEnemy);
    game.tap(at(kEnemy, "btnChallenge"));
    game.expectToast("未知错误");
    // Were the battle guard still held after the refusal, the player could not start the next
    // fight.
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter());

    // A stalled fight: the popup goes at once, and taps meanwhile send no second fight.
    game.wait(1.1);
    game.server().delay(M_BaiGuDong::challenge, 3);
    game.tap(cell(1, 1));
    game.waitFor(kEnemy);
    game.tap(at(kEnemy, "btnChallenge"));
    game.waitForGone(kEnemy);
    // Aims at a place on the screen rather than at a button, so the three taps are made while the
    // fight's answer is still outstanding.
    game.tapAt(game.find(at(kGrid, "lblRefresh"))->getWorldBox().center(), 3);
    game.waitFor("sys_battle", 10);
    EXPECT_EQ(game.server().count(M_BaiGuDong::challenge), 2u) << "the refused one and the stalled one";
    skipBattle(game);
    game.waitFor("pop_fuben_win", 10);
    tapUntilGone(game, "pop_fuben_win");
    game.waitForGone(at(kGrid, "pnlSwallow"), 5);
    // The refused fight scored nothing; this is the 10 for the one bronze enemy beaten so far. The
    // bronze above it has dropped to cell(1, 1) and is fought next.
    game.expectText(at(kGrid, "lblScore"), "10");

    // A reply that names cells the grid has not, and bouts out of order, still plays to its end.
    game.serve([] {
        standin::on(M_BaiGuDong::challenge, [](standin::Player& player, const M_BaiGuDong::Fight& fight) {
            // Starts from the regular result, so the server's own state stays right and only the
            // reply is altered. A bout numbered 9 goes in front of the real ones, and a chest is
            // reported for column 3, which is empty.
            M_BaiGuDong::Challenge reply = standin::penglaiGridFight(player, fight);
            reply.delData.edit().insert(
                reply.delData->begin(),
                M_BaiGuDong::Bout{.bout = 9, .dataInfo = {{.colum = 4, .rowId = 7, .type = 1}}});
            reply.chalRewars.push_back({.colum = 3, .rowId = 1, .type = 5});
            return reply;
        });
    });
    game.wait(1.1);
    fightFrom(game, 1, 1, "pop_fuben_win");
    tapUntilGone(game, "pop_fuben_win");
    game.waitForGone(at(kGrid, "pnlSwallow"), 5);
    EXPECT_FALSE(game.isShown(cell(1, 1)));
    // Two bronze enemies at 10 each. The extra bout and the extra chest add no points and do not
    // keep the panel from going away.
    game.expectText(at(kGrid, "lblScore"), "20");
}

// The server has settled the whole fight before the replay starts, so leaving early loses nothing
// but the show.
TEST(PenglaiGridJourney, ClosingTheGridDuringItsReplayEndsItAndTheNextVisitStartsFromTheServer) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        standin::setPenglaiGrid(player, {{BRONZE, CHEST, BRONZE}, {BRONZE}, {}, {}});
        standin::setPenglaiGridStrength(player, 0.05);
    });
    openGrid(game);
    fightFrom(game, 1, 1, "pop_fuben_win");
    tapUntilGone(game, "pop_fuben_win");
    game.waitFor(at(kGrid, "pnlSwallow"));
    game.tap(at(kGrid, "btnClose"));
    game.waitForGone(kGrid);
    // Long enough for a replay that was still running to bring up the chest's popup.
    game.wait(2);
    EXPECT_FALSE(game.isShown(kBox)) << "nothing of the replay goes on";

    game.waitFor("sys_penglaixianyu");
    game.awaitReplies();
    game.tap("sys_penglaixianyu/btnJiGuanDongs");
    game.waitFor(kGrid);
    // The server's column 1 lost the beaten enemy and then the opened chest, so the bronze from
    // row 3 is now in row 1 and row 2 is empty.
    EXPECT_TRUE(game.isShown(cell(1, 1))) << "the bronze enemy above fell to the bottom";
    EXPECT_FALSE(game.isShown(cell(1, 2)));
    EXPECT_TRUE(game.canTap(cell(1, 1)));
}

using Numbers = std::vector<std::int64_t>;

// Reduces an order to its place numbers, so that the client's order and the server's can be
// compared directly.
Numbers gridsOf(const BattleOrder& order) {
    Numbers grids;
    for (const auto& entry : order) grids.push_back(entry.idx.value());
    return grids;
}

// Drags a row by the difference of the two numbers at 108 units a row: 1 to 3 gives -216, two rows
// down, and 1 to -5 gives 648, six rows up. The first number also picks which node of that name is
// grabbed.
void dragRows(Game& game, std::string_view part, int from, int to) {
    game.drag(fmt::format("pop_baigujiguandong_embattle/{}#{}", part, from), {0, static_cast<float>(from - to) * 108},
              0.6);
    game.awaitReplies();
}

// A drop trades only the rows where it began and ended, however many the finger passed, on the server too; yet the
// leader is no more traded onto the aid's place than moved there.
TEST(PenglaiGridJourney, TheEditorExchangesOnlyTheTwoRowsOfADropAndNeverTheLeaderWithTheAid) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::setPenglaiGrid(player, {{BRONZE, CHEST}, {}, {}, {}}); });
    openGrid(game);
    game.tap(cell(1, 1));
    game.tap(at(kEnemy, "btnEmbattle"));
    game.waitFor("pop_baigujiguandong_embattle");
    // Reads the model anew at each call, so a result kept from before a drag has to be stored, as
    // is done with held below.
    const auto order = [] { return gridsOf(model<LineupModel>().order()); };
    // Must hold before going on, because the orders expected below are worked out from this one.
    ASSERT_EQ(order(), (Numbers{2, 3, 1, 4, 5, 6, 7}));

    dragRows(game, "pnlGood", 1, 3);
    // Rows 1 and 3 trade places and row 2 keeps its 3. Had the row been moved along instead, the
    // order would begin 3, 1, 2.
    EXPECT_EQ(order(), (Numbers{1, 3, 2, 4, 5, 6, 7}));
    EXPECT_EQ(gridsOf(standin::lineupOf(player).embtlOrder), order());
    game.expectText("pop_baigujiguandong_embattle/pnlDisciple#2", "祝炎");

    // With the aid filled, its row is dragged up on the xinfa tab past the leader, now at 1.
    game.tap("pop_baigujiguandong_embattle/pnlAdd");
    game.tap("pop_lineup_add/imgBG@铁罗汉/btnAdd");
    game.waitFor("pop_baigujiguandong_embattle/pnlEmbattle#7/itemNode");
    game.tap("pop_baigujiguandong_embattle/imgBtn2");
    game.wait(2);
    const Numbers held = order();
    // The aid's row is the seventh, and six rows up from it is the first, where the leader stands
    // after the earlier drag.
    dragRows(game, "imgYuan", 1, -5);
    game.expectToast("上仙不可以移动到援助的位置");
    EXPECT_EQ(order(), held);
    // The refused exchange must not have reached the server either, or the two orders would differ
    // from here on.
    EXPECT_EQ(gridsOf(standin::lineupOf(player).embtlOrder), held);
}

}  // namespace
}  // namespace cloudstep
