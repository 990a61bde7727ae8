/*
 * Drives the tic-tac-toe board model through a game and checks what it derives from each change.
 * setJzqInfo loads a game, doChessbrd sets one cell and upLatticeHp changes the hp of the piece on
 * it; the model then answers who holds which line, what the report says and how each piece fares.
 * Cells are numbered 1 to 9 row by row, and the sides are told apart by role id. The last tests
 * cover free helpers for percents, level bars, coefficients and token prices.
 */
#include "game/challenges/tictactoe/tictactoe_model.h"

#include "game/base/shop/shop_config.h"

#include <gtest/gtest.h>

#include "game/stores/role/role_model.h"
#include "platform/services.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

using namespace TictactoeConst;

constexpr std::int64_t kSelf = 7;
constexpr std::int64_t kOther = 9;

class BoardRules : public testing::Test {
protected:
    // The role id has to be known before a game is loaded and has to equal kSelf, as the game
    // records name the player's side by that id alone.
    BoardRules() {
        model<RoleModel>().setDetailInfo({.roleId = RoleId(kSelf)});
        model<RoleModel>().setName("云中客");
    }

    TictactoeModel& board() { return model<TictactoeModel>(); }

    // A game against an opponent of that name, without pieces.
    void load(const std::string& nickname = "对手") {
        // The two pieces differ on purpose: index 1 has no full hp, for the case of a zero
        // divisor, and index 2 has 800 of 800 and is what put() places by default.
        board().setJzqInfo(
            {.roundRole = kSelf,
             .roundEndTime = 100,
             .gameEndTime = 400,
             .playerInfo =
                 std::vector<M_Pvp::Player>{
                     {.roleId = kSelf, .confId = GoodsId(321001), .nickname = "云中客", .quality = 3},
                     {.roleId = kOther, .confId = GoodsId(910001), .nickname = nickname, .quality = 5}},
             .lineup = std::vector<M_Pvp::OwnPiece>{
                 {.itemId = ItemId(11), .index = 1, .hp = 0, .leftHp = 0, .status = 1, .confId = GoodsId(321001)},
                 {.itemId = ItemId(12),
                  .index = 2,
                  .hp = 800,
                  .leftHp = 800,
                  .status = 1,
                  .confId = GoodsId(330001)}}});
    }

    // Sets one cell as a server record would. For the player's own cells the lineup index ties the
    // cell to a loaded piece, so index 2 means item 12 and index 1 means item 11.
    void put(int pos, std::int64_t occupant, std::int64_t lineupIndex = 2) {
        board().doChessbrd(pos, {.pos = pos,
                                 .occupant = occupant,
                                 .hp = 800,
                                 .isAttack = 0,
                                 .confId = GoodsId(330001),
                                 .lineupIndex = lineupIndex});
    }

private:
    Services _services;
};

TEST_F(BoardRules, ARobotOpponentShowsItsDiscipleAndKeepsItsRobotId) {
    load();
    ASSERT_TRUE(board().getEheadInfo());
    // The opponent was loaded with 910001. The model swaps that for the id of a disciple to show
    // and keeps the first number aside, so both must be readable afterwards.
    EXPECT_EQ(board().getEheadInfo()->confId, GoodsId(330001));
    EXPECT_EQ(board().getEheadInfo()->robotConfId, 910001);
    EXPECT_EQ(board().getOccupyTheOffensive(), Camp::own);
}

TEST_F(BoardRules, AGameRecordNamingCellsOffTheBoardLoadsOnlyItsNine) {
    M_Pvp::Game game{
        .roundRole = kOther,
        .playerInfo = std::vector<M_Pvp::Player>{{.roleId = kOther, .confId = GoodsId(321001), .nickname = "对手"}}};
    // Of these positions only 4 lies on the board. The others must be dropped on loading, or later
    // code that counts on cells 1 to 9 would meet them.
    for (const std::int64_t pos : {0, 4, 10, -3}) {
        game.chessbrd.edit()[pos] = {
            .pos = pos, .occupant = kOther, .hp = 5, .confId = GoodsId(330001), .lineupIndex = 1};
    }
    board().setJzqInfo(game);
    EXPECT_EQ(board().getLatticeLineupInfo().size(), 1u);
    EXPECT_EQ(board().getLatticeUiInfo(4), LatticeType::imgHideCard);
    EXPECT_EQ(board().getOccupyTheOffensive(), Camp::enemy);
}

TEST_F(BoardRules, TwoOfALineUnderOneSideAreMarkedAndAMixedLineIsNot) {
    load();
    put(1, kSelf);
    put(3, kSelf);
    std::map<int, std::int64_t> held = board().getPosState();
    // The top row has 1 and 3 with the same holder and 2 empty, which is enough for both cells to
    // be marked.
    EXPECT_EQ(held, (std::map<int, std::int64_t>{{1, kSelf}, {3, kSelf}}));
    put(2, kOther);
    held = board().getPosState();
    EXPECT_TRUE(held.empty()) << "the top row holds both sides";
    // Cells 1, 5 and 9 now belong to the player and fill a diagonal. Cell 2 stays unmarked: its
    // row has 1 and 3 against it, and its column has 5.
    put(5, kSelf);
    put(9, kSelf);
    held = board().getPosState();
    EXPECT_EQ(held.count(1), 1u);
    EXPECT_EQ(held.count(2), 0u) << "its row and its column hold both sides";
    EXPECT_EQ(TictactoeModel::completeLines(held), std::vector<int>{6}) << "the diagonal from the top left";
}

