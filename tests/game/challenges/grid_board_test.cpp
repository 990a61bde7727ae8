/*
 * Checks the rules by which the grid plays out a fight: the order of the bouts, the blast
 * animation beside a silver cell, the score of the removed cells, the fall of the rest and the
 * chests opened. Board keeps cells under keys that stay the same while their rows change, and it
 * works in two steps, with remove leaving gaps that fall then closes. The last fixture covers
 * robots, whose disciple and health are looked up through table rows and so need Services.
 */
#include "game/challenges/penglai/grid_board.h"

#include <gtest/gtest.h>

#include "platform/services.h"

namespace cloudstep::grid {
namespace {

M_BaiGuDong::Removal removal(std::int64_t column, std::int64_t row, std::int64_t kind = BRONZE) {
    return {.colum = column, .rowId = row, .type = kind};
}

M_BaiGuDong::Cube cube(std::int64_t row, std::int64_t kind) {
    return {.rowId = row, .type = kind};
}

TEST(GridRules, TheSilverBlastGoesByColumnFirstAndOnlyToThoseOneStepAway) {
    struct Case {
        M_BaiGuDong::Removal entry;
        std::string animation;
    };
    // The blast starts at column 2, row 3. The column difference is tested first, so the diagonal
    // (1, 4) plays the same effect_4 as (1, 3), and the row decides just within the same column.
    // The silver cell itself and cells two steps away get an empty name.
    const M_BaiGuDong::Removal silver = removal(2, 3, SILVER);
    for (const Case& c :
         {Case{removal(1, 3), "effect_4"}, Case{removal(3, 3), "effect_3"}, Case{removal(2, 2), "effect_1"},
          Case{removal(2, 4), "effect_2"}, Case{removal(1, 4), "effect_4"}, Case{removal(3, 2), "effect_3"},
          Case{removal(2, 3), ""}, Case{removal(4, 3), ""}, Case{removal(2, 5), ""}}) {
        EXPECT_EQ(blastAnimation(silver, c.entry), c.animation) << *c.entry.colum << "," << *c.entry.rowId;
    }
}

TEST(GridRules, BoutsPlayInAscendingOrderAndBoutsOfOneNumberKeepTheirOrder) {
    const std::vector<M_BaiGuDong::Bout> bouts{{.bout = 3, .dataInfo = {removal(1, 1)}},
                                               {.bout = 1, .dataInfo = {removal(2, 1)}},
                                               {.bout = 3, .dataInfo = {removal(3, 1)}},
                                               {.bout = 2, .dataInfo = {removal(4, 1)}}};
    std::vector<std::int64_t> columns;
    for (const M_BaiGuDong::Bout& bout : sortedBouts(bouts)) columns.push_back(*bout.dataInfo.front().colum);
    // Bout 1 gives column 2 and bout 2 column 4; the two bouts numbered 3 follow as listed,
    // columns 1 and 3. An unstable sort could swap those two.
    EXPECT_EQ(columns, (std::vector<std::int64_t>{2, 4, 1, 3}));
}

TEST(GridRules, AVictoryIsWorthTheScoresOfTheCellsItRemoved) {
    // Its score stays unset and adds nothing to the 10 + 20.
    M_BaiGuDong::Removal plain = removal(1, 2);
    M_BaiGuDong::Removal worth10 = removal(1, 1);
    worth10.score = 10;
    M_BaiGuDong::Removal worth20 = removal(2, 1);
    worth20.score = 20;
    EXPECT_EQ(removedScore({{.bout = 1, .dataInfo = {worth10, plain}}, {.bout = 2, .dataInfo = {worth20}}}), 30);
    EXPECT_EQ(removedScore({}), 0);
}

TEST(GridRules, RemovedCellsLeaveMarksThatTheFallDropsAndEachCellTakesItsNewRow) {
    Board board;
    // add returns no key when it refuses a cell, so dereferencing the result is right just for a
    // free row in a valid column.
    const Board::Key bottom = *board.add(1, cube(1, BRONZE));
    const Board::Key second = *board.add(1, cube(2, BRONZE));
    const Board::Key chest = *board.add(1, cube(3, CHEST));
    const Board::Key top = *board.add(1, cube(4, SILVER));
    const Board::Key other = *board.add(2, cube(1, STONE));
    EXPECT_FALSE(board.add(1, cube(2, GOLD))) << "a taken row";
    EXPECT_FALSE(board.add(5, cube(1, GOLD))) << "a fifth column";
    EXPECT_FALSE(board.add(1, cube(0, GOLD)));

    board.remove(bottom);
    board.remove(second);
    // Until the fall, later bouts read the grid as it stood before the fight.
    EXPECT_EQ(board.at(1, 1), nullptr);
    // The gaps at rows 1 and 2 do not pull the chest down yet; it is still found at row 3.
    EXPECT_EQ(board.at(1, 3)->key, chest);
    const std::vector<Board::Cell> fallen = board.fall();
    // Five cells less the two removed. The list goes column by column and from the bottom up, and
    // it includes the cell in column 2 that did not move.
    ASSERT_EQ(fallen.size(), 3u);
    EXPECT_EQ(fallen[0].key, chest);
    EXPECT_EQ(*fallen[0].cube.rowId, 1);
    EXPECT_EQ(fallen[1].key, top);
    EXPECT_EQ(*fallen[1].cube.rowId, 2);
    EXPECT_EQ(fallen[2].key, other);
    EXPECT_EQ(board.at(1, 1)->key, chest);
    EXPECT_EQ(board.at(1, 3), nullptr);

    // A chest added high up takes the first free row once it falls.
    const Board::Key added = *board.add(2, cube(5, BIG_CHEST));
    board.fall();
    // Row 1 of the column is held by the stone cell, so the chest drops from row 5 to 2. Its key
    // still finds it.
    EXPECT_EQ(*board.find(added)->cube.rowId, 2);
}

TEST(GridRules, EachChestRewardOpensOneChestOfItsColumnInListOrder) {
    // Two entries name column 2, so that column can open two chests, and each take spends one of
    // them.
    ChestRewards rewards({{.colum = 2, .rowId = 1, .type = CHEST, .goodsList = {{.goodsId = GoodsId(1), .count = 1}}},
                          {.colum = 3, .rowId = 2, .type = CHEST},
                          {.colum = 2, .rowId = 1, .type = BIG_CHEST}});
    EXPECT_EQ(*rewards.take(2)->type, CHEST);
    EXPECT_EQ(*rewards.take(2)->type, BIG_CHEST);
    EXPECT_FALSE(rewards.take(2)) << "every entry is spent";
    EXPECT_FALSE(rewards.take(3)) << "an entry off the bottom row opens nothing";
}

class GridTables : public testing::Test {
    Services _services;
};

TEST_F(GridTables, ARobotTakesItsRowsDiscipleAndQualityAndItsHealthIsFoundByItsRows) {
    M_BaiGuDong::Cube robot{.rowId = 1, .type = BRONZE, .robot = 1, .leadingId = 920003, .quality = 1};
    // The robot flag decides: leadingId 920003 is then a table row, which supplies disciple 330002
    // and quality 5 in place of the values sent.
    mapRobot(robot);
    EXPECT_EQ(*robot.leadingId, 330002);
    EXPECT_EQ(*robot.quality, 5);
    M_BaiGuDong::Cube player{.rowId = 1, .type = BRONZE, .leadingId = 920003, .quality = 1};
    mapRobot(player);
    EXPECT_EQ(*player.leadingId, 920003) << "a player's record is left as it is";

    const std::vector<M_BaiGuDong::HpLeft> hpList{{.confId = GoodsId(920001), .leftHPRate = 40},
                                                  {.confId = GoodsId(920003), .leftHPRate = 70},
                                                  {.confId = GoodsId(330002), .leftHPRate = 150}};
    const std::vector<M_BaiGuDong::HpLeft> before = hpList;
    EXPECT_EQ(hpLeftOf({.confId = GoodsId(320001), .robot = 1}, hpList), 40);
    // A robot's cube carries the disciple's id while the health list carries the row's, so the
    // lookup goes from 330002 back to row 920003 and finds 70. The list's own 330002 entry belongs
    // to a player and must not be matched here.
    EXPECT_EQ(hpLeftOf({.confId = GoodsId(330002), .robot = 1}, hpList), 70);
    EXPECT_EQ(hpLeftOf({.confId = GoodsId(330002)}, hpList), 100) << "a player's by its own id, clamped";
    // No listed row leads to this disciple, so the health is unknown rather than 0 or 100.
    EXPECT_EQ(hpLeftOf({.confId = GoodsId(340015), .robot = 1}, hpList), std::nullopt);
    EXPECT_EQ(hpList.size(), before.size());
}

}  // namespace
}  // namespace cloudstep::grid
