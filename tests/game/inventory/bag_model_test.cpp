/*
 * Tests the client's item store without a server: records go in through setBagInfo and
 * updateBagInfo as a reply or a push would bring them, and counts, lookups and change events are
 * read back. The fixture counts the change events, so a test can tell one announcement from
 * several or none. Patches for equipment and disciples are checked for what they keep as well as
 * for what they set. The last test covers the expansion of drop rows, which needs the table
 * replaced before the rows are asked for.
 */
#include <gmock/gmock.h>

#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "platform/clock.h"
#include "runtime/server_time.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

using testing::ElementsAre;

constexpr GoodsId kPotion{112001};
constexpr GoodsId kMirror{117101};
constexpr GoodsId kSword{212001};
constexpr GoodsId kHat{232001};
constexpr GoodsId kLeader{321001};

Item record(std::int64_t id, GoodsId goodsId, Amount count = 1) {
    return {.itemId = ItemId(id), .goodsId = goodsId, .count = count};
}

std::vector<std::int64_t> idsOf(const Items& items) {
    std::vector<std::int64_t> ids;
    for (const Item* item : items) ids.push_back(item->itemId.value());
    return ids;
}

class ItemStore : public testing::Test, public Owner {
protected:
    ItemStore() {
        services.provide<Clock, ManualClock>();
        // Counts each announcement of the bag, whatever it carries. The guard ties the
        // subscription to this fixture as its Owner.
        bag.EVENT_BAG_INFO_CHANGED.subscribe(guard([this] { ++changes; }));
    }
    void load(BagType type, std::vector<Item> items) { bag.setBagInfo({.bagType = type, .itemList = items}); }
    void push(std::vector<Item> items) { bag.updateBagInfo({.itemList = items}); }
    void fill(BagType type, int records) {
        std::vector<Item> items;
        for (int index = 0; index < records; ++index)
            items.push_back(record(static_cast<int>(type) * 1000 + index, kSword));
        load(type, items);
    }

    // Declared before bag, since members are initialised in this order and model<BagModel>() needs
    // the services in place.
    Services services;
    BagModel& bag = model<BagModel>();
    int changes = 0;
};

TEST_F(ItemStore, APushAddsReplacesAndDeletesAndIsAnnouncedOnce) {
    Item raised = record(2, kSword);
    raised.equipData.refineLv = 3;
    load(BagType::EQUIP, {record(1, kSword), raised, record(3, kHat)});

    // Count 0 deletes: record 1 goes, and the unknown 99 is passed over. Record 2 turns from a
    // sword into a hat and 4 is new, which leaves hats 2 and 3 and one sword.
    push({record(1, kSword, 0), record(2, kHat), record(4, kSword), record(99, kSword, 0)});

    // The load before the push announced nothing, so the one event is the push's.
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(idsOf(bag.getBagDataByBagType(BagType::EQUIP)), ElementsAre(2, 3, 4));
    EXPECT_THAT(idsOf(bag.getGoodsById(kHat)), ElementsAre(2, 3));
    EXPECT_EQ(bag.getGoodsCountById(kSword), 1);
    EXPECT_EQ(bag.getGoodsCountById(kHat), 2);
    EXPECT_FALSE(bag.item(ItemId(2)).equipData.has()) << "a push replaces, it does not merge";
}

TEST_F(ItemStore, ARecordWithoutABagIsRefusedAndTheRestIsKept) {
    load(BagType::BAG, {});
    const ExpectedFaults faults;
    // Only BAG is loaded, so the sword has no bag to enter, and goods 7 have no configured place.
    // Each is reported by its item id, and neither stops the potion that follows them.
    push({record(1, kSword), record(2, GoodsId(7)), record(3, kPotion, 4)});

    EXPECT_TRUE(faults.mention("错误的物品进背包:1"));
    EXPECT_TRUE(faults.mention("物品存放位置缺配置：2"));
    EXPECT_FALSE(bag.ifExist(ItemId(1)));
    EXPECT_EQ(bag.getGoodsCountById(kPotion), 4);
}

