#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/base/res_type.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/report/battle_report.h"
#include "game/battle/result_model.h"
#include "game/challenges/tictactoe/tictactoe_ctrl.h"
#include "game/challenges/tictactoe/tictactoe_model.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "game/common/countdown/floating_countdown.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/pvp.h"
#include "pb/pvp.h"
#include "platform/json.h"
#include "runtime/server_time.h"
#include "runtime/variable.h"
#include "standin/features/number.h"
#include "standin/features/tictactoe.h"
#include "support/game/bubble_row.h"
#include "support/game/campaign_steps.h"
#include "support/game/rewards.h"
#include "support/game/shapes.h"
#include "support/game/two_clients.h"

namespace cloudstep {
namespace {

// Serves both as the window name to wait for and as the first part of the paths that at() builds.
constexpr std::string_view kBoard = "sys_tictactoe";

// Prefixes a path with the board's window: at("btnMatching") gives "sys_tictactoe/btnMatching".
// Both views become strings before they are joined.
std::string at(std::string_view path) {
    return std::string(kBoard) + "/" + std::string(path);
}

// Cells are numbered 1 to 9, the same numbering the server's cell owner and kLines use, so cell(5)
// is "sys_tictactoe/btnCell_5".
std::string cell(int pos) {
    return at("btnCell_" + std::to_string(pos));
}

// Must be called from the main screen. It returns only after outstanding replies have arrived, so
// callers can read texts such as the tries counter straight away.
void openBoard(Game& game) {
    game.tap("sys_main/btnJingZiQi");
    game.waitFor(kBoard);
    game.awaitReplies();
}

// From the match button through the found popup and the spinner to the first round on the board.
void matchAndEnter(Game& game) {
    game.tap(at("btnMatching"));
    game.waitFor("pop_tic_matching", 8);
    // The countdown enters by itself.
    game.waitFor("pop_tic_random", 12);
    // Waits for the spinner to go as well as to come, so that the caller's next tap does not fall
    // while it is still up.
    game.waitForGone("pop_tic_random", 8);
    game.waitFor(at("pnlCenter"));
}

// Puts a piece on an empty cell on the player's own turn, taking the given row of the picker,
// counted from 1. On return the server has answered, but the answer may be a refusal, so callers
// that care check owner().
void place(Game& game, int pos, int row = 1) {
    game.tap(cell(pos) + "/imgAdd");
    game.waitFor("sys_tic_select");
    game.tap("sys_tic_select/pnlItem#" + std::to_string(row) + "/btnSelect1");
    game.waitForGone("sys_tic_select");
    game.awaitReplies();
}

// Asks the server, not the client's model, so a piece drawn too early or not at all shows up as a
// difference. The result is 0 for an empty cell and the holder's role id otherwise.
std::int64_t owner(Game& game, standin::Player& player, int pos) {
    return game.server().run([&] { return standin::ticCellOwner(player, pos); });
}

// Three rows, three columns and two diagonals. When two lines could be completed, the one listed
// first decides which cell lineFor returns.
constexpr std::array<std::array<int, 3>, 8> kLines{
    {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}}};

// Completes a line of the side if one cell is missing.
std::optional<int> lineFor(Game& game, standin::Player& player, std::int64_t side) {
    for (const auto& line : kLines) {
        int held = 0;
        std::optional<int> empty;
        for (const int pos : line) {
            const std::int64_t who = owner(game, player, pos);
            if (who == side) ++held;
            if (who == 0) empty = pos;
        }
        // With 1 and 2 held and 3 free, held is 2 and empty is 3, so 3 is returned. If the other
        // side stands on 3, empty stays unset and the line is passed over. A line with one piece
        // and two free cells fails on held.
        if (held == 2 && empty) return empty;
    }
    return std::nullopt;
}

TEST(TictactoeJourney, AGameAgainstTheRobotIsPlayedToItsEndWithItsResult) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openBoard(game);
    EXPECT_TRUE(floatingCountdownCovers().anyShown()) << "the homeland's countdowns keep off the board";
    game.expectText(at("pnlSubTimes/txtNum"), "5/5");
    matchAndEnter(game);
    EXPECT_TRUE(game.isShown(at("pnlNow"))) << "the player moves first";
    place(game, 5);
    EXPECT_EQ(owner(game, player, 5), player.roleId());
    game.expectText(at("vwTxt"), "出其不意占领了5号位");
    // The robot answers on its own turn, and the player plays on until the game ends.
    for (int move = 1; move <= 6 && !game.isShown("pop_tic_result"); ++move) {
        SCOPED_TRACE(move);
        // Waits for either sign because the robot's move may end the game, and then the player's
        // turn never comes back. The check after it tells the two apart.
        if (!game.waitUntil([&] { return game.isShown(at("pnlNow")) || game.isShown("pop_tic_result"); }, 15)) break;
        if (game.isShown("pop_tic_result")) break;
        // The robot's role id is not known beforehand, so it is taken from the first cell held by
        // someone other than the player. A 0 means the robot holds nothing yet.
        const std::int64_t robot = [&] {
            for (int pos = 1; pos <= 9; ++pos) {
                const std::int64_t who = owner(game, player, pos);
                if (who != 0 && who != player.roleId()) return who;
            }
            return std::int64_t{0};
        }();
        // Win first, then block, then the lowest free cell. Holding 5 and 1 with 9 free picks 9;
        // failing that, a robot on 1 and 2 is stopped on 3. The block is skipped while robot is 0,
        // since lineFor would then count empty cells as held ones.
        std::optional<int> target = lineFor(game, player, player.roleId());
        if (!target && robot) target = lineFor(game, player, robot);
        for (int pos = 1; !target && pos <= 9; ++pos) {
            if (owner(game, player, pos) == 0) target = pos;
        }
        if (!target) break;
        place(game, *target);
    }
    // The limit is long because the test makes no more moves from here: if the loop stopped
    // without a result, the server has to bring the game to its end.
    game.waitFor("pop_tic_result", 400);
    game.expectText("pop_tic_result/vwReward1", "铁券");
    EXPECT_FALSE(game.server().run([&] { return standin::inTicGame(player); }));
    game.tap("pop_tic_result/btnCancel");
    game.waitForGone("pop_tic_result");
    game.waitFor(at("btnMatching"));
    // The finished game has used one of the five tries seen at the start.
    game.expectText(at("pnlSubTimes/txtNum"), "4/5");
}

