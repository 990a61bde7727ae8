// The arithmetic of raising, fates and refunds, on the sample tables and a bag filled by hand.
#include <gtest/gtest.h>

#include "game/base/res_type.h"
#include "game/inventory/daofa/daofa_model.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/recycle/recycle_model.h"
#include "game/roster/runes/runes_model.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "game/stores/bag/exp_goods.h"
#include "game/stores/lineup/lineup_model.h"

namespace cloudstep {
namespace {

// Order, zero amounts and repeated goods all survive as written, because the lists are compared as
// plain vectors. An expected refund may therefore name 100001 twice, and a plan may name goods of
// which it uses none.
GoodsAmounts amounts(std::initializer_list<std::pair<int, Amount>> pairs) {
    GoodsAmounts goods;
    for (const auto& [goodsId, amount] : pairs) goods.push_back({GoodsId(goodsId), amount});
    return goods;
}

// Members are constructed before the constructor's body runs, so the services already exist when
// that body asks for the bag model. Each test gets a new fixture, with item ids starting again at
// 1.
class Rules : public testing::Test {
protected:
    Rules() {
        // Gives each of these bags an empty content first, so that the tests can add items through
        // the ordinary update push.
        for (const BagType bag : BagConst::kLoadedBags) model<BagModel>().setBagInfo({.bagType = bag});
    }

    // Pushes one item into the bag under the next id and returns the bag's own entry, not the
    // local argument. Tests keep such references while they hold further items, so the bag has to
    // leave its entries in place when it grows.
    const Item& hold(int goodsId, Item item = {}) {
        // Counting up before use makes the first id 1, which leaves the default ItemId free to
        // mean an empty slot.
        item.itemId = ItemId(++_lastId);
        item.goodsId = GoodsId(goodsId);
        // A count given by the caller stays, as in the three 109001 below; an item without one is
        // a single piece.
        item.count = item.count.orElse(1);
        model<BagModel>().updateBagInfo({.itemList = std::vector{item}});
        return model<BagModel>().item(item.itemId);
    }

    // The exp within the level is 0, so two such items of the same goods differ only by level and
    // refining.
    const Item& holdDaofa(int goodsId, int level = 1, int refineLv = 1) {
        return hold(goodsId, {.daofaData = DaofaData{.level = level, .streExp = 0, .refineLv = refineLv}});
    }

