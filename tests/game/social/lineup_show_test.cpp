/*
 * Checks the helpers behind the view of another player's lineup: the order of its places and
 * pages, fates with the active ones first, the sums over all places, and the refine and rune
 * texts. They work on ShowGrid values made by hand. Tests that need table rows create Services
 * first and keep it alive until their last lookup.
 */
#include <gmock/gmock.h>

#include "game/base/attr/attr.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/social/friend/lineup_show.h"
#include "game/stores/bag/disciple_goods.h"
#include "platform/services.h"
#include "runtime/config.h"

namespace cloudstep {
namespace {

// A goodsId of 0 makes an empty place. The quality is fixed at 5, the same one the fates are
// looked up with below.
ShowGrid grid(int idx, int goodsId, std::vector<std::int64_t> fates = {}, std::int64_t power = 0) {
    return {.idx = idx, .discConfId = GoodsId(goodsId), .quality = 5, .fightPoint = power, .fateList = fates};
}

TEST(LineupShow, TheLeaderComesFirstAndThePagesSkipEmptyPlaces) {
    M_Relation::LineupShow show{
        .gridList = std::vector{grid(3, 350026), grid(2, 350025), grid(1, 321001), grid(4, 0), grid(5, 360003)}};
    leaderFirst(show);
    std::vector<std::int64_t> order;
    for (const ShowGrid& each : *show.gridList) order.push_back(each.idx);
    EXPECT_THAT(order, testing::ElementsAre(1, 3, 2, 4, 5)) << "the others keep the order they came in";

    const std::vector<int> pages = pageListOf(show.gridList);
    // The filled places go in ascending order whatever order the list has, 4 is skipped as empty,
    // and 7 is the extra place at the end.
    EXPECT_THAT(pages, testing::ElementsAre(1, 2, 3, 5, 7));
    EXPECT_EQ(filledCount(show.gridList), 4);
    // Places count from 1, so page 5 is the fourth. Page 4 is not listed and falls back to the
    // list's size, 5.
    EXPECT_EQ(placeOf(pages, 5), 4);
    EXPECT_EQ(placeOf(pages, 4), 5) << "a place without a page is the list's last";

    std::vector<ShowGrid> full;
    for (int idx = 1; idx <= 7; ++idx) full.push_back(grid(idx, 350025));
    EXPECT_EQ(pageListOf(full).size(), 7u) << "no extra place when all seven are filled";
}

TEST(LineupShow, FatesPutTheActiveFirstAndTheSumsCountOnlyDiscipleFates) {
    Services services;
    const ShowGrid leader = grid(1, 350025);
    const std::vector<int> all = getGoodfate(GoodsId(350025), 5);
    ASSERT_GE(all.size(), 3u);
    ShowGrid chosen = leader;
    // The third fate is made active, not the first, so it has to move to the front for the test to
    // pass. The size check above keeps this index valid.
    chosen.fateList = std::vector<std::int64_t>{all[2]};
    const std::vector<ShownFate> fates = fatesOf(chosen);
    ASSERT_EQ(fates.size(), all.size());
    EXPECT_EQ(fates.front().fateId, all[2]);
    EXPECT_TRUE(fates.front().active);
    EXPECT_TRUE(
        std::ranges::none_of(fates.begin() + 1, fates.end(), [](const ShownFate& fate) { return fate.active; }));

    std::int64_t discipleFates = 0;
    for (const int fateId : all) discipleFates += YuanFenModel::isFateDisciple(fateId) ? 1 : 0;
    std::vector<std::int64_t> every(all.begin(), all.end());
    // The first place alone has active fates, so the sum must equal its disciple fates. The third
    // place is empty, yet its 5000 counts in the power: 12000 + 8000 + 5000 = 25000.
    const std::vector<ShowGrid> grids{grid(1, 350025, every, 12000), grid(2, 350026, {}, 8000), grid(3, 0, {}, 5000)};
    EXPECT_EQ(activeDiscipleFates(grids), discipleFates);
    EXPECT_EQ(lineupPower(grids), 25000);
}

TEST(LineupShow, RefineLabelsAndRuneLines) {
    Services services;
    // Refine levels 0 and 1 have no label; the numerals start at 2.
    EXPECT_EQ(refineLabel(0), "");
    EXPECT_EQ(refineLabel(1), "");
    EXPECT_EQ(refineLabel(2), "二");
    EXPECT_EQ(refineLabel(10), "十");
    // Base 120 and 60 a level: 300 at level 4.
    EXPECT_EQ(runeAttrText(GoodsId(600014), 4), getAttrName(201) + ":300");
    EXPECT_EQ(runeAttrText(GoodsId(1), 4), "") << "a rune without a row has no line";
}

}  // namespace
}  // namespace cloudstep