TEST(TictactoeJourney, ALineOfThreeEndsTheGameWithAWin) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // Set before matching so that it holds for the whole game. With the robot idle, cells 1, 2 and
    // 3 stay free and the win is certain; the short turns keep the waits for its idle turns brief.
    game.serve([&] {
        standin::setTicRobotMoves(player, false);
        standin::setTicTurnSeconds(player, 3);
    });
    openBoard(game);
    matchAndEnter(game);
    for (const int pos : {1, 2, 3}) {
        SCOPED_TRACE(pos);
        // After each piece the opponent's turn has to run out before the player may move again, so
        // the limit must exceed the three-second turn set above.
        game.waitFor(at("pnlNow"), 10);
        place(game, pos);
    }
    game.waitFor("pop_tic_result", 10);
    // Behind the result the finished game is nobody's turn, and its clocks stand still.
    EXPECT_FALSE(game.isShown(at("pnlNow")));
    EXPECT_FALSE(game.isShown(at("txtWait")));
    EXPECT_FALSE(game.isShown(at("pnlReady")));
    // The pause is longer than two seconds, so a clock still counting whole seconds would show
    // another text by the end of it.
    const std::string left = game.textOf(at("txtTimeCount"));
    game.wait(2.2);
    game.expectText(at("txtTimeCount"), left);
    // A single win cannot make five: the total includes the wins this account started with.
    EXPECT_EQ(game.server().run([&] { return standin::ticWinsOf(player); }), 5);
    game.expectText("pop_tic_result/vwReward1", "铁券");
    // Playing again clears the board first, then matches.
    game.tap("pop_tic_result/btnSure");
    game.waitForGone("pop_tic_result");
    game.awaitReplies();
    // One request came from matchAndEnter and the second from the play-again button.
    EXPECT_EQ(game.server().count(M_Pvp::jzqMatch), 2u);
    EXPECT_TRUE(game.isShown(at("btnCancel")));
    EXPECT_FALSE(game.isShown(at("btnMatching")));
    EXPECT_FALSE(game.isShown(at("pnlCenter")));
    game.expectText(at("txtMatching"), "匹配中...(5s)");
}

// The robot, after the player's first piece on 5, takes the first empty cell.
void untilRobotHolds(Game& game, standin::Player& player, int pos) {
    // A fatal assertion leaves only the function it stands in, which therefore has to return void;
    // the calling test goes on.
    ASSERT_TRUE(game.waitUntil([&] { return owner(game, player, pos) != 0; }, 10));
    // The robot's piece can be on the server before the turn is back with the player, and the next
    // placing or attack needs that turn.
    game.waitFor(at("pnlNow"), 10);
}

// A game against the robot in which the player took the middle and the robot answered on the first cell.
void robotTakesTheFirstCell(Game& game, standin::Player& player) {
    // Leaves the player on 5, the robot's hidden card on 1 and the turn with the player, which is
    // the position attack(game, 1) needs.
    matchAndEnter(game);
    place(game, 5);
    untilRobotHolds(game, player, 1);
}

// Attacks a cell where the opponent's card lies hidden, on the player's turn. The taps count
// applies only to the final choice, so a test can double-tap the step that sends the request. On
// return the reply is in, but its playback may still be running.
void attack(Game& game, int pos, int taps = 1) {
    game.tap(cell(pos) + "/imgHideCard");
    game.waitFor("pop_tic_tip");
    game.tap("pop_tic_tip/btnSure");
    game.waitFor("sys_tic_select");
    // Placing and attacking share this picker; the title shows that it was opened for an attack,
    // whose button is btnSelect2 and not btnSelect1.
    game.expectText("sys_tic_select/txtTitle", "出战选择");
    game.tap("sys_tic_select/pnlItem#1/btnSelect2", taps);
    game.waitForGone("sys_tic_select");
    game.awaitReplies();
}

