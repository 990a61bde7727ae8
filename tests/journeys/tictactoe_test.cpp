#include <array>
#include <optional>

#include <gtest/gtest.h>

#include "game/battle/battle_ctrl.h"
#include "game/challenges/tictactoe/tictactoe_ctrl.h"
#include "game/stores/role/role_model.h"
#include "pb/pvp.h"
#include "runtime/variable.h"
#include "standin/features/tictactoe.h"
#include "support/game/campaign_steps.h"
#include "support/game/rewards.h"
#include "support/game/two_clients.h"

namespace cloudstep {
namespace {

constexpr std::string_view kBoard = "sys_tictactoe";

std::string at(std::string_view path) {
    return std::string(kBoard) + "/" + std::string(path);
}

std::string cell(int pos) {
    return at("btnCell_" + std::to_string(pos));
}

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
    game.waitForGone("pop_tic_random", 8);
    game.waitFor(at("pnlCenter"));
}

void place(Game& game, int pos, int row = 1) {
    game.tap(cell(pos) + "/imgAdd");
    game.waitFor("sys_tic_select");
    game.tap("sys_tic_select/pnlItem#" + std::to_string(row) + "/btnSelect1");
    game.waitForGone("sys_tic_select");
    game.awaitReplies();
}

std::int64_t owner(Game& game, standin::Player& player, int pos) {
    return game.server().run([&] { return standin::ticCellOwner(player, pos); });
}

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
        if (held == 2 && empty) return empty;
    }
    return std::nullopt;
}

TEST(TictactoeJourney, AGameAgainstTheRobotIsPlayedToItsEndWithItsResult) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openBoard(game);
    game.expectText(at("pnlSubTimes/txtNum"), "5/5");
    matchAndEnter(game);
    EXPECT_TRUE(game.isShown(at("pnlNow"))) << "the player moves first";
    place(game, 5);
    EXPECT_EQ(owner(game, player, 5), player.roleId());
    game.expectText(at("vwTxt"), "出其不意占领了5号位");
    // The robot answers on its own turn, and the player plays on until the game ends.
    for (int move = 1; move <= 6 && !game.isShown("pop_tic_result"); ++move) {
        SCOPED_TRACE(move);
        if (!game.waitUntil([&] { return game.isShown(at("pnlNow")) || game.isShown("pop_tic_result"); }, 15)) break;
        if (game.isShown("pop_tic_result")) break;
        const std::int64_t robot = [&] {
            for (int pos = 1; pos <= 9; ++pos) {
                const std::int64_t who = owner(game, player, pos);
                if (who != 0 && who != player.roleId()) return who;
            }
            return std::int64_t{0};
        }();
        std::optional<int> target = lineFor(game, player, player.roleId());
        if (!target && robot) target = lineFor(game, player, robot);
        for (int pos = 1; !target && pos <= 9; ++pos) {
            if (owner(game, player, pos) == 0) target = pos;
        }
        if (!target) break;
        place(game, *target);
    }
    game.waitFor("pop_tic_result", 400);
    game.expectText("pop_tic_result/vwReward1", "铁券");
    EXPECT_FALSE(game.server().run([&] { return standin::inTicGame(player); }));
    game.tap("pop_tic_result/btnCancel");
    game.waitForGone("pop_tic_result");
    game.waitFor(at("btnMatching"));
    game.expectText(at("pnlSubTimes/txtNum"), "4/5");
}

TEST(TictactoeJourney, ALineOfThreeEndsTheGameWithAWin) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        standin::setTicRobotMoves(player, false);
        standin::setTicTurnSeconds(player, 3);
    });
    openBoard(game);
    matchAndEnter(game);
    for (const int pos : {1, 2, 3}) {
        SCOPED_TRACE(pos);
        game.waitFor(at("pnlNow"), 10);
        place(game, pos);
    }
    game.waitFor("pop_tic_result", 10);
    EXPECT_EQ(game.server().run([&] { return standin::ticWinsOf(player); }), 5);
    game.expectText("pop_tic_result/vwReward1", "铁券");
}

}  // namespace
}  // namespace cloudstep