    // A lineup of one grid.
    ItemId field(LineupGrid grid) {
        // Overwrites whatever index the caller gave; the push test relies on the fielded grid
        // being number 2.
        grid.idx = GridId(2);
        // This puts a real disciple of quality 5 in the bag, so it also counts wherever a test
        // lists the disciples held. Its item id is returned, and the master levels are asked for
        // by it.
        grid.discItemId = hold(350025, {.discipleData = DiscipleData{.level = 1, .quality = 5}}).itemId;
        model<LineupModel>().setLst({.gridList = std::vector{grid}});
        return grid.discItemId;
    }

private:
    Services _services;
    int _lastId = 0;
};

// Planning walks from the smallest goods up and is limited by what is held, while paying back
// walks from the largest down and ignores the bag. Planning rounds up and lists unused goods with
// 0; paying back rounds down and leaves them out.
TEST_F(Rules, ExperienceGoodsAreUsedInOrderAndPaidBackFromTheLargest) {
    const auto family = DiscipleModel::getDiscipleExpGoods();  // Worth 100, 500, 2000 and 10000.
    hold(109001, {.count = 3});
    hold(109003, {.count = 9});
    // Three of 100 leave 2001 to cover, no 500 is held, and 2001 takes two of 2000, since one
    // would fall short by 1.
    EXPECT_EQ(planExpGoods(family, 2301), amounts({{109001, 3}, {109002, 0}, {109003, 2}, {109004, 0}}));
    EXPECT_EQ(planExpGoods(family, 101), amounts({{109001, 2}, {109002, 0}, {109003, 0}, {109004, 0}}));
    // A need below zero is treated as no need: the rows stay, with nothing used.
    EXPECT_EQ(planExpGoods(family, -700), amounts({{109001, 0}, {109002, 0}, {109003, 0}, {109004, 0}}));
    // Two of 2000 leave 765, one of 500 leaves 265, two of 100 leave 65, and that rest is lost.
    // 10000 does not fit and gets no row.
    EXPECT_EQ(expAsGoods(family, 4765), amounts({{109003, 2}, {109002, 1}, {109001, 2}}));
    EXPECT_TRUE(expAsGoods(family, 99).empty());
}

// The same sum can give two answers: when the exp equals the step exactly, the ceiling functions
// for disciples and daofa stay on the level, while refining and the daofa preview move up.
// Aligning the comparisons would change what is expected here.
TEST_F(Rules, AStepCoveredExactlyCountsForRefiningAndThePreviewButNotForTheCeilings) {
    const Amount firstLevel = DiscipleModel::getDisCipleNeedExp(1, 4);
    // The bag is still empty, so only the exp in the data can raise the level. It takes one point
    // more than the step to reach level 2.
    EXPECT_EQ(DiscipleModel::getUpMaxLvByMaterials({.level = 1, .exp = firstLevel, .quality = 4}).level, 1);
    EXPECT_EQ(DiscipleModel::getUpMaxLvByMaterials({.level = 1, .exp = firstLevel + 1, .quality = 4}).level, 2);
    // Exp left over at the end of the table is ignored, and the level stops at 60.
    EXPECT_EQ(DiscipleModel::getUpMaxLvByMaterials({.level = 1, .exp = 1'000'000'000, .quality = 9}).level, 60);

    const EquipData sword{.quality = 4, .refineLv = 0, .refineExp = 5};  // Its first level takes 20.
    // The sword has 5 of the 20 it needs and nothing to add; the three 111001 held next close the
    // gap of 15.
    EXPECT_FALSE(EquipModel::getIsRefineOneLv(sword));
    hold(111001, {.count = 3});
    EXPECT_TRUE(EquipModel::getIsRefineOneLv(sword));
    EXPECT_EQ(EquipModel::getRefineMaxLvByMaterials(sword).refineLv, 1);
    // Refining stops at 50, even with far more exp than the last step could take.
    EXPECT_EQ(EquipModel::getRefineMaxLvByMaterials({.quality = 1, .refineLv = 49, .refineExp = 99999}).refineLv, 50);

    const Amount step = DaofaModel::getDaofaStreExp(5, 1);
    // The daofa lacks 100 to its next level, which is what one 115001 is worth, so the step is met
    // to the point.
    const Item& daofa = hold(510501, {.daofaData = DaofaData{.level = 1, .streExp = step - 100, .refineLv = 1}});
    model<DaofaModel>().setDaofasStreItems({hold(115001).itemId});
    EXPECT_EQ(model<DaofaModel>().getDaofaMtrlLvExp(daofa).levels, 1);
    EXPECT_EQ(model<DaofaModel>().getStreMaxAttrValue(daofa), 25);
    // The same book brings the same exact sum here, yet this ceiling stays at 1 where the preview
    // above gained a level.
    EXPECT_EQ(DaofaModel::getStreMaxLvByMaterials(daofa).level, 1);
}

// The bag is filled with one item for each reason to be left out (worn, refined, goods 510501, the
// target itself) and with six that may be eaten, so the size check catches a rule that is dropped.
TEST_F(Rules, DunwuEatsBooksFirstAndNothingWornOrRefined) {
    const ItemId target = holdDaofa(510301).itemId;
    // The empty first slot shows that a gap among the worn daofas does no harm to the search for
    // the worn one.
    field({.daofas = std::vector{ItemId{}, *holdDaofa(510201).itemId}});
    holdDaofa(510201, 1, 2);
    holdDaofa(510501);
    const ItemId purple = holdDaofa(510401).itemId;
    const ItemId raised = holdDaofa(510201, 3).itemId;
    const ItemId green = holdDaofa(510201).itemId;
    holdDaofa(510301);
    const ItemId thickBook = hold(115002).itemId;
    const ItemId thinBook = hold(115001).itemId;
    // The six are the two books, both unrefined 510201 that nobody wears, the 510401 and the
    // second 510301.
    EXPECT_EQ(DaofaModel::getDaofaExpsList(target).size(), 6u);

    DaofaModel& daofa = model<DaofaModel>();
    daofa.setDaofasStreItems({purple, thickBook});
    // The purple one and the thick book were chosen by hand beforehand. They stay chosen, but the
    // result is put in order: books from thin to thick, then daofas, with the level 1 piece ahead
    // of the level 3 one of the same goods.
    daofa.autoDaofaAddExpItem(target);
    EXPECT_EQ(daofa.getDaofaHadSelItems(), (std::vector{thinBook, thickBook, green, raised, purple}));
    // Positions count from 1, so this takes out the thick book. Four are left, and removing the
    // fifth does nothing.
    daofa.removeDaofaSelItems(2);
    daofa.removeDaofaSelItems(5);
    // The thin book gives 100, the green one 50, the purple one 400. The raised one gives its own
    // 50 plus the 60 and 80 spent on its two levels, which makes 740 in all.
    EXPECT_EQ(daofa.getDaofaMtrlLvExp(model<BagModel>().item(target)).exp, 100 + 50 + (50 + 60 + 80) + 400);
}

TEST_F(Rules, StrengtheningAndStarsStopAtTheEndsOfTheirTables) {
    const auto rows = std::ssize(config<EquipStreConsumeRow>());
    // A target past the table is cut to the last level, so from rows - 2 only a single step
    // remains to be paid; from rows - 1 there is none, and the cost is 0.
    EXPECT_EQ(EquipModel::getEquipStreCost(3, rows - 2, rows + 9), EquipModel::getEquipStreCostOnce(3, rows - 2));
    EXPECT_EQ(EquipModel::getEquipStreCost(3, rows - 1), 0);
    // A single step asked for far outside the table costs the same as at level rows, instead of
    // failing.
    EXPECT_EQ(EquipModel::getEquipStreCostOnce(3, 999), EquipModel::getEquipStreCostOnce(3, rows));

    // From star level 3 the target is 5, where the first star begins: isJueXin writes level 5 as
    // 1星0品. Costs of the levels passed are added up for each goods, and resources are kept apart
    // from goods.
    const OneKeyStarUp toFirstStar = EquipModel::getOneKeyWakeConsum(EquipModel::getEquipWakeId(102, 3));
    EXPECT_EQ(toFirstStar.targetStarLv, 5);
    EXPECT_EQ(toFirstStar.goods, amounts({{101004, 11}, {101012, 2}}));
    EXPECT_EQ(toFirstStar.resources, amounts({{100001, 45000}}));
    const int top = EquipModel::getEquipWakeId(102, 25);
    EXPECT_TRUE(EquipModel::isEquipWakeMaxLV(top));
    EXPECT_TRUE(EquipModel::getOneKeyWakeConsum(top).goods.empty());
}

// Each master level follows the lowest value among the pieces worn, and empty slots do not pull it
// down to 0. A strengthening of 39 and 60 gives 3, as a master level takes ten levels; refining of
// 7 and 4 gives 2, at two each.
TEST_F(Rules, MasterLevelsGoByTheWorstPiece) {
    const ItemId sword = hold(215001, {.equipData = EquipData{.level = 39, .refineLv = 7, .starLv = 5}}).itemId;
    const ItemId robe = hold(242001, {.equipData = EquipData{.level = 60, .refineLv = 4}}).itemId;
    const ItemId wearer =
        field({.equips = std::vector{sword, ItemId{}, ItemId{}, robe},
               .daofas = std::vector{*holdDaofa(510501, 14, 3).itemId, *holdDaofa(510401, 23, 5).itemId}});
    EXPECT_EQ(EquipModel::getMasterStrelevel(wearer), 3);
    EXPECT_EQ(EquipModel::getMasterRefineLevel(wearer), 2);
    // The robe has no stars, so the five of the sword count for nothing.
    EXPECT_EQ(EquipModel::getMasterWakeupLevel(wearer), 0);
    // The lower daofa is at 14, and at five levels for each master level that makes 2.
    EXPECT_EQ(DaofaModel::getMasterStrelevel(wearer), 2);
    EXPECT_EQ(DaofaModel::getMasterRefineLv(wearer), 2);
    // The robe sits in the fourth slot but is second among the pieces worn, since the two empty
    // slots are skipped.
    EXPECT_EQ(EquipModel::getEquipIndexInPage(robe), 2);
    EXPECT_EQ(EquipModel::getEquipsSuitByGridId(wearer, 501).size(), 1u);
    EXPECT_EQ(EquipModel::isJueXin(model<BagModel>().item(sword)), "1星0品");
    EXPECT_EQ(wearerText(Gear::equip, robe), "凌霜华使用中");
}

TEST_F(Rules, AttributesConvertAndExclusiveEquipmentCountsItsBaseTwice) {
    // Type 3 turns into 203 at ten for one, and both entries are joined: (2 + 1) * 10 = 30. Type 1
    // leaves no trace in the result, and 201 passes through unchanged.
    EXPECT_EQ(mergeAttrConvertByData({{3, 2}, {3, 1}, {1, 4}, {201, 9}}), (std::vector<AttrPair>{{201, 9}, {203, 30}}));
    // Base 100 and 10 a level; the first recast adds 40, and 1 for each quench level.
    EXPECT_EQ(DiscipleModel::getExclusiveAllAttr(7, 1, GoodsId(750025)).at(AttrId::attackBase), 170 + 110 + 40 + 7);
}

TEST_F(Rules, FatesAreWrittenOrderedAndSummed) {
    // The four rows are made for this test: fate 3 is of type 1 and asks for equipment, the others
    // are of type 2 and ask for disciples.
    dbMgr().replaceTable("fate_conf", R"([
        {"id": 1, "name": "甲", "type": 2, "fateItem": [330001], "fateAttr": [[204, 250], [201, 120]], "gotDesc": "与%s同行+5%%%n", "notGetDesc": "缺%s"},
        {"id": 2, "name": "乙", "type": 2, "fateItem": [330001, 350026], "fateAttr": [[204, 1000]], "gotDesc": "", "notGetDesc": "缺%s"},
        {"id": 3, "name": "丙", "type": 1, "fateItem": [215001], "fateAttr": [[204, 7]], "gotDesc": "", "notGetDesc": ""},
        {"id": 4, "name": "丁", "type": 2, "fateItem": [360001], "fateAttr": [[205, 9]], "gotDesc": "", "notGetDesc": ""}])");
    // The id is the goods id with the quality as last digit: the disciple that field() puts up is
    // 350025 of quality 5, hence 3500255.
    dbMgr().replaceTable("disciple_attr_conf",
                         R"([{"id": 3500255, "fate": [1, 2, 3, 4], "normalSkill": 0, "spiritSkill": 0}])");
    // Attribute 204 is kept in hundredths of a percent, so 250 is written as 2.5%, while 201 is
    // written as the plain number 120.
    EXPECT_EQ(YuanFenModel::getFateAttr(1), "与<font color=#03BEED>柳如弦</font>上阵,攻击+2.5%,攻击+120");
    EXPECT_EQ(YuanFenModel::getFateAttr(2, "#111111"),
              "与<font color=#111111>柳如弦</font>和<font color=#111111>祝炎</font>一起上阵,攻击+10%");
    // The name goes in for %s and a doubled percent sign becomes one. The %n that follows is no
    // known mark and stays as text, so three signs in the table end as two.
    EXPECT_EQ(YuanFenModel::getGotDesc(1), "与柳如弦同行+5%%n");
    // The goods passed in is the only partner of fate 1, so no name is left to write. Fate 2 has
    // two partners and names both, even though 330001 is one of them.
    EXPECT_EQ(YuanFenModel::getNotGetDesc(1, GoodsId(330001)), "缺");
    EXPECT_EQ(YuanFenModel::getNotGetDesc(2, GoodsId(330001)), "缺柳如弦和祝炎");

    const ItemId disciple = field({.fateList = std::vector<std::int64_t>{3, 2}});
    std::string names;
    for (const ListedFate& fate : YuanFenModel::getGoodsfateListByQuality(disciple, 5)) names += fate.name;
    // The active fates 2 and 3 lead, in this order although the grid lists 3 first; the inactive 4
    // and 1 follow.
    EXPECT_EQ(names, "乙丙丁甲");
    EXPECT_EQ(YuanFenModel::getYuanFenAddAttr(), (AttrSums{{204, 1000}})) << "a fate of equipment is not summed";
    // Fate 4 is not active, yet its owner is found, because the search goes by the goods a fate
    // asks for.
    EXPECT_EQ(YuanFenModel::getfateBylineup(GoodsId(360001), FateSlot(1)), std::vector{disciple});
}

TEST_F(Rules, RefundsReturnWhatWasSpent) {
    // Holds a new disciple for each call and returns the goods list as a copy, so nothing points
    // into the temporary result.
    const auto refundOf = [&](int goodsId, const DiscipleData& data) {
        return model<RecycleModel>()
            .calculateRecycleResourceDisciple({&hold(goodsId, {.discipleData = data})})[0]
            .goodsList;
    };
    EXPECT_EQ(refundOf(340001, {.level = 1, .quality = 4}), amounts({{100007, 200}}));
    // The leader gives back nothing, whatever its level.
    EXPECT_TRUE(refundOf(321001, {.level = 50, .quality = 2, .isLeading = true}).empty());
    // Two quench levels of 40 and 60 at 10 silver a point, a recast, four breakthroughs that took two copies.
    EXPECT_EQ(refundOf(340001, {.level = 2,
                                .exp = 25,
                                .quality = 4,
                                .breakLv = 4,
                                .trainTimes = std::vector<std::int64_t>{2, 1},
                                .recastLv = 1,
                                .quenchLv = 2,
                                .quenchExp = 10,
                                .soulCount = 6}),
              amounts({{116101, 10},
                       {100001, 20000 + 1100 + 150000},
                       {116003, 2},
                       {116002, 1},
                       {101003, 15},
                       {101002, 1},
                       {109001, 1},
                       {101001, 300},
                       {101005, 6},
                       {100007, 600}}));

    const Item& sword = hold(
        214001, {.equipData = EquipData{.quality = 4, .refineLv = 2, .refineExp = 7, .starLv = 2, .totalConsume = 90}});
    // Unlike a disciple's refund, this list is not joined: the 90 spent on strengthening and the
    // 15000 for the stars are separate entries of 100001.
    EXPECT_EQ(RecycleModel::calculateRecycleResourceEquip({&sword})[0].goodsList, amounts({{100001, 90},
                                                                                           {111004, 1},
                                                                                           {111002, 1},
                                                                                           {111001, 1},
                                                                                           {101004, 5},
                                                                                           {101012, 2},
                                                                                           {100001, 15000},
                                                                                           {100012, 100}}));
    EXPECT_EQ(RecycleModel::calculateRecycleResourceDaoFa({&holdDaofa(510201, 2, 2)})[0].goodsList,
              amounts({{100001, 60}, {101011, 2}, {100001, 4000}, {101011, 1}}));
}

TEST_F(Rules, OnlyWhatWasRaisedOrIsPreciousIsOfferedForRecycling) {
    // An exp of 30 at level 1 still counts as untouched, and one point more makes the rune worth
    // offering.
    hold(600012, {.runeData = RuneData{.level = 1, .normalExp = 30}});
    const ItemId fed = hold(600012, {.runeData = RuneData{.level = 1, .normalExp = 31}}).itemId;
    holdDaofa(510301);
    holdDaofa(510301, 1, 2);
    // This one was not raised at all and is offered for its goods alone; of the two 510301 only
    // the refined one is.
    holdDaofa(510401);
    const ItemId busy = hold(330001, {.discipleData = DiscipleData{.quality = 3}}).itemId;
    field({.runes = std::vector{fed}});

    ASSERT_EQ(RunesModel::getRecycleDataInRunesBag().size(), 1u);
    // Being worn does not keep the rune out of the list, it only marks the entry.
    EXPECT_TRUE(RunesModel::getRecycleDataInRunesBag()[0].isWorn);
    EXPECT_TRUE(RunesModel::getRecycleDataInRunesBag(std::vector{5, 6}).empty());
    EXPECT_EQ(DaofaModel::getRecycleDataInDaofaBag().size(), 2u);

    DiscipleModel& disciples = model<DiscipleModel>();
    // The second disciple is the one that field() put up.
    EXPECT_EQ(disciples.getRecycleDataInDiscipleBag().size(), 2u);
    // The model keeps this function, so the id is captured by value. A veto that answers true
    // takes the disciple out, which leaves the fielded one.
    disciples.addRecycleVeto([busy](ItemId itemId) { return itemId == busy; });
    ASSERT_EQ(disciples.getRecycleDataInDiscipleBag().size(), 1u);
    EXPECT_TRUE(disciples.getRecycleDataInDiscipleBag()[0].isLineupRecycle);
}

TEST_F(Rules, ALineupPushChangesOnlyWhatItCarries) {
    LineupModel& lineup = model<LineupModel>();
    // Holds before any lineup has been set.
    EXPECT_TRUE(lineup.isBattleFull());
    field({.attrList = std::vector<Attr>{{101, 5}, {102, 6}},
           .fightPoint = 40,
           .fateList = std::vector<std::int64_t>{1}});
    // Grid 9 is not in the lineup and has to be passed over without disturbing grid 2.
    const M_Lineup::GridPush push{
        .gridList = std::vector<LineupGrid>{{.idx = GridId(9)},
                                            {.idx = GridId(2), .attrList = std::vector<Attr>{{104, 1}, {101, 8}}}}};
    lineup.onSynAttrs(push);
    lineup.onSynData(push);
    const LineupGrid& grid = lineup.grids()[0];
    // Attributes are merged by type: 101 goes from 5 to 8, 102 stays, and 104 is added.
    EXPECT_EQ(*grid.attrList, (std::vector<Attr>{{101, 8}, {102, 6}, {104, 1}}));
    EXPECT_EQ(grid.fightPoint, 40);
    // Fates are not merged like attributes: the push brings none for this grid, and its old list
    // is gone.
    EXPECT_TRUE(grid.fateList.empty());
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

TEST_F(Rules, RebirthListsOnlyWhatTheChosenOptionsWouldGiveBack) {
    struct Case {
        const char* what;
        DiscipleData data;
        DiscipleOptions options;
        bool listed;
    };
    // Without options a disciple has to be raised, and the leader fails at level 39 but passes at
    // 45. The first option, into souls, takes new disciples but not the leader. The second goes by
    // the quenching alone, where one level is enough for purple but not for orange or the leader.
    const Case cases[] = {
        {"a raised disciple", {.level = 9, .quality = 3, .isNew = false}, {}, true},
        {"a new one", {.level = 1, .quality = 3, .isNew = true}, {}, false},
        {"a new one into souls", {.level = 1, .quality = 3, .isNew = true}, {true, false, false, false}, true},
        {"purple quenched once",
         {.quality = 4, .isNew = false, .recastLv = 1, .quenchLv = 1, .quenchExp = 0},
         {false, true, false, false},
         true},
        {"orange quenched once",
         {.quality = 5, .isNew = false, .recastLv = 1, .quenchLv = 1, .quenchExp = 0},
         {false, true, false, false},
         false},
        {"pills, but the exclusive test decides",
         {.quality = 3, .drugs = {{.goodsId = GoodsId(102001), .count = 2}}, .isNew = false},
         {false, true, true, false},
         false},
        {"the leader below its level", {.level = 39, .quality = 3, .isLeading = true, .isNew = false}, {}, false},
        {"the leader", {.level = 45, .quality = 3, .isLeading = true, .isNew = false}, {}, true},
        {"the leader into souls",
         {.level = 45, .quality = 3, .isLeading = true, .isNew = false},
         {true, false, false, false},
         false},
        {"the leader quenched once",
         {.level = 45, .quality = 3, .isLeading = true, .isNew = false, .quenchLv = 1},
         {false, true, false, false},
         false},
        {"the leader quenched twice",
         {.level = 45, .quality = 3, .isLeading = true, .isNew = false, .quenchLv = 2},
         {false, true, false, false},
         true},
    };
    for (const Case& one : cases) {
        const Item& disciple = hold(330001, {.discipleData = one.data});
        // The list holds just this disciple, so items of earlier cases cannot change the size, and
        // the text names the case that fails.
        EXPECT_EQ(model<RecycleModel>().rebirthSort({&disciple}, one.options).size(), one.listed ? 1U : 0U) << one.what;
    }

    const Item& plain = hold(212001, {.equipData = EquipData{.quality = 2, .level = 1, .refineLv = 0}});
    // An equipment that was not raised is listed only when the flag is set; a daofa has no such
    // flag and needs a level or refining above 1.
    EXPECT_TRUE(RecycleModel::rebirthEquipSort({&plain}, false).empty());
    EXPECT_EQ(RecycleModel::rebirthEquipSort({&plain}, true).size(), 1U);
    EXPECT_TRUE(RecycleModel::rebirthDaofaSort({&holdDaofa(510301, 1, 1)}).empty());
    EXPECT_EQ(RecycleModel::rebirthDaofaSort({&holdDaofa(510301, 2, 1)}).size(), 1U);
    EXPECT_EQ(RecycleModel::reverseSort(std::vector{1, 2, 3}), (std::vector{3, 2, 1}));
}

}  // namespace
}  // namespace cloudstep