// A full row of bubbles rests in the band of its own across the foot of the board's room, clear of the heads, the board
// and what stands beside it, before a match, on our turn, on the opponent's and while an attack plays, on every shape.
TEST(TictactoeJourney, AFullRowOfBubblesLiesOverNoHeadNorTheBoard) {
    // The whole journey runs again for each shape, from entering the game to the attack.
    forEachShape([](Game& game) {
        standin::Player& player = game.enter("veteran");
        raiseFullBubbleRow();
        openBoard(game);
        game.wait(1);
        EXPECT_THAT(bubbleRowFaults(), testing::IsEmpty()) << "before a match";
        matchAndEnter(game);
        game.wait(1);
        EXPECT_THAT(bubbleRowFaults(), testing::IsEmpty()) << "on our turn";
        place(game, 5);
        // Has to be checked before untilRobotHolds, which waits until the opponent's turn is over.
        game.waitFor(at("pnlReady"), 5);
        EXPECT_THAT(bubbleRowFaults(), testing::IsEmpty()) << "on the opponent's turn";
        untilRobotHolds(game, player, 1);
        attack(game, 1);
        game.waitFor(cell(1) + "/own/pnlAnim", 5);
        EXPECT_THAT(bubbleRowFaults(), testing::IsEmpty()) << "while an attack plays";
    });
}

TEST(TictactoeJourney, AnAttackOnAHiddenCardPlaysQuicklyWritesItsLineAndReplaysAsAFullBattle) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openBoard(game);
    robotTakesTheFirstCell(game, player);
    // On the opponent's turn an empty cell shows nothing and refuses.
    game.server().delay(M_Pvp::battle, 1);
    // The delayed reply leaves time for the second tap to land while the first request is still
    // unanswered, which is the case the count below is about.
    attack(game, 1, 2);
    EXPECT_EQ(game.server().count(M_Pvp::battle), 1u) << "a double tap on a slow server attacks once";
    // The quick animation stands on the cell, and its banner closes it.
    game.waitFor(cell(1) + "/own/pnlAnim", 3);
    // Taps on the board while it plays reach no cell.
    game.tap(at("pnlTouchEnabled"), 2);
    EXPECT_FALSE(game.isShown("sys_tic_select"));
    EXPECT_FALSE(game.isShown("pop_tic_tip"));
    game.waitFor(at("pnlTips"), 5);
    game.tap(at("pnlCenter"));
    game.waitForGone(cell(1) + "/own/pnlAnim", 5);
    game.expectText(at("vwTxt"), "成功夺取了1号阵位");
    EXPECT_EQ(owner(game, player, 1), player.roleId());
    // The line's picture replays the battle in full, with the board duel's result part.
    game.tap(at("vwTxt/link_1"));
    game.waitFor("sys_battle", 10);
    skipBattle(game);
    game.waitFor("pop_fuben_win/unit_tic_result", 10);
    EXPECT_FALSE(game.textOf("pop_fuben_win/unit_tic_result/vwDesc1/txtName").empty());
    tapUntilGone(game, "pop_fuben_win");
    game.waitFor(at("pnlCenter"), 10);
    EXPECT_EQ(owner(game, player, 1), player.roleId()) << "the replay changed nothing";
    game.expectText(at("vwTxt"), "成功夺取了1号阵位");
}

// The robot's leader stands on the board as the disciple of its robot id, among the robot's cards and on the cell it
// took, and the battle for that cell fights that disciple.
TEST(TictactoeJourney, TheRobotsCardOnTheBoardIsTheDiscipleItsBattleFights) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openBoard(game);
    robotTakesTheFirstCell(game, player);
    attack(game, 1);
    const TictactoeModel& board = model<TictactoeModel>();
    // The newest battle is read with back() below, which needs a list that is not empty, so the
    // test stops here otherwise.
    ASSERT_FALSE(board.getBattleReport().empty());
    const TicBattle& battle = *board.getBattleReport().back();
    // The reply carries the battle as JSON text, so it is decoded here to reach the fighters
    // themselves instead of what the board drew.
    const BattleReport report = decodeReport(Json::parse(*battle.reply.report->report));
    ASSERT_FALSE(report.defender.empty());
    std::vector<int> fought;
    // A member without an id counts as 0, which then fails the comparison instead of throwing.
    for (const BattleMember& member : report.defender.front().members) fought.push_back(member.confId.value_or(0));
    // Comparing whole lists also checks the number: the defending side's first entry must hold
    // exactly one disciple, the one the cell shows.
    EXPECT_EQ(fought, std::vector<int>{static_cast<int>(battle.confId.value())})
        << "the cell shows " << battle.confId.value();
    std::vector<int> cards;
    for (const M_Pvp::OtherPiece& piece : board.getEheadStateList()) {
        // The cards carry the robot's ids, so each is mapped to its disciple's id before it can be
        // compared with the ids in the report.
        cards.push_back(static_cast<int>(TictactoeModel::getDiscipleConfId(*piece.confId).value()));
    }
    EXPECT_TRUE(std::ranges::count(cards, fought.front()) > 0) << fmt::format("the robot's cards {}", cards);
}

