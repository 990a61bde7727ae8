// The attributes of disciples, equipment, daofa and runes.
#include "standin/features/growth.h"

#include <cmath>

#include "game/inventory/equip/equip_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/runes/runes_model.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"

namespace cloudstep::standin {
namespace {

constexpr int kFirstPotential = 20;

using AttrMap = std::map<std::int64_t, Attr>;

const GoodsRow& rowOfGrowth(const Item& item) {
    return config<GoodsRow>().at(item.goodsId);
}

AttrMap toAttrMap(const AttrSums& sums) {
    AttrMap attrs;
    for (const Attr& attr : toAttrList(sums)) attrs[attr.attrType] = attr;
    return attrs;
}

void addAttrMap(AttrSums& sums, const AttrMap& attrs) {
    for (const auto& [attrType, attr] : attrs) sums[static_cast<int>(attrType)] += attr.attrValue;
}

// What it starts with, and the gain of each level from `first` up to the one before `reached`.
AttrMap grown(const std::vector<AttrPair>& start, const std::vector<LevelAttrs>& gains, int first,
              std::int64_t reached) {
    AttrSums sums;
    addAttrs(sums, start);
    addAttrs(sums, attrsAtLevel(gains, first), 0);
    // With `first` 1, a `reached` of 3 adds the gains of levels 1 and 2, and a `reached` of 1 adds
    // none.
    for (int level = first; level < reached; ++level) addAttrs(sums, attrsAtLevel(gains, level));
    return toAttrMap(sums);
}

// Every breakthrough up to the present one counts, not just the latest, so `breakLvIds` needs an
// entry for each of them.
void addBreakthroughs(AttrSums& sums, const DiscipleAttrRow& row, const DiscipleData& data) {
    for (int breakLv = 1; breakLv <= data.breakLv; ++breakLv) {
        const BreakRow& reached = config<BreakRow>().at(row.breakLvIds.at(breakLv));
        addAttrs(sums, reached.addAttrs);
        for (const AttrPair& extra : reached.extraAddAttrs) {
            // The extra grows with the level and the breakthrough's number, in ten-thousandths
            // rounded to the nearest: 300 at level 11 for the second is 300 * 10 * 2 = 6000, which
            // gives 1. At level 1 it gives nothing.
            sums[extra.attrType] += (extra.attrValue * (data.level - 1) * breakLv + 5000) / 10000;
        }
    }
}

// Pills name the totals, but add to the bases that those are worked out from.
void addPills(AttrSums& sums, const DiscipleData& data) {
    const std::map<int, int> bases{{AttrId::attack, AttrId::attackBase},
                                   {AttrId::defence, AttrId::defenceBase},
                                   {AttrId::hpmax, AttrId::hpmaxBase}};
    for (const Goods& pill : data.drugs) {
        for (const auto& [attrType, value] : config<GoodsRow>().at(pill.goodsId).addAttrs) {
            // `withTotals` overwrites the totals, so a pill's attack put there would be lost. Put
            // in the base, it is also raised by the ratio.
            sums[bases.contains(attrType) ? bases.at(attrType) : attrType] += value * pill.count;
        }
    }
}

AttrSums ownAttrs(const Item& disciple) {
    const DiscipleData& data = disciple.discipleData;
    // Qualities count from 1, so quality 1 takes the first of `attrIds`.
    const DiscipleAttrRow& row = config<DiscipleAttrRow>().at(rowOfGrowth(disciple).attrIds.at(data.quality - 1));
    AttrSums sums;
    // The gains here are listed under the level they lead to: level 3 adds those of 2 and 3, and
    // level 1 has only the initial attributes.
    addAttrMap(sums, grown(row.initAttrs, row.lvAddAttribute, 2, data.level + 1));
    addBreakthroughs(sums, row, data);
    // The potentials are read back from the list that `updateAttrs` is about to replace, and put
    // into the sums so that they survive it. Nothing else is taken from the old list, so working
    // it out again does not pile up gains.
    for (const int potential : {getAttackPtlId(), getDefencePtlId(), getHpmaxPtlId()}) {
        sums[potential] = getAttrValue(potential, data.baseAttrList).value_or(0);
        addAttrs(sums, {getAttrConvertValue(potential, sums[potential])});
    }
    addPills(sums, data);
    addAttrs(sums, config<SoulRefineRow>().at(*data.refineLv).addAttrs);
    if (const SoulRealmRow* realm = DiscipleModel::getSoulReaimConf(data.realmLv)) addAttrs(sums, realm->addAttrs);
    return sums;
}

// Strengthening counts from level 1 and refining from 0, as `resetGrowth` sets them, so a new
// piece has its initial attributes and no gains.
void updateEquip(EquipData& data, const GoodsRow& row) {
    data.streAttrs = grown(row.initStreAttrs, row.streAddAttrs, 1, data.level);
    data.refineAttrs = grown({}, row.refineAddAttrs, 0, data.refineLv);
    const EquipUpStarRow* star = EquipModel::getEquipStarConf(data.starLv, row.upstarId);
    // Without a row for the star level, `starAttrs` stays as it was.
    if (!star) return;
    AttrSums sums;
    addAttrs(sums, star->lvAddAttrs);
    addAttrs(sums, star->addDiscipleAttrs);
    // Stars also give a share of the strengthened attributes, which must therefore be worked out
    // first. The share is in ten-thousandths and cut down: 799 at a `perStre` of 500 gives 39.
    for (const auto& [attrType, attr] : data.streAttrs)
        sums[static_cast<int>(attrType)] += attr.attrValue * star->perStre / 10000;
    data.starAttrs = toAttrMap(sums);
}

// The potentials and pills of an earlier record are not carried over, so a reset disciple starts
// without them.
DiscipleData newDisciple(const GoodsRow& row, bool isLeading) {
    return {.level = 1,
            .exp = 0,
            .quality = row.quality,
            .breakLv = 0,
            .realmLv = 0,
            .refineLv = 0,
            .practice = 0,
            .potenPoint = kFirstPotential,
            .flag = false,
            .trainTimes = std::vector<std::int64_t>{0, 0},
            .isLeading = isLeading,
            .isNew = !isLeading,
            .recastLv = 0,
            .quenchLv = 0,
            .quenchExp = 0,
            .proficLv = 0,
            .soulCount = 0};
}

}  // namespace

std::vector<Attr> toAttrList(const AttrSums& sums) {
    std::vector<Attr> attrs;
    for (const auto& [attrType, value] : sums) attrs.push_back({.attrType = attrType, .attrValue = value});
    return attrs;
}

// Ratios are in ten-thousandths: a base of 1000 with a ratio of 2500 totals 1250. The totals come
// from the bases alone, so a second call changes nothing.
AttrSums withTotals(AttrSums sums) {
    const auto raised = [&](int base, int ratio) { return sums[base] * (10000 + sums[ratio]) / 10000; };
    sums[AttrId::attack] = raised(AttrId::attackBase, AttrId::attackRatio);
    sums[AttrId::defence] = raised(AttrId::defenceBase, AttrId::defenceRatio);
    sums[AttrId::hpmax] = raised(AttrId::hpmaxBase, AttrId::hpmaxRatio);
    return sums;
}

// Disciples are summed afresh because their stored list already has the ratios applied. Equipment
// and daofa are read from their stored maps, so `updateAttrs` has to run first after a change of
// level.
AttrSums attrsOf(const Item& item) {
    AttrSums sums;
    if (item.discipleData.has()) {
        const DiscipleData& data = item.discipleData;
        sums = ownAttrs(item);
        if (data.quenchLv == 0) return sums;
        // Each value is rounded by itself before it is added. These attributes count here but are
        // not part of `baseAttrList`.
        for (const auto& [attrType, value] :
             DiscipleModel::getExclusiveAllAttr(data.quenchLv, data.recastLv, rowOfGrowth(item).equipId)) {
            sums[attrType] += std::llround(value);
        }
    }
    if (item.runeData.has()) addAttrs(sums, {RunesModel::attrOf(item)});
    for (const auto* attrs : {&item.equipData.streAttrs, &item.equipData.refineAttrs, &item.equipData.starAttrs,
                              &item.daofaData.streAttrs, &item.daofaData.refineAttrs}) {
        addAttrMap(sums, *attrs);
    }
    return sums;
}

void updateAttrs(Item& item) {
    const GoodsRow& row = rowOfGrowth(item);
    if (item.discipleData.has()) item.discipleData.baseAttrList = toAttrList(withTotals(ownAttrs(item)));
    if (item.equipData.has()) updateEquip(item.equipData, row);
    if (item.daofaData.has()) {
        item.daofaData.streAttrs = grown(row.initStreAttrs, row.streAddAttrs, 1, item.daofaData.level);
        // Daofa refining starts at 1, not at 0 as for equipment, so `refineLv` 1 gives the initial
        // attributes alone.
        item.daofaData.refineAttrs = grown(row.initRefineAttrs, row.refineAddAttrs, 1, item.daofaData.refineLv);
    }
}

void resetGrowth(Item& item) {
    const GoodsRow& row = rowOfGrowth(item);
    // `isLeading` is read from the old record before that is replaced, so the leader stays the
    // leader.
    if (row.goodsType == GoodsType::DISCIPLE) item.discipleData = newDisciple(row, item.discipleData.isLeading);
    if (row.goodsType == GoodsType::DAOFA) item.daofaData = DaofaData{.level = 1, .streExp = 0, .refineLv = 1};
    if (row.goodsType == GoodsType::RUNES) item.runeData = RuneData{.level = 1, .normalExp = row.initialExp};
    if (row.goodsType == GoodsType::EQUIP) {
        item.equipData =
            EquipData{.quality = row.quality, .level = 1, .refineLv = 0, .refineExp = 0, .totalConsume = 0};
        // Only pieces that can gain stars get a star level; for the others it stays unset.
        if (row.upstarId) item.equipData.starLv = 0;
    }
    // This comes last, since it works from the levels just set.
    updateAttrs(item);
}

// The attributes are renewed first, because both the push and the lineup use them.
void discipleChanged(Player& player, Item& disciple) {
    updateAttrs(disciple);
    M_Disciple::AttrsPush push;
    push.list.push_back({.itemId = disciple.itemId, .baseAttrList = disciple.discipleData.baseAttrList});
    player.push(M_Disciple::onSynAttrs, push);
    refreshLineup(player);
}

void equipChanged(Player& player, Item& equip) {
    updateAttrs(equip);
    refreshLineup(player);
}

// `updateAttrs` goes by the sub-records that an item has, so the same steps serve daofa.
void daofaChanged(Player& player, Item& daofa) {
    equipChanged(player, daofa);
}

// New items of these types get their sub-record here, before a handler raises any level in it.
STANDIN_FEATURE(growth) {
    for (const GoodsType type : {GoodsType::DISCIPLE, GoodsType::EQUIP, GoodsType::DAOFA, GoodsType::RUNES}) {
        onNewItem(type, [](Player&, Item& item) { resetGrowth(item); });
    }
}

}  // namespace cloudstep::standin
