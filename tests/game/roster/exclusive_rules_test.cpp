/*
 * Checks the rules behind the exclusive gear pages: the price of quenching, the handling of stones
 * and chips, the order of qiling challenges and the length of the score bar. Most inputs are built
 * by hand, while rates, needs and challenge rows come from the config tables, which the fixture's
 * services accompany.
 */
#include "game/roster/exclusive/exclusive_rules.h"

#include <gtest/gtest.h>

#include "game/roster/exclusive/qiling/qiling_rules.h"
#include "game/roster/exclusive/quench_rules.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

class ExclusiveRules : public testing::Test {
    Services _services;
};

TEST_F(ExclusiveRules, EachPointOfQuenchExperienceCostsTheRateOfTheLevelItFills) {
    // The leader's levels 9 and 10 take 275 and 300, at 10 and 15 silver a point.
    const QuenchLadder ladder(GoodsId(321001), true);
    const struct {
        Amount added;
        int levels;
        Amount price;
        // Starting at 75 of 275, 199 points stop one short, and 200 fill the level exactly and
        // leave 0. Of 540, 200 cost 10 each and 340 cost 15 each, 7100 in all; 300 of those fill
        // level 10 and 40 remain.
        Amount expLeft;
    } cases[] = {{0, 0, 0, 75}, {199, 0, 1990, 274}, {200, 1, 2000, 0}, {540, 2, 2000 + 340 * 15, 40}};
    for (const auto& expected : cases) {
        const QuenchPreview preview = ladder.preview(9, 75, expected.added);
        EXPECT_EQ(preview.levels, expected.levels) << expected.added;
        EXPECT_EQ(preview.price, expected.price) << expected.added;
        EXPECT_EQ(preview.expLeft, expected.expLeft) << expected.added;
    }

    const int top = QuenchLadder::topLevel();
    const auto rate = [](int level) { return config<ExclusiveQuenchRow>().at(level).needResc.amount; };
    // One level is left to gain, yet the 100,000 points beyond it are still charged, at the top
    // level's rate.
    const QuenchPreview capped = ladder.preview(top - 1, 0, ladder.need(top - 1) + 100'000);
    EXPECT_EQ(capped.levels, 1);
    EXPECT_EQ(capped.price, ladder.need(top - 1) * rate(top - 1) + 100'000 * rate(top));
    EXPECT_EQ(QuenchLadder(GoodsId(360003), false).need(9), 330);
}

TEST_F(ExclusiveRules, StonesAreTakenByThePieceAndGroupedAsFirstMet) {
    const GoodsId small(116002);
    const GoodsId large(116004);
    // Each entry to remove takes away one piece, so two of the three small stones remain.
    EXPECT_EQ(stonesWithout({small, small, small, large}, {large, small}), (Stones{small, small}));
    EXPECT_EQ(groupStones({large, small, large}), (GoodsAmounts{{large, 2}, {small, 1}}));
    // The result has a fixed set of rows, with 0 for goods not given; 101008 has no row and is
    // dropped.
    EXPECT_EQ(getOneKeyQuenchCosts({{GoodsId(101008), 7}, {large, 2}}),
              (GoodsAmounts{{small, 0}, {GoodsId(116003), 0}, {large, 2}, {GoodsId(100001), 0}}));
}

TEST_F(ExclusiveRules, ChipsThatCanBeComposedComeFirst) {
    const auto chip = [](int goodsId, Amount count) { return Item{.goodsId = GoodsId(goodsId), .count = count}; };
    const Amount enough = config<GoodsRow>().at(GoodsId(940002)).compdNeed;
    const std::vector<Item> sorted{chip(940002, enough), chip(960003, 1), chip(950013, 9), chip(950026, 2),
                                   chip(950025, 2)};
    // Pointers are compared, so the result must refer to the given items, not copies. 960003 with
    // one piece precedes 950013 with nine, so count alone does not decide; of the two chips with a
    // count of 2, the larger id leads.
    EXPECT_EQ(sortExclusiveChips({&sorted[4], &sorted[2], &sorted[1], &sorted[3], &sorted[0]}),
              (Items{&sorted[0], &sorted[1], &sorted[2], &sorted[3], &sorted[4]}));
}

TEST_F(ExclusiveRules, TheLineupsQilingsComeFirstAndTheBeatenOnesLast) {
    const auto& table = config<QilingChallengeRow>();
    std::vector<const QilingChallengeRow*> rows;
    // The first two are of one disciple.
    for (const int id : {1, 2, 9, 10, 11, 12, 13, 14}) rows.push_back(&table.at(id));
    const auto owner = [&](int id) { return table.at(id).disciple; };
    const std::vector<QilingOwner> owners{{owner(1), ItemId(7)}, {owner(14), ItemId(8)}, {owner(12)}};
    const M_QiLing::QilingData data{.discipleIds = std::vector{owner(14), owner(9), owner(11)}};

    const std::vector<QilingChallenge> order = orderChallenges(rows, owners, data);
    std::vector<int> ids;
    for (const QilingChallenge& challenge : order) ids.push_back(challenge.ID);
    // Row 2 shares its disciple with row 1 but does not lead with it. Row 14 belongs to the
    // lineup, yet being beaten sends it to the end. The beaten rows run opposite to discipleIds:
    // 11, 9, 14.
    EXPECT_EQ(ids, (std::vector{1, 12, 2, 10, 13, 11, 9, 14}));
    EXPECT_EQ(order[0].discItemId, ItemId(7));
    EXPECT_FALSE(order[1].discItemId);
}

TEST_F(ExclusiveRules, TheScoreBarPassesEachBoxAtItsScore) {
    const std::vector<ScoreMark> marks{{10, 100}, {30, 200}, {60, 300}};
    // Between marks the reach is linear, starting from 0 at score 0: 20 is halfway from 10 to 30,
    // so 150. Past the last mark it stays at 300. The first pair names its type because the list's
    // type is deduced from it.
    for (const auto& [score, reach] : {std::pair(0, 0), {5, 50}, {10, 100}, {20, 150}, {60, 300}, {99, 300}}) {
        EXPECT_FLOAT_EQ(getScoreReach(score, marks), reach) << score;
    }
}

}  // namespace
}  // namespace cloudstep