TEST(TictactoeJourney, WithQuickModeOffAnAttackIsFoughtInFullAndTheBoardComesBack) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openBoard(game);
    game.tap(at("chkCheck"));
    // Reads with a default of 1, so the check passes only if the tap really stored 0.
    EXPECT_EQ(variables().getUserVar("ticquick").asInt(1), 0);
    robotTakesTheFirstCell(game, player);
    attack(game, 1);
    game.waitFor("sys_battle", 10);
    // A battle in full takes the board's place on screen, while the quick animation plays on the
    // cell itself.
    EXPECT_FALSE(game.isShown(kBoard));
    skipBattle(game);
    game.waitFor("pop_fuben_win/unit_tic_result", 10);
    tapUntilGone(game, "pop_fuben_win");
    game.waitFor(at("pnlCenter"), 10);
    EXPECT_TRUE(game.isShown(cell(1) + "/own"));
}

TEST(TictactoeJourney, LeavingMidGameAsksAndSurrenders) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openBoard(game);
    matchAndEnter(game);
    place(game, 5);
    game.tap(at("btnClose"));
    game.waitFor("pop_two_btn");
    game.expectText("pop_two_btn", "正在对战中，离开即投降，是否离开？");
    // Declining must leave the game running on both sides; only the second round, with the
    // confirming button, gives it up.
    game.tap("pop_two_btn/@取消");
    EXPECT_TRUE(game.isShown(kBoard));
    EXPECT_TRUE(game.server().run([&] { return standin::inTicGame(player); }));
    game.tap(at("btnClose"));
    game.tap("pop_two_btn/@确定");
    game.waitForGone(kBoard);
    game.awaitReplies();
    EXPECT_FALSE(game.server().run([&] { return standin::inTicGame(player); }));
    EXPECT_FALSE(model<TictactoeModel>().inGame());
    // A push for the game that has ended changes nothing.
    game.serve([&] {
        player.push(M_Pvp::onOccupyChessBrd, {.pos = 3, .occupant = 42, .hp = 10, .confId = GoodsId(330001)});
        player.push(M_Pvp::onOver, {.flag = 1});
    });
    game.wait(1);
    EXPECT_FALSE(model<TictactoeModel>().inGame());
    // Had the push been taken, cell 3 would now have an entry here.
    EXPECT_TRUE(model<TictactoeModel>().getLatticeLineupInfo().empty());
    EXPECT_FALSE(game.isShown(kBoard)) << "an end of nothing opens nothing";
}

TEST(TictactoeJourney, LeavingWhileMatchingCancelsTheMatch) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openBoard(game);
    game.tap(at("btnMatching"), 2);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Pvp::jzqMatch), 1u) << "a double tap matches once";
    game.expectText(at("txtMatching"), "匹配中...(5s)");
    game.tap(at("btnClose"));
    game.expectText("pop_two_btn", "正在匹配中，是否离开？");
    game.tap("pop_two_btn/@确定");
    game.waitForGone(kBoard);
    // The cancel must have reached the server before its requests are counted.
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Pvp::jzqCannelMatch), 1u);
    game.wait(4);
    EXPECT_FALSE(game.isShown("pop_tic_matching")) << "no robot comes for a cancelled match";
    EXPECT_FALSE(game.server().run([&] { return standin::inTicGame(player); }));
}

TEST(TictactoeJourney, ACellTheRulesRefuseShowsItsErrorAndTheBoardRedraws) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openBoard(game);
    matchAndEnter(game);
    // The server has the cell taken, as by a move the client has not heard of.
    game.server().refuse(M_Pvp::occupy, PvpError::isOccupy);
    // The refusal applies to one request only: the second placing further down goes through with
    // nothing reset.
    place(game, 5);
    game.expectToast("该位置已被占领");
    EXPECT_EQ(owner(game, player, 5), 0);
    EXPECT_TRUE(game.isShown(cell(5) + "/imgAdd")) << "the cell stays empty";
    EXPECT_TRUE(game.isShown("sys_tictactoe/pnlHead_1/txtState"));
    // The disciple of the refused move is on standby again, so it was not used up and can be
    // picked for the next try.
    game.expectText(at("pnlHead_1"), "待机中");
    // The same cell taken again by the real rules is now the player's.
    place(game, 5);
    EXPECT_EQ(owner(game, player, 5), player.roleId());
}

