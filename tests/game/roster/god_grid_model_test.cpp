/*
 * Checks the god grids: raising levels with materials, inlaying star elements, patching records
 * from replies, spacing the feedings and listing the exchange shop. The fixture fills the bag
 * model through hold and builds records with grid, and GodGridModel then combines the two. Tests
 * that look up records must first hand them over through setXianGeItemList, while the planning
 * calls take a record directly.
 */
#include "game/roster/god_grid/god_grid_model.h"
#include "game/roster/god_grid/tupo_sender.h"
#include "game/roster/god_grid/xianyuan_shop.h"

#include <gtest/gtest.h>

#include "platform/services.h"

namespace cloudstep {
namespace {

constexpr int kSand = 119101;   // 10 exp a piece
constexpr int kStone = 119102;  // 50 exp a piece

class GodGridRules : public testing::Test {
protected:
    GodGridRules() {
        // Gives every loaded bag an empty start before hold pushes items. The services member is
        // built before this body runs, though it is declared further down.
        for (const BagType bag : BagConst::kLoadedBags) model<BagModel>().setBagInfo({.bagType = bag});
    }

    // Each call pushes a new stack with a fresh item id, even for goods already held, and returns
    // the model's own entry rather than the local item.
    const Item& hold(int goodsId, Amount count = 1) {
        Item item{.itemId = ItemId(++_lastId), .goodsId = GoodsId(goodsId), .count = count};
        model<BagModel>().updateBagInfo({.itemList = std::vector{item}});
        return model<BagModel>().item(item.itemId);
    }

    // Grid and lineup numbers start out equal, which the swap test relies on to see them
    // exchanged.
    static GodGridRecord grid(int idx, int level = 1, Amount exp = 0) {
        return {.idx = idx, .lineupIdx = GridId(idx), .level = level, .exp = exp, .quality = 1, .breakLv = 0};
    }