TEST_F(ItemStore, CountsFollowTheKindOfBag) {
    Item expired = record(3, kMirror, 7);
    // Expiry is inclusive: an item whose time equals the present server time already counts as
    // expired.
    expired.expiredTime = serverTime().getTime();
    load(BagType::BAG, {record(1, kPotion, 5), record(2, kPotion, 9)});
    load(BagType::ACT, {expired});
    M_Role::SynResInfo silver;
    silver.resInfoList.push_back({.resType = ResType::SILBER, .resValue = 500, .diffValue = 20});
    model<RoleModel>().updateResInfo(silver);

    // Two records of 5 and 9 give 5, not 14.
    EXPECT_EQ(bag.getGoodsCountById(kPotion), 5) << "a stacking bag counts its first record";
    EXPECT_EQ(bag.getGoodsCountById(kMirror), 0);
    // Passing false as the third argument counts expired records too, hence 7 where the default
    // gives 0.
    EXPECT_EQ(bag.getGoodsCountById(kMirror, {}, false), 7);
    // A resource is answered from the role's amounts even when a bag is named, and it is resValue,
    // 500, that counts, not the difference of 20.
    EXPECT_EQ(bag.getGoodsCountById(ResType::SILBER, BagType::BAG), 500);
    EXPECT_EQ(bag.findVitalityGoodsIdInBag(), kPotion);
    EXPECT_FALSE(bag.findYuanqiGoodsIdInBag());
    // Equipment has a record per piece, so asking for its unique record is a fault and not a null
    // result.
    EXPECT_THROW(bag.getUniqueGoodsById(kSword), Fault);
}

TEST_F(ItemStore, WarnsOfFullBagsInTheirOrder) {
    fill(BagType::EXCLUSIVE_EQUIP, 83);
    EXPECT_EQ(bag.checkWhetherBagIsFull(), std::nullopt);
    // The warning starts at 84 records for this bag; 83 were still quiet.
    fill(BagType::EXCLUSIVE_EQUIP, 84);
    EXPECT_EQ(bag.checkWhetherBagIsFull(), BagType::EXCLUSIVE_EQUIP);
    fill(BagType::DISCIPLE, 95);
    fill(BagType::EQUIP, 90);
    // EXCLUSIVE_EQUIP still holds its 84 records, so the answer shows that EQUIP is asked first.
    EXPECT_EQ(bag.checkWhetherBagIsFull(), BagType::EQUIP);
    EXPECT_FALSE(BagModel::isListNearlyFull(69));
    EXPECT_TRUE(BagModel::isListNearlyFull(70));

    // The limit itself is allowed: 100 records do not exceed the bag and 101 do. VIP level 1
    // raises the limit, so the same 101 fit again.
    fill(BagType::EQUIP, 100);
    EXPECT_FALSE(bag.checkIsExceedBag(BagType::EQUIP));
    fill(BagType::EQUIP, 101);
    EXPECT_TRUE(bag.checkIsExceedBag(BagType::EQUIP));
    model<RoleModel>().setVipLv(1);
    EXPECT_FALSE(bag.checkIsExceedBag(BagType::EQUIP));
}

TEST_F(ItemStore, AnEquipmentPatchKeepsTheOtherFieldsAndTellsTheOldValues) {
    Item sword = record(1, kSword);
    sword.equipData = EquipData{.level = 4, .refineLv = 2};
    load(BagType::EQUIP, {sword});
    std::optional<PatchedRecord> patch;
    std::int64_t oldLevel = 0;
    std::int64_t sentLevel = 0;
    bag.EVENT_BAG_INFO_CHANGED.subscribe(guard([&](const BagChange& change) {
        patch = change.patched;
        // The levels are read inside the handler, so the test does not rely on oldEquip and
        // newEquip outlasting the announcement.
        oldLevel = change.patched->oldEquip->level;
        sentLevel = change.patched->newEquip->level;
    }));

    // Only the level is set in the patch. The refineLv of 2 must survive, unlike with a push,
    // which replaces the record's data.
    bag.updateEquipInfo(ItemId(1), {.level = 6}, EquipOp::strengthen);

    ASSERT_TRUE(patch);
    EXPECT_EQ(patch->itemId, ItemId(1));
    EXPECT_EQ(patch->goodsType, GoodsType::EQUIP);
    EXPECT_EQ(patch->what, BagPatch::strengthen);
    EXPECT_EQ(oldLevel, 4);
    EXPECT_EQ(sentLevel, 6);
    EXPECT_EQ(*bag.item(ItemId(1)).equipData.level, 6);
    EXPECT_EQ(*bag.item(ItemId(1)).equipData.refineLv, 2);
    const ExpectedFaults faults;
    bag.updateEquipInfo(ItemId(8), {.level = 1}, EquipOp::refine);
    EXPECT_TRUE(faults.mention("更新的装备不存在:8"));
    // The patch for the missing item 8 is reported as a fault but not announced, so the count
    // stays at one.
    EXPECT_EQ(changes, 1);
}