TEST(TictactoeJourney, AStalledServerHoldsTheMoveAndATapMeanwhileSendsNothingTwice) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openBoard(game);
    matchAndEnter(game);
    game.server().delay(M_Pvp::occupy, 3);
    game.tap(cell(5) + "/imgAdd");
    game.tap("sys_tic_select/pnlItem#1/btnSelect1", 2);
    // The picker closes on the choice itself and does not wait for the delayed reply.
    game.waitForGone("sys_tic_select");
    // One second lies well inside the delay of three, so the cell is looked at while the move is
    // still unanswered.
    game.wait(1);
    EXPECT_FALSE(game.isShown(cell(5) + "/own")) << "nothing is placed before the server agrees";
    game.awaitReplies();
    game.waitFor(cell(5) + "/own", 5);
    EXPECT_EQ(game.server().count(M_Pvp::occupy), 1u);
    EXPECT_EQ(owner(game, player, 5), player.roleId());
}

TEST(TictactoeJourney, TwoClientsPlayAGameToItsEnd) {
    TwoClients game;
    standin::Player& player = game.enter("veteran");
    game.startPeer("veteran2");
    standin::Player& peer = game.server().player("veteran2");
    // The peer matches first, so it waits and moves first.
    game.onPeer([] { ctrl<TictactoeCtrl>().jzqMatch(); });
    game.awaitReplies();
    openBoard(game);
    game.tap(at("btnMatching"));
    game.waitFor("pop_tic_matching", 8);
    // The peer enters by a direct call. The first client taps nothing, so it enters through its
    // popup's countdown.
    game.onPeer([] { ctrl<TictactoeCtrl>().jzqEnter(); });
    game.waitFor("pop_tic_random", 12);
    game.waitForGone("pop_tic_random", 8);
    ASSERT_TRUE(game.onPeer([] { return model<TictactoeModel>().inGame(); }));
    EXPECT_TRUE(game.isShown(at("pnlReady"))) << "the peer moves first";
    // Places the peer's first free disciple on the cell and waits until the turn has passed to the
    // first client. If no disciple were free, nothing would be sent and the wait for the turn
    // would fail.
    const auto peerMove = [&](int pos) {
        game.onPeer([pos] {
            const auto& own = model<TictactoeModel>().getMyLineupInfo();
            for (const auto& [itemId, state] : own) {
                // Disciples already on the board are skipped, so the three calls below use three
                // different ones.
                if (state.status != TictactoeConst::LineupType::Standby) continue;
                // The item id and the lineup index come from the same entry, so both arguments
                // speak of the same disciple.
                ctrl<TictactoeCtrl>().reqOccupy({.pos = pos, .lineupIndex = state.lineupIndex},
                                                {.index = pos, .discItemId = itemId});
                return;
            }
        });
        game.awaitReplies();
        game.waitFor(at("pnlNow"), 10);
    };
    // The peer takes 7, 8 and 4, the player 1, 2 and 3. The peer's pairs need 9 or 1 to make a
    // line; 9 is never played and 1 is the player's, so the third piece of the player decides the
    // game.
    peerMove(7);
    game.expectText(at("vwTxt"), "出其不意占领了7号位");
    place(game, 1);
    peerMove(8);
    place(game, 2);
    peerMove(4);
    place(game, 3);
    game.waitFor("pop_tic_result", 10);
    EXPECT_FALSE(game.server().run([&] { return standin::inTicGame(peer); }));
    EXPECT_EQ(game.server().run([&] { return standin::ticWinsOf(player); }), 5);
    // Inside onPeer, model<>() is the peer's data; outside it, the first client's. The end record
    // is tested for presence before won() is read.
    EXPECT_TRUE(game.onPeer([] {
        const auto& over = model<TictactoeModel>().getOverData();
        return over && !over->won() && !model<TictactoeModel>().inGame();
    }));
}

TEST(TictactoeJourney, TheAchievementsPayLastWeeksAwardScaledAndTheCareerGoalsOneAfterAnother) {
    Game game;
    game.enter("veteran");
    openBoard(game);
    const RedDotModel& dots = redDots();
    const int badge = dots.idOf("sys_tictactoe", "btnQi");
    // The badge stays lit as long as anything can be claimed, so it is read here, after the first
    // career claim and again after the last one.
    EXPECT_TRUE(dots.isLit(badge)) << "last week's award waits";
    game.tap(at("btnQi"));
    game.waitFor("sys_tic_attainment/pnl1");
    game.awaitReplies();
    const std::string weekly = "sys_tic_attainment/pnl1/pnlTiao1/";
    game.expectText(weekly + "txtLian", "五连胜");
    game.expectText(weekly + "txtStage", "胜利:6/5");
    game.expectText("sys_tic_attainment/pnl2/pnlAttainment1/txtIndex", "1.2");
    // Read before the claim, so the later check measures the gain of 96 whatever the account
    // started with.
    const Amount writs = model<RoleModel>().getResNum(ResType::TIEJUAN);
    // Base 80 at a coefficient of 1.2.
    game.tap(weekly + "btnGet", 2);
    game.waitFor("pop_tips_goods_list");
    game.expectText("pop_tips_goods_list", "96");
    dismissRewards(game, "pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_Pvp::reqAchiveReward), 1u) << "a double tap claims once";
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::TIEJUAN), writs + 96);
    // The award is gone: the row shows this week's tier with its list of rewards.
    game.waitFor(weekly + "btnReward");
    // The row has moved from last week's finished tier, 6 of 5, to the current one, with two wins
    // of three.
    game.expectText(weekly + "txtStage", "胜利:2/3");
    game.tap(weekly + "btnReward");
    game.waitFor("pop_tic_reward_detailed");
    game.expectText("pop_tic_reward_detailed/txtRewardType", "连 胜");
    EXPECT_EQ(game.findAll("pop_tic_reward_detailed/imgNew").size(), 1u);
    game.tap("pop_tic_reward_detailed/btnSure");
    game.waitForGone("pop_tic_reward_detailed");

    const std::string career = "sys_tic_attainment/pnl3/pnlTiao1/";
    game.expectText(career + "txtLian", "棋局常客");
    game.tap(career + "btnGet");
    dismissRewards(game, "pop_tips_goods_list");
    game.expectText(career + "txtLian", "棋坛宿将");
    // The first row now shows its next goal, at 12 of 50 and not yet claimable, so the goal in the
    // second row is all that keeps the badge lit.
    game.waitFor(career + "img_nDone");
    game.expectText(career + "txtStage", "12/50");
    EXPECT_TRUE(dots.isLit(badge)) << "a finished goal of the other line waits";
    game.tap("sys_tic_attainment/pnl3/pnlTiao2/btnGet");
    dismissRewards(game, "pop_tips_goods_list");
    game.awaitReplies();
    EXPECT_FALSE(dots.isLit(badge));
}