    GodGridModel& grids() { return model<GodGridModel>(); }

private:
    Services _services;
    int _lastId = 0;
};

TEST_F(GodGridRules, ALevelIsReachedOnlyByMoreExpThanItNeeds) {
    // Level 5 needs 260 to rise.
    ASSERT_EQ(GodGridModel::getNeedExp(5), 260);
    EXPECT_EQ(grids().getTupoMaxLvByMaterials(grid(1, 5, 40)).level, 5);
    EXPECT_EQ(grids().getTupoMaxLvByMaterials(grid(1, 5, 40)).exp, 40);
    hold(kSand, 26);
    // 26 sand give 260, exactly the need, and the level stays at 5. One point of exp beforehand
    // makes 261 and reaches level 6; the exp returned is that whole sum, not what is left over
    // after the rise.
    EXPECT_EQ(grids().getTupoMaxLvByMaterials(grid(1, 5)).level, 5);
    const TupoReach reach = grids().getTupoMaxLvByMaterials(grid(1, 5, 1));
    EXPECT_EQ(reach.level, 6);
    EXPECT_EQ(reach.exp, 261);

    // Far more exp than the levels take: the result stops at the top level, and levels beyond it
    // count as the top one, for the attributes too.
    hold(kStone, 100'000);
    EXPECT_EQ(grids().getTupoMaxLvByMaterials(grid(1, 5)).level, GodGridModel::topLevel());
    EXPECT_TRUE(GodGridModel::isMaxXianGeLevel(GodGridModel::topLevel() + 3));
    EXPECT_EQ(GodGridModel::getTupoAttrs(999, 4), GodGridModel::getTupoAttrs(GodGridModel::topLevel(), 4));
}

TEST_F(GodGridRules, TheEarlierMaterialsAreSpentFirst) {
    hold(kSand, 3);
    hold(kStone, 20);
    // 260 + 300 - 30 to go from level 5 to 7: the sand gives 30, then ten stones.
    const GoodsAmounts plan = grids().getTupoMaterialsByLv(grid(1, 5, 30), 7);
    EXPECT_EQ(plan,
              (GoodsAmounts{{GoodsId(kSand), 3}, {GoodsId(kStone), 10}, {GoodsId(119103), 0}, {GoodsId(119104), 0}}));
    // With the target equal to the present level, no material is asked for.
    for (const GoodsAmount& none : grids().getTupoMaterialsByLv(grid(1, 5, 250), 5)) EXPECT_EQ(none.amount, 0);
}

TEST_F(GodGridRules, StarElementsNotInlaidComeFirstThenByQualityAndId) {
    // The id is copied here because the following calls change the bag.
    const ItemId inlaid = hold(119206).itemId;  // quality 6
    hold(119201);                               // quality 3
    hold(119202);                               // quality 3, a larger id
    hold(119205);                               // quality 5
    GodGridRecord first = grid(1);
    first.xianyuan = inlaid;
    grids().setXianGeItemList({.list = std::vector{first, grid(2)}});
    std::vector<GoodsId> order;
    for (const Item* item : grids().sortXianyunBag()) order.push_back(item->goodsId);
    // The inlaid element goes last despite having the highest quality. The two of quality 3 go by
    // larger id first.
    EXPECT_EQ(order, (std::vector{GoodsId(119205), GoodsId(119202), GoodsId(119201), GoodsId(119206)}));
    EXPECT_EQ(grids().getXianyuanIdByItemId(inlaid), GoodsId(119206));
    EXPECT_EQ(grids().getXianyuanIdByItemId(ItemId(999)), std::nullopt);

    // Seven more make eleven elements, laid out in rows of five with the last one alone.
    for (int more = 0; more < 7; ++more) hold(119203);
    std::vector<std::size_t> rows;
    for (const Items& row : grids().getFuyuanViewXianyuanData()) rows.push_back(row.size());
    EXPECT_EQ(rows, (std::vector<std::size_t>{5, 5, 1}));
}

TEST_F(GodGridRules, TheNextQualityChangeLiesAboveTheStep) {
    const auto next = GodGridModel::getNextChangeQuality(0);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->step, 3);
    EXPECT_EQ(next->quality, 2);
    // The search starts above the given step: step 3 is itself a change, yet the answer is 6.
    // After step 15 none is left.
    EXPECT_EQ(GodGridModel::getNextChangeQuality(3)->step, 6);
    EXPECT_FALSE(GodGridModel::getNextChangeQuality(15));
    EXPECT_EQ(GodGridConst::nameColor(4), 0xCE1CBBu);
}

TEST_F(GodGridRules, TheDevourBonusFollowsTheBaseChance) {
    const XianyuanRow row{.desc = "攻击时有15%几率使目标流血", .desc2 = "0.15"};
    // The base chance 0.15 is looked for in the text as 15%, and the bonus, 250 ten-thousandths,
    // goes right behind it. A text without that figure comes back unchanged.
    EXPECT_EQ(GodGridModel::describeWithBonus(row, 250), "攻击时有15%(<font color=#5FCD0E>+2.5%</font>)几率使目标流血");
    const XianyuanRow other{.desc = "受击时减免伤害", .desc2 = "0.15"};
    EXPECT_EQ(GodGridModel::describeWithBonus(other, 250), other.desc);
}

TEST_F(GodGridRules, RepliesPatchTheirGridAndOnlyAnInlayNamesTheStarElement) {
    Owner listener;
    std::vector<std::optional<ItemId>> heard;
    int swaps = 0;
    grids().EVENT_GOD_GRID_UP.subscribe(listener.guard([&](const GodGridUp& up) { heard.push_back(up.itemId); }));
    grids().EVENT_UPDATE_DISC.subscribe(listener.guard([&] { ++swaps; }));
    // The listeners are already subscribed, so setting the list is itself heard; it accounts for
    // the first entry in heard. The list is given out of order, and the lookups still go by grid
    // number.
    grids().setXianGeItemList({.list = std::vector{grid(2, 4, 9), grid(1, 3)}});
    EXPECT_EQ(grids().getRecord(1)->level, 3);

    // A reply carries just the fields that changed: exp becomes 50 and level 4 stays.
    grids().upGodGrid({.idx = 2, .exp = 50});
    EXPECT_EQ(grids().getRecord(2)->level, 4);
    EXPECT_EQ(grids().getRecord(2)->exp, 50);
    grids().upGodGrid({.idx = 2, .xianyuan = ItemId(7)}, GodGridModel::Source::inlay);
    // The list has no grid 9, but the update is still announced.
    grids().upGodGrid({.idx = 9, .level = 2});
    EXPECT_EQ(heard, (std::vector<std::optional<ItemId>>{std::nullopt, std::nullopt, ItemId(7), std::nullopt}));

    // Only the lineup places are exchanged; each record keeps its own growth.
    grids().swapLineueDisc({.srcIdx = 1, .dstIdx = 2});
    EXPECT_EQ(grids().getRecord(1)->lineupIdx, GridId(2));
    EXPECT_EQ(grids().getRecord(2)->lineupIdx, GridId(1));
    EXPECT_EQ(grids().getRecord(2)->level, 4);
    // A refusal changes nothing, yet has the rows drawn again.
    grids().refuseSwap();
    EXPECT_EQ(grids().getRecord(1)->lineupIdx, GridId(2));
    EXPECT_EQ(swaps, 2);
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

TEST(TupoSender, FeedingsOfOneMaterialAreSpacedAndHeldByGridAndMaterial) {
    TupoSender sender;
    const GoodsId sand(119101);
    const GoodsId stone(119102);
    // The arguments are grid, material, count and time. The first feeding goes out at once; the
    // next two come too soon and are held, adding up to 1 + 2 = 3.
    const auto first = sender.consume(1, sand, 1, 0.0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->goodsList.front().count, 1);
    EXPECT_FALSE(sender.consume(1, sand, 1, 0.1));
    EXPECT_FALSE(sender.consume(1, sand, 2, 0.2));
    // Another material has its own spacing; the grid switches while some of the first is held.
    EXPECT_TRUE(sender.consume(1, stone, 1, 0.2));
    // The spacing belongs to the material, not the grid, so sand for grid 2 must wait too, and it
    // is held apart from grid 1's.
    EXPECT_FALSE(sender.consume(2, sand, 4, 0.25));
    // Yields one request for each grid, in the order they were first held, and leaves nothing
    // waiting.
    const auto held = sender.takeHeld();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].idx, 1);
    EXPECT_EQ(held[0].goodsList.front().count, 3);
    EXPECT_EQ(held[1].idx, 2);
    EXPECT_EQ(held[1].goodsList.front().count, 4);
    EXPECT_FALSE(sender.holds());
    // Later, what waited for that grid goes out with the next feeding of it.
    EXPECT_FALSE(sender.consume(3, sand, 1, 0.29));
    const auto joined = sender.consume(3, sand, 2, 0.7);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->goodsList.front().count, 3);
}