TEST_F(BoardRules, AnOpponentsNameIsShownAsWrittenInTheReportLines) {
    // The name carries markup of its own. Report lines are shown as rich text, so the name must
    // not bring a working image tag into the line.
    load("<img path='res/x.png'/><font color=#FF0000>坏人</font>");
    put(4, kOther);
    ASSERT_EQ(board().getReport().size(), 1u);
    const std::string& line = board().getReport().front();
    EXPECT_EQ(line.find("<img path"), std::string::npos) << line;
    EXPECT_NE(line.find("出其不意占领了4号位"), std::string::npos);
}

TEST_F(BoardRules, TheEleventhLineDropsTheFirstAndARevealWritesNone) {
    load();
    // Nine cells give nine lines, odd ones to the opponent and even ones to the player. Taking
    // cell 1 writes the tenth and taking cell 3 the eleventh, so the oldest goes and the count
    // stays at 10.
    for (int pos = 1; pos <= 9; ++pos) put(pos, pos % 2 ? kOther : kSelf, 2);
    put(1, kSelf);  // A capture.
    put(3, kSelf);
    EXPECT_EQ(board().getReport().size(), 10u);
    EXPECT_NE(board().getReport().back().find("夺取了3号阵位"), std::string::npos);
    // The same occupant comes again with only the attack flag changed. That uncovers the piece and
    // is no capture, so the report must not grow.
    M_Pvp::Lattice revealed = board().getLatticeLineupInfo(3);
    revealed.isAttack = 1;
    board().doChessbrd(3, revealed);
    EXPECT_EQ(board().getReport().size(), 10u);
}

TEST_F(BoardRules, HpPercentsAreWholeAndZeroWithoutAFullHp) {
    const struct {
        Amount left;
        Amount full;
        int percent;
    } cases[] = {{0, 0, 0}, {50, 0, 0}, {1, 3, 33}, {799, 800, 99}, {900, 800, 100}, {-5, 800, 0}};
    for (const auto& [left, full, percent] : cases) EXPECT_EQ(ticHpPercent(left, full), percent) << left << "/" << full;
    // A piece whose disciple has no full hp holds its ground at 0 %, without a division.
    load();
    // Lineup index 1 is the piece loaded with a full hp of 0.
    put(5, kSelf, 1);
    board().upLatticeHp(5, 10);
    EXPECT_NE(board().getReport().back().find("守将剩余血量0"), std::string::npos);
}

TEST_F(BoardRules, AnAttackOfNothingOnThePlayersPieceDefeatsItWithoutALine) {
    load();
    put(5, kSelf);
    // Counted after the piece is placed, so that only the attack is measured.
    const size_t lines = board().getReport().size();
    // Hp 0 marks the piece behind the cell as failed, found through lineup index 2, which is item
    // 12.
    board().upLatticeHp(5, 0);
    EXPECT_EQ(board().getReport().size(), lines);
    EXPECT_EQ(board().getMyDiscipleInfoByIndex(ItemId(12))->status, LineupType::Fail);
}

TEST_F(BoardRules, AClearedGameIsOverAndWaitsForTheOpponent) {
    load();
    put(5, kSelf);
    // The loaded game gave the player the first turn, so the enemy's turn read below is the answer
    // of an empty game and not a leftover.
    board().clearData();
    EXPECT_FALSE(board().inGame());
    // The answer a cleared game gives is its own, and no fault.
    EXPECT_EQ(board().getOccupyTheOffensive(), Camp::enemy);
    EXPECT_TRUE(board().getReport().empty());
    EXPECT_TRUE(board().getLatticeLineupInfo().empty());
}

TEST_F(BoardRules, TheLevelBarIsFullWhereTheNextLevelNeedsNothingAndTheCoefficientScalesDown) {
    // The percent is held at 100 when the experience exceeds the need. Level 4 is the last row and
    // 40 has none; both count as full and must not divide by a need of zero.
    EXPECT_EQ(ticLevelPercent(50, 0), 50);
    EXPECT_EQ(ticLevelPercent(999, 0), 100);
    EXPECT_EQ(ticLevelPercent(10, 4), 100) << "the last row needs nothing";
    EXPECT_EQ(ticLevelPercent(10, 40), 100) << "no row";
    EXPECT_EQ(ticCoefficientText(1), "1.2");
    EXPECT_EQ(ticCoefficientText(0), "1");
    // 25 times 1.2 is 30. Step 2 gives 35, which is a factor of 1.4.
    EXPECT_EQ(ticScaled(25, 1), 30);
    EXPECT_EQ(ticScaled(25, 2), 35);
}

TEST_F(BoardRules, TheTokensPriceFollowsTheDiscountStepsPastTheDailyCount) {
    // The bounds count on from the daily 2: bound 1 reaches the third purchase and bound 3 the
    // fifth. With 2 bought the next still costs 30, with 3 or 4 bought it costs 50, and from 5 on
    // the row's own price of 20 applies.
    MallRow row{.consume = {GoodsId(100002), 20}, .discount = {{.bound = 1, .price = 30}, {.bound = 3, .price = 50}}};
    row.buyCount = 2;
    const std::pair<Amount, Amount> cases[] = {{0, 30}, {2, 30}, {3, 50}, {4, 50}, {5, 20}, {9, 20}};
    for (const auto& [bought, price] : cases) EXPECT_EQ(tokenPriceAt(row, bought), price) << bought;
}

}  // namespace
}  // namespace cloudstep