TEST(TictactoeJourney, TheShopSellsByItsLimitsAndTheTokenIsBoughtAndUsed) {
    Game game;
    game.enter("veteran");
    openBoard(game);
    game.tap(at("btnShop"));
    game.waitFor("sys_tic_shop/pnl_model");
    game.awaitReplies();
    EXPECT_FALSE(game.shows("sys_tic_shop/listView", "闻人朔魂魄")) << "a row above the role's level is not listed";
    const Amount writs = model<RoleModel>().getResNum(ResType::TIEJUAN);
    // One left today: bought at once.
    game.tap("sys_tic_shop/pnl_model@井字令/btnBuy");
    dismissRewards(game, "pop_tips_goods");
    // The purchase takes 60 writs, and it was the last one allowed today, so the row changes to
    // its done mark.
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::TIEJUAN), writs - 60);
    game.waitFor("sys_tic_shop/pnl_model@井字令/img_done");
    // No limit: the quantity popup, bounded by the writs alone.
    game.tap("sys_tic_shop/pnl_model@洗髓丹/btnBuy");
    game.waitFor("pop_argue_goods_buy");
    game.tap("pop_argue_goods_buy/btnCance");
    game.waitForGone("pop_argue_goods_buy");
    game.tap("sys_tic_shop/btn_page2");
    game.waitFor("sys_tic_shop/pnlItem1");
    game.expectText("sys_tic_shop/pnlTask", "参与井字对决1次");
    game.tap("sys_tic_shop/btnClose");
    game.waitForGone("sys_tic_shop");

    game.tap(at("btnAdd"));
    game.waitFor("pop_tic_buy");
    game.awaitReplies();
    game.expectText("pop_tic_buy/txtTitle", "挑战次数不足，是否使用井字令？");
    // The price rises with each token bought: 20 for this one, 40 shown after it.
    game.expectText("pop_tic_buy/txtMoney", "20");
    const Amount tokens = model<BagModel>().getGoodsCountById(kTicTokenGoodsId);
    game.tap("pop_tic_buy/btnBuy");
    game.awaitReplies();
    // Polls because the bag's new count need not come together with the reply to the purchase.
    game.waitUntil([&] { return model<BagModel>().getGoodsCountById(kTicTokenGoodsId) == tokens + 1; });
    game.expectText("pop_tic_buy/txtMoney", "40");
    game.expectText("pop_tic_buy/txtHave", std::to_string(tokens + 1) + "个");
    game.tap("pop_tic_buy/btnUse");
    game.waitFor("pop_bag_item_use");
}

TEST(TictactoeJourney, WithoutFreeTriesTheMatchButtonOffersTheToken) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // Used up before the board opens, so the board already loads with 0/5 and the match button has
    // only the token to offer.
    game.serve([&] { standin::useTries(player, NumberType::NUM_TIC, 5); });
    openBoard(game);
    game.expectText(at("pnlSubTimes/txtNum"), "0/5");
    game.tap(at("btnMatching"));
    game.waitFor("pop_tic_buy");
    EXPECT_EQ(game.server().count(M_Pvp::jzqMatch), 0u);
}

