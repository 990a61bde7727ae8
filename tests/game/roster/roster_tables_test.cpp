// Every id that the tables of disciples and gear mention exists, and the tables have the shape that screens count on.
#include <gtest/gtest.h>

#include "game/base/qiling_config.h"
#include "game/base/runes_config.h"
#include "game/base/unit_config.h"
#include "game/inventory/daofa/daofa_model.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "game/roster/yuanfen/yuanfen_model.h"

namespace cloudstep {
namespace {

// 0 stands for none.
template <class Row, class Id>
void expectRow(Id id) {
    // A missing row is reported with the table and the id and does not stop the loop, so one run
    // shows all gaps.
    EXPECT_TRUE(!id || config<Row>().has(id)) << fmt::format("{} lacks {}", Row::table, id);
}

void expectKnown(GoodsId goodsId) {
    expectRow<GoodsRow>(goodsId);
}
void expectKnown(const GoodsAmount& goods) {
    expectKnown(goods.goodsId);
}
void expectKnown(const AttrPair& attr) {
    expectRow<AttrDefineRow>(attr.attrType);
}
// Only the attributes are looked up; the rest of the range is not checked.
void expectKnown(const LevelAttrs& range) {
    for (const AttrPair& attr : range.attrs) expectKnown(attr);
}

// The overload is chosen by the type of each entry, so lists of goods, amounts and attributes can
// go into one call. An empty list passes.
template <class... Lists>
void expectAllKnown(const Lists&... lists) {
    (std::for_each(lists.begin(), lists.end(), [](const auto& entry) { expectKnown(entry); }), ...);
}

TEST(RosterTables, OfGoodsAndDisciples) {
    Services services;
    for (const GoodsRow& row : config<GoodsRow>()) {
        // Single ids are put in an array to go through the same check as the lists, and a 0 among
        // them passes as none.
        expectAllKnown(std::array{row.soulId, row.equipId, row.chipId, row.compound, row.changeID, row.discipleId},
                       row.resolve, row.yfDisciple, row.changeSymbol, row.addAttrs, row.streAddAttrs,
                       row.refineAddAttrs, row.symbolAddAttrs);
        expectRow<ModelRow>(row.model);
        expectRow<EquipSuitRow>(row.suitId);
        for (const int id : row.attrIds) expectRow<DiscipleAttrRow>(id);
        for (const int id : row.recastLvIds) expectRow<ExclusiveRecastRow>(id);
        // The last recast id of a goods must also be the end of its run of rows: if the next id
        // existed, the list would stop too early.
        EXPECT_TRUE(row.recastLvIds.empty() || !config<ExclusiveRecastRow>().has(row.recastLvIds.back() + 1));
        // Goods that can gain stars need a row for star level 0, where each piece starts.
        EXPECT_TRUE(!row.upstarId || EquipModel::getEquipStarConf(0, row.upstarId));
    }
    for (const DiscipleAttrRow& row : config<DiscipleAttrRow>()) {
        expectAllKnown(row.initAttrs, row.lvAddAttribute, row.combineDisciple);
        for (const int id : row.breakLvIds) expectRow<BreakRow>(id);
        for (const int id : row.fate) expectRow<FateRow>(id);
        expectRow<SkillRow>(row.normalSkill);
        // A skill's three levels are consecutive ids counted from the one in the table. The
        // combination skill may be 0, and without the guard the loop would look for rows 1 and 2;
        // the spirit skill has no guard, so each disciple must have one.
        for (int level = 0; level < 3; ++level) {
            expectRow<SkillRow>(row.spiritSkill + level);
            if (row.combinationSkill) expectRow<SkillRow>(row.combinationSkill + level);
        }
    }
    for (const SkillRow& row : config<SkillRow>()) {
        for (const int id : row.buffDescId) expectRow<BuffDescRow>(id);
    }
    for (const BreakRow& row : config<BreakRow>())
        expectAllKnown(row.goodsCost, row.newDisciple, row.resCost, row.addAttrs);
    for (const ExclusiveRecastRow& row : config<ExclusiveRecastRow>())
        expectAllKnown(row.goodsCost, row.resCost, row.addAttrs);
    for (const SoulRealmRow& row : config<SoulRealmRow>()) expectRow<SoulRefineRow>(row.needSoulLv);
    for (const FateRow& row : config<FateRow>()) expectAllKnown(row.fateItem, row.fateAttr);
    for (const FateLevelRow& row : config<FateLevelRow>()) expectAllKnown(row.addAttrs);
    for (const QilingRewardRow& row : config<QilingRewardRow>()) expectAllKnown(row.reward);
    for (const QilingChallengeRow& row : config<QilingChallengeRow>()) {
        expectAllKnown(row.winReward, row.costItem, std::array{row.disciple});
        expectRow<ModelRow>(row.model);
    }
    // Quench rows start at level 0, and the last of them must reach the level that the final row
    // of the other table asks for, or that row could not be attained.
    EXPECT_EQ(config<ExclusiveQuenchRow>().front().id, 0);
    EXPECT_GE(config<ExclusiveQuenchRow>().back().id, config<ExclusiveProficRow>().back().needQuenchLv);
}

TEST(RosterTables, OfGearAndXinfa) {
    Services services;
    // These settings are plain lists of goods ids under a text key, so a wrong id in them would
    // show up nowhere else in this test.
    for (const char* key : {"discipleExpGoods", "refineGoods", "quenchStone", "daoFaExpGoods", "onceClGoodsLst",
                            "initDaoFa", "equipWakeChoose"}) {
        expectAllKnown(commonConfig<std::vector<GoodsId>>(key));
    }
    expectAllKnown(EquipModel::getEquipWakeResolveReward());
    for (const EquipSuitRow& row : config<EquipSuitRow>())
        expectAllKnown(row.equips, row.addAttrs_2, row.addAttrs_3, row.addAttrs_4);
    for (const EquipUpStarRow& row : config<EquipUpStarRow>()) {
        expectAllKnown(row.upgradeCost, row.propsCost1, row.propsCost2, row.lvAddAttrs);
        // The star must depend on the star level alone: the row found under starLv + 1 has to
        // agree with every row of that level, whichever equipment it belongs to.
        EXPECT_EQ(config<EquipUpStarRow>().at(row.starLv + 1).star, row.star);
    }
    // Whole division ties each threshold to the id: row 3 must ask for strengthening 30 to 39,
    // refining and awakening 6 or 7, and daofa level 15 to 19.
    for (const MasterRow& row : config<MasterRow>()) {
        EXPECT_EQ((std::array{row.streLevel / 10, row.refineLevel / 2, row.awakeLevel / 2, row.daofaStreLv / 5}),
                  (std::array{row.id, row.id, row.id, row.id}));
    }
    for (const DaofaRefineRow& row : config<DaofaRefineRow>()) expectAllKnown(row.consum[6], row.resource[6]);
    // The last row must carry no cost here, as nothing comes after it to pay for.
    EXPECT_FALSE(config<SymbolUpRow>().back().cost[6]);
    // The type worked out from a first id has to lead back to the row that names it.
    for (const XinFaTypeRow& type : config<XinFaTypeRow>())
        EXPECT_EQ(XinFaModel::getXInfaTypeId(type.firstId), type.id);
    for (const XinFaRow& row : config<XinFaRow>()) {
        // A missing next id becomes 0, which passes as the end of the chain.
        expectRow<XinFaRow>(row.nextId.value_or(0));
        for (const int task : row.tasks) EXPECT_NE(XinFaModel::getTaskDes(task), "");
    }
}

}  // namespace
}  // namespace cloudstep