TEST_F(ItemStore, DisciplePatchesMergeAttributesTrainingAndPills) {
    const ItemId id(1);
    load(BagType::DISCIPLE, {record(1, kLeader)});
    // Kept as a reference across all the patches below, so they have to change the stored record
    // in place for the later checks to see them.
    const DiscipleData& disciple = bag.item(id).discipleData;

    bag.updateDiscipleAttr(id, {{1, 10}, {2, 20}});
    // Merged by attribute id: 1 keeps 10, 2 goes from 20 to 25, and 3 is appended.
    bag.updateDiscipleAttr(id, {{2, 25}, {3, 30}});
    EXPECT_THAT(*disciple.baseAttrList, ElementsAre(Attr{1, 10}, Attr{2, 25}, Attr{3, 30}));

    bag.upDataDiscipleLastData({.itemId = id, .lastTrainRet = std::vector<Attr>{{1, 2}}});
    // With true, a missing lastTrainRet leaves the stored one alone; without it, as in the next
    // patch, the stored result is cleared. The flag stays set both times.
    bag.upDataDiscipleLastData({.itemId = id}, true);
    EXPECT_TRUE(disciple.flag && disciple.lastTrainRet.has());
    bag.upDataDiscipleLastData({.itemId = id});
    EXPECT_TRUE(disciple.flag && !disciple.lastTrainRet.has());

    bag.updateDiscipleDrugsData(id, {kPotion, 2});
    bag.updateDiscipleDrugsData(id, {kPotion, 3});
    EXPECT_EQ(toAmounts(disciple.drugs), (GoodsAmounts{{kPotion, 5}}));
    // Pills add up, 2 + 3 = 5, and the recycling takes the negative amount. An entry that reaches
    // zero is removed, not kept with count 0.
    bag.updateDiscipleDrugsDataForRecycle(id, {kPotion, -5});
    EXPECT_TRUE(disciple.drugs.empty());
}

TEST_F(ItemStore, DropRowsExpandInPlaceAndMayNotContainThemselves) {
    // In row 1 the columns 11 and 12 give goods 5 once, the list in 21 pulls in row 2 with goods 6
    // twice, and 31 and 32 give goods 5 three times. Column 51 has no count beside it and adds
    // nothing.
    dbMgr().replaceTable("goods_drop_conf", R"([{"id": 1, "11": 5, "12": 1, "21": [2], "31": 5, "32": 3, "51": 9},
                                                {"id": 2, "11": 6, "12": 2}, {"id": 3, "11": [3]}])");
    EXPECT_EQ(getDropGoods(1), (GoodsAmounts{{GoodsId(5), 1}, {GoodsId(6), 2}, {GoodsId(5), 3}}));
    // Merging sums repeated goods at the place where they first appeared: 1 + 3 = 4 of goods 5,
    // then goods 6.
    EXPECT_EQ(mergeGoods(getDropGoods(1)), (GoodsAmounts{{GoodsId(5), 4}, {GoodsId(6), 2}}));
    EXPECT_TRUE(getDropGoods(4).empty());
    // Row 3 lists itself. The expansion must end in a fault instead of recursing without end.
    EXPECT_THROW(getDropGoods(3), Fault);
}

}  // namespace
}  // namespace cloudstep