TEST(TictactoeJourney, AGameThatEndsDuringItsBattleShowsItsResultAfterThePlayback) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openBoard(game);
    // Turns quick mode off, so that the battle plays in its own window and leaves time for the
    // game to end meanwhile.
    game.tap(at("chkCheck"));
    robotTakesTheFirstCell(game, player);
    attack(game, 1);
    game.waitFor("sys_battle", 10);
    // The server ends the game while the battle plays: the record the result windows read is marked.
    game.serve([&] { player.push(M_Pvp::onOver, {.flag = 1}); });
    game.wait(0.5);
    EXPECT_FALSE(model<TictactoeModel>().inGame());
    const auto* held = model<ResultModel>().getSaveData().as<std::shared_ptr<const TicBattle>>();
    // The first test covers a slot that holds no such record, the second an empty pointer inside
    // it.
    ASSERT_TRUE(held && *held);
    EXPECT_TRUE((*held)->ticResult);
    EXPECT_EQ(held->get(), model<TictactoeModel>().getBattleReport().empty() ? held->get() : nullptr)
        << "the game's list is cleared; the slot keeps the one record";
    skipBattle(game);
    game.waitFor("pop_fuben_win/unit_tic_result", 10);
    tapUntilGone(game, "pop_fuben_win");
    // The battle's own result comes first, and the game's result follows only when that one is
    // closed.
    game.waitFor("pop_tic_result", 10);
    EXPECT_TRUE(game.isShown(kBoard));
    game.tap("pop_tic_result/btnCancel");
    game.waitFor(at("btnMatching"));
}

TEST(TictactoeJourney, ARoundThatBeginsWhileThePickerIsOpenClosesItAndTheOpponentsTurnAllowsNothing) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // An idle robot leaves the opponent's turn running to its end, which gives time for the checks
    // made during it.
    game.serve([&] { standin::setTicRobotMoves(player, false); });
    openBoard(game);
    matchAndEnter(game);
    game.tap(cell(5) + "/imgAdd");
    game.waitFor("sys_tic_select");
    // The turn's time runs out with the picker open.
    game.waitForGone("sys_tic_select", 35);
    game.expectToast("站位时间到,现在敌方布局中");
    EXPECT_EQ(game.server().count(M_Pvp::occupy), 0u);
    // On the opponent's turn an empty cell allows nothing.
    game.waitFor(at("pnlReady"), 3);
    game.expectText(at("txtDiTime"), "s)");
    // Taps the cell itself, since the add mark is not shown on the opponent's turn.
    game.tap(cell(9));
    game.expectToast("上仙不可对该位置进行操作");
    EXPECT_FALSE(game.isShown("sys_tic_select"));
}

// A pick in the last moments of the player's turn, and just after: the server takes it and it stands on its cell, or
// it is refused and a toast says why, or the round's end closed the picker with its toast. None goes without a word.
TEST(TictactoeJourney, APickAtTheTurnsLastMomentIsPlacedOrAnswered) {
    // Seconds before the end of the round: 0.2 taps just before it, and -0.2 taps 0.2 seconds
    // after it.
    for (const double early : {0.2, 0.05, 0.0, -0.05, -0.2}) {
        SCOPED_TRACE(early);
        Game game;
        standin::Player& player = game.enter("veteran");
        game.serve([&] { standin::setTicRobotMoves(player, false); });
        openBoard(game);
        matchAndEnter(game);
        game.tap(cell(5) + "/imgAdd");
        game.waitFor("sys_tic_select");
        // The round's end is in seconds and the server clock in milliseconds. Both are handled as
        // doubles, because whole seconds would lose steps as small as 0.05.
        const auto end = static_cast<double>(model<TictactoeModel>().getBeginData()->roundEndTime);
        ASSERT_TRUE(
            game.waitUntil([&] { return static_cast<double>(serverTime().getMilliTime()) / 1000 >= end - early; }, 40));
        // The picker may already have closed with the round, so the button is looked up first and
        // the tap left out if it is gone.
        if (const Node* pick = game.find("sys_tic_select/pnlItem#1/btnSelect1")) game.tapAt(pick->getWorldPosition());
        game.awaitReplies();
        game.wait(0.5);
        // Either outcome may happen so close to the end. The server's answer is taken as the
        // truth, and the screen has to agree with it.
        const bool placed = owner(game, player, 5) == player.roleId();
        EXPECT_EQ(game.isShown(cell(5) + "/own"), placed);
        EXPECT_TRUE(placed || !game.toasts().empty()) << "the pick went without a word";
        EXPECT_FALSE(game.isShown("sys_tic_select"));
    }
}

TEST(TictactoeJourney, TheAttackPromptSilencedForTheDayIsSkippedUntilMidnight) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openBoard(game);
    robotTakesTheFirstCell(game, player);
    game.tap(cell(1) + "/imgHideCard");
    game.waitFor("pop_tic_tip");
    game.tap("pop_tic_tip/btnSelect");
    // Cancelling still keeps the choice ticked before it. It also leaves the robot on cell 1, so
    // the same card can be tapped again.
    game.tap("pop_tic_tip/btnCancel");
    game.waitForGone("pop_tic_tip");
    // What is stored is the moment the silence ends: hour 24 of the server's current day. The
    // default of 0 would not match if nothing had been written.
    EXPECT_EQ(variables().getUserVar("ticTipTime").asInt64(0), serverTime().getDayTime(24));
    game.tap(cell(1) + "/imgHideCard");
    game.waitFor("sys_tic_select");
    EXPECT_FALSE(game.isShown("pop_tic_tip"));
    game.expectText("sys_tic_select/txtTitle", "出战选择");
}