TEST_F(GodGridRules, TheStarElementFiltersGoByQuality) {
    hold(119201);  // quality 3
    hold(119205);  // 5
    hold(119206);  // 6
    hold(119203);  // 4
    const auto shown = [&](int filter) {
        std::vector<int> goods;
        for (const Item* item : grids().getStarElements(filter)) goods.push_back(item->goodsId.value());
        return goods;
    };
    // Filter 1 shows everything, best quality first. Filter 5 takes quality 5 and above, while
    // filter 3 takes its own quality alone and leaves out the 4.
    EXPECT_EQ(shown(1), (std::vector{119206, 119205, 119203, 119201}));
    EXPECT_EQ(shown(5), (std::vector{119206, 119205}));
    EXPECT_EQ(shown(3), (std::vector{119201}));
    EXPECT_EQ(shown(2), (std::vector<int>{}));
    EXPECT_TRUE(GodGridModel::filterAdmits(1, 1));
    for (int filter = 2; filter <= 5; ++filter) EXPECT_FALSE(GodGridModel::filterAdmits(filter, 1));
}

// Rows that the role's level does not reach are left out, whatever the server says of them; the rest go those
// that can be bought first, then by id.
TEST_F(GodGridRules, TheExchangeShopDropsLockedRowsBeforeItSorts) {
    using Entry = M_RoleShop::Entry;
    // The list calls 910003 buyable, yet that does not bring it back at level 50; at exactly 60 it
    // shows.
    const std::vector<Entry> infos{{.id = 910001, .canBuy = false, .leftCount = 0},
                                   {.id = 910002, .canBuy = true, .leftCount = 2},
                                   {.id = 910003, .canBuy = true, .leftCount = 1}};
    const auto ids = [](const std::vector<XianyuanOffer>& offers) {
        std::vector<int> shown;
        for (const XianyuanOffer& offer : offers) shown.push_back(offer.row->id);
        return shown;
    };
    // Row 910003 asks for level 60: at 50 the open row 910001 still shows, after the one that can be bought.
    const auto at50 = xianyuanOffers(9100, 50, infos);
    EXPECT_EQ(ids(at50), (std::vector{910002, 910001}));
    EXPECT_TRUE(at50[0].canBuy());
    EXPECT_FALSE(at50[1].canBuy());
    EXPECT_EQ(ids(xianyuanOffers(9100, 60, infos)), (std::vector{910002, 910003, 910001}));
    // Without the server's word a row is offered, and cannot be bought.
    const auto unlisted = xianyuanOffers(9100, 50, {});
    // Neither row can be bought here, so the id alone decides the order.
    EXPECT_EQ(ids(unlisted), (std::vector{910001, 910002}));
    EXPECT_FALSE(unlisted[0].info.has_value());
}

// A list that lacks a grid, repeats one or names one that does not exist still finds each grid by its number.
TEST_F(GodGridRules, GridsAreFoundByTheirNumberInAListWithGapsAndStrays) {
    grids().setXianGeItemList({.list = {grid(3, 9), grid(1, 4), grid(42, 2), grid(3, 7), grid(0, 5)}});
    // Grids 1 and 3 remain; 42 and 0 are dropped. Of the two records for grid 3 the first holds,
    // hence level 9 and not 7.
    EXPECT_EQ(grids().getXianGeItemList().size(), 2U);
    EXPECT_FALSE(grids().getRecord(2));
    EXPECT_EQ(grids().getRecord(1)->level, 4);
    EXPECT_EQ(grids().getRecord(3)->level, 9);
    EXPECT_FALSE(grids().getRecord(42));
}

}  // namespace
}  // namespace cloudstep
