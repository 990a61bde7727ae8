#include "game/inventory/bag/bag_ctrl.h"

#include <gmock/gmock.h>

#include "game/base/windows/reward_windows.h"
#include "game/inventory/equip/equip_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "standin/features/bag.h"
#include "support/game/game.h"
#include "support/game/window_spy.h"

namespace cloudstep {
namespace {

constexpr GoodsId kPotion{112001};
constexpr GoodsId kRareBox{117002};
constexpr GoodsId kChoiceBox{117003};
constexpr GoodsId kMirror{117101};
constexpr GoodsId kSword{212001};

Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

// Precondition: the bag holds the goods, because the record found is dereferenced unchecked. The
// chip test takes just the itemId from the result and names its own bag.
M_Bag::UseRequest some(GoodsId goodsId, Amount count) {
    return {.itemId = model<BagModel>().getUniqueGoodsById(goodsId)->itemId, .useNum = count, .bagType = BagType::BAG};
}

TEST(Bag, HoldsWhatTheServerSent) {
    Game game;
    standin::Player& player = game.enter("veteran");
    EXPECT_EQ(game.server().count(M_Bag::getBagInfo), 14u);
    for (const GoodsRow& row : config<GoodsRow>()) {
        if (row.storePlace == BagType::RUNES) continue;  // Only a kind's first rune is counted.
        EXPECT_EQ(held(row.id), game.server().run([&] { return standin::countOf(player, row.id); })) << row.name;
    }
}

TEST(Bag, ListsWornEquipmentAndCompleteChipsFirst) {
    Game game;
    standin::Player& player = game.enter("novice");
    // The sort is stable, so front() is the first row of the lowest quality and back() the last
    // row of the highest. Both need at least one row of the type.
    const auto ofType = [](GoodsType type) {
        auto rows = config<GoodsRow>().where([type](const GoodsRow& row) { return row.goodsType == type; });
        std::ranges::stable_sort(rows, {}, &GoodsRow::quality);
        return std::pair(rows.front(), rows.back());
    };
    const auto pieces = ofType(GoodsType::EQUIP);
    const auto chips = ofType(GoodsType::EQUIP_CHIP);
    ItemId plain;
    game.serve([&] {
        // The cheapest chip gets its full compdNeed and the best chip a single piece, so the first
        // place can come from completeness and not from quality.
        standin::grant(player, {{chips.second->id, 1}, {chips.first->id, chips.first->compdNeed}});
        plain = standin::grantItem(player, pieces.first->id).itemId;
        standin::grantItem(player, pieces.second->id);
    });
    const auto first = [](EquipSelection kind) { return *model<BagModel>().getEquipsByType(kind).at(0)->goodsId; };

    EXPECT_EQ(first(EquipSelection::SEL_CHIP), chips.first->id);
    EXPECT_EQ(first(EquipSelection::SEL_EQUIP), pieces.second->id);
    // Until now the better piece led. Putting the plain one on a lineup grid must lift it above
    // that piece, although its quality is the lowest.
    const LineupGrid grid{.idx = GridId(1), .equips = std::vector{plain}};
    model<LineupModel>().setLst({.gridList = std::vector{grid}});
    EXPECT_EQ(first(EquipSelection::SEL_EQUIP), pieces.first->id);
}

TEST(Bag, UsesOpensAndSells) {
    Game game;
    game.enter("veteran");
    const auto& popup = spyOn(pop_tips_goods);
    const Amount stamina = held(ResType::PHYSIC);
    const Amount silver = held(ResType::SILBER);
    M_Bag::UseRequest choice = some(kChoiceBox, 2);
    // The choice counts from one: index 2 has to yield param2Goods[1], which the popup is checked
    // against below.
    choice.chooseDropIndex = 2;

    ctrl<BagCtrl>().useItems(some(kPotion, 2), [] {});
    ctrl<BagCtrl>().useItems(choice);
    // Selling the whole stack removes the record, so the later lookup by goods id gives null
    // instead of a record with count zero.
    ctrl<BagCtrl>().sellItems(some(kMirror, held(kMirror)));
    game.awaitReplies();

    EXPECT_EQ(held(ResType::PHYSIC), stamina + 50);
    EXPECT_EQ(held(ResType::SILBER), silver + 20 * 500);
    EXPECT_EQ(model<BagModel>().getUniqueGoodsById(kMirror), nullptr);
    ASSERT_EQ(popup.opened.size(), 1u) << "a use with a callback shows nothing";
    EXPECT_EQ(popup.opened[0].goodsId, config<GoodsRow>().at(kChoiceBox).param2Goods[1].goodsId);
    EXPECT_EQ(popup.opened[0].amount, 20);
}

TEST(Bag, ARefusedUseNamesTheLevel) {
    Game game;
    standin::Player& player = game.enter("novice");
    const auto& picker = spyOn(pop_bag_item_use);
    // Without the item the call returns false and opens no picker, so the single opening counted
    // below belongs to the second call.
    EXPECT_FALSE(ctrl<BagCtrl>().useBatchItems(kRareBox));
    game.serve([&] { standin::grant(player, {{kRareBox, 1}}); });
    EXPECT_TRUE(ctrl<BagCtrl>().useBatchItems(kRareBox));
    EXPECT_EQ(picker.opened.size(), 1u);

    // The third argument lets the refusal name the level needed; the same request without it gets
    // the general text.
    ctrl<BagCtrl>().useItems(some(kRareBox, 1), {}, kRareBox);
    game.expectToast("上仙达到20级后可使用该道具");
    ctrl<BagCtrl>().useItems(some(kRareBox, 1));
    game.expectToast("上仙等级不足");
}

TEST(Bag, ComposingChipsFreesTheButtonEitherWay) {
    Game game;
    standin::Player& player = game.enter("novice");
    const auto& popup = spyOn(pop_tips_goods);
    const GoodsRow& chip = config<GoodsRow>().at(config<GoodsRow>().at(kSword).chipId);
    const Amount swords = held(kSword);
    // One chip more than a sword needs: the first attempt composes, and the chip left over keeps a
    // record for the second attempt to name, which the server refuses.
    game.serve([&] { standin::grant(player, {{chip.id, chip.compdNeed + 1}}); });

    for (int attempt = 0; attempt < 2; ++attempt) {
        model<EquipModel>().setCellBtnTouchable(false);
        ctrl<BagCtrl>().compound({.itemId = some(chip.id, 1).itemId, .bagType = BagType::EQUIP_CHIP}, chip.id);
        EXPECT_TRUE(game.waitUntil([] { return model<EquipModel>().getCellBtnTouchable(); }));
    }
    game.expectToast("道具数量不足");
    EXPECT_EQ(held(kSword), swords + 1);
    ASSERT_EQ(popup.opened.size(), 1u);
    EXPECT_EQ(popup.opened[0].goodsId, kSword);
}

}  // namespace
}  // namespace cloudstep