// Reopened, the board shows no found popup for the game that was given up.
void openBoardAgainWithoutThePopup(Game& game) {
    // No question comes up here, as it would during a match or a game; the window just closes.
    game.tap(at("btnClose"));
    game.waitForGone(kBoard);
    openBoard(game);
    game.wait(0.5);
    EXPECT_FALSE(game.isShown("pop_tic_matching"));
}

// The found popup has no close button: a game that cannot be entered closes it and leaves the board matching, with
// no spinner, and what the server sends of that game later changes nothing.
void expectBackToMatching(Game& game) {
    EXPECT_FALSE(game.isShown("pop_tic_random"));
    game.waitFor(at("btnMatching"));
    EXPECT_FALSE(game.isShown(at("pnlCenter")));
    EXPECT_FALSE(game.isShown(at("pnlReport")));
    EXPECT_FALSE(model<TictactoeModel>().inGame());
    // Past the server's own start of that game and its first turn.
    game.wait(35);
    EXPECT_FALSE(game.isShown("pop_tic_matching"));
    EXPECT_FALSE(game.isShown("pop_tic_random"));
    EXPECT_FALSE(game.isShown(at("pnlCenter")));
    EXPECT_FALSE(model<TictactoeModel>().inGame());
    openBoardAgainWithoutThePopup(game);
}

TEST(TictactoeJourney, AnEntryTheServerRefusesClosesTheFoundPopupAndTheBoardMatchesAgain) {
    Game game;
    game.enter("veteran");
    openBoard(game);
    game.server().refuse(M_Pvp::jzqEnter, PvpError::isGameOver);
    game.tap(at("btnMatching"));
    game.waitFor("pop_tic_matching", 8);
    game.tap("pop_tic_matching/btnGo", 2);
    game.waitForGone("pop_tic_matching", 3);
    game.expectToast("对局已结束");
    EXPECT_EQ(game.server().count(M_Pvp::jzqEnter), 1u) << "a double tap enters once";
    expectBackToMatching(game);
}

TEST(TictactoeJourney, AFirstRoundThatNeverComesClosesTheFoundPopupAfterItsCountdown) {
    Game game;
    game.enter("veteran");
    openBoard(game);
    // The entry itself is accepted and only the message that starts the first round is lost, so
    // the popup has nothing to react to.
    game.server().drop(M_Pvp::onBegin);
    game.tap(at("btnMatching"));
    game.waitFor("pop_tic_matching", 8);
    // The countdown enters by itself; the round it waits for does not come.
    game.waitUntil([&] { return game.server().count(M_Pvp::jzqEnter) == 1; }, 8);
    // Together with the limit below, this places the popup's own patience between about 5 and 13
    // seconds after the entry.
    game.wait(5);
    EXPECT_TRUE(game.isShown("pop_tic_matching")) << "the popup waits a while for the round";
    game.waitForGone("pop_tic_matching", 8);
    expectBackToMatching(game);
}

TEST(TictactoeJourney, AnEntryAnsweredOnlyAfterThePopupGaveUpIsNotShown) {
    Game game;
    game.enter("veteran");
    openBoard(game);
    // The delay is longer than the 12 seconds allowed for the popup to close, so the answer
    // arrives after it has given up.
    game.server().delay(M_Pvp::jzqEnter, 14);
    game.tap(at("btnMatching"));
    game.waitFor("pop_tic_matching", 8);
    game.tap("pop_tic_matching/btnGo");
    game.waitForGone("pop_tic_matching", 12);
    // Lets the late answer in before the checks, as they are meant to show that it changes
    // nothing.
    game.awaitReplies();
    expectBackToMatching(game);
}

TEST(TictactoeJourney, TheBoardReopensTheFoundPopupOnlyWithinItsCountdown) {
    Game game;
    game.enter("veteran");
    // Seconds from now to the stored deadline: 30 lies beyond the popup's countdown, -2 is already
    // past and 3 falls within it. The reopening case must stay last, because the popup it leaves
    // up is read after the loop.
    const std::pair<std::int64_t, bool> cases[] = {{30, false}, {-2, false}, {3, true}};
    for (const auto& [ahead, reopens] : cases) {
        SCOPED_TRACE(ahead);
        // Written before the board opens, because opening is when the board decides whether to
        // show the popup.
        variables().setUserVar("ticMatchingWait", serverTime().getTime() + ahead);
        openBoard(game);
        game.wait(0.5);
        EXPECT_EQ(game.isShown("pop_tic_matching"), reopens);
        if (!reopens) {
            game.tap(at("btnClose"));
            game.waitForGone(kBoard);
        }
    }
    // The deadline was 3 seconds ahead and the wait took half a second, so a little over 2 remain
    // and 2 is shown.
    game.expectText("pop_tic_matching/txtTime", "倒计时  2秒");
}

}  // namespace
}  // namespace cloudstep
