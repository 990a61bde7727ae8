/*
 * Answers questions about disciples from the bag's records and the config tables, and announces
 * changes to those records. Pushed data is handed to the bag; patches that the bag reports come
 * back through relayBagChanges to onBagChanged, which fires the matching event. The model itself
 * keeps just the last soul-refine reply, the flag for leaving the detail screen, and the recycle
 * vetoes. getDiscipleSortList sets the order that the recycling list builds on, and the exclusive
 * equipment totals are assembled from the quenching and recasting parts.
 */
#include "game/roster/disciple/disciple_model.h"

#include <algorithm>
#include <tuple>

#include "game/base/attr/attr.h"
#include "game/base/goods/goods_info.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/bag/exp_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/lineup/worn_gear.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

BagModel& heldBag() {
    return model<BagModel>();
}

// Quality and level are negated so that higher values sort first; the lower goods id decides when
// both are equal.
bool isBetter(const Item* a, const Item* b) {
    const auto key = [](const Item* item) {
        return std::tuple(-item->discipleData.quality, -item->discipleData.level, *item->goodsId);
    };
    return key(a) < key(b);
}

// The list is indexed by level, starting at 0. A level below 0 or past the end gives null, which
// lets callers ask for the level after the current one and read null as the top.
template <class Row>
const Row* rowOfLevel(const std::vector<int>& idsFromLevelZero, std::int64_t level) {
    return level >= 0 && level < std::ssize(idsFromLevelZero) ? config<Row>().find(idsFromLevelZero[level]) : nullptr;
}

}  // namespace

void DiscipleModel::relayBagChanges() {
    model<BagModel>().EVENT_BAG_INFO_CHANGED.subscribe([](const BagChange& change) {
        // Changes without a patched record stop here, because onBagChanged dereferences it
        // unchecked.
        if (change.patched) model<DiscipleModel>().onBagChanged(change);
    });
}

void DiscipleModel::onBagChanged(const BagChange& change) {
    const PatchedRecord& patch = *change.patched;
    switch (patch.what) {
        case BagPatch::disciple: EVENT_UPDATE_DISCIPLE.fire(patch.itemId); break;
        case BagPatch::discipleAttr: EVENT_UPDATE_DISCIPLE_ATTR.fire(patch.itemId); break;
        case BagPatch::training: EVENT_TRAIN_DISCIPLE.fire(patch.itemId); break;
        case BagPatch::practice: EVENT_PRACTICE_CHANGED.fire(); break;
        default: break;
    }
}

void DiscipleModel::onSynData(const M_Disciple::DataPush& push) {
    for (const DiscipleData& fields : push.list) heldBag().updateDiscipleData(fields);
}

void DiscipleModel::onSynAttrs(const M_Disciple::AttrsPush& push) {
    for (const M_Disciple::BaseAttrs& entry : push.list) heldBag().updateDiscipleAttr(entry.itemId, entry.baseAttrList);
}

void DiscipleModel::onUseDrug(const M_Disciple::DrugRequest& taken) {
    heldBag().updateDiscipleDrugsData(taken.itemId, {taken.drug.goodsId, taken.drug.count});
}

void DiscipleModel::setRefineLv(const DiscipleData& reply) {
    // Stored before the event fires, so a listener that calls getNewDiscipleData already gets this
    // reply.
    _lastRefine = reply;
    EVENT_LIANHUN_SUM.fire(reply);
}

void DiscipleModel::tipsReturn(DisciplePage page, ItemId itemId) {
    // The flag is a snapshot: getCheckPage repeats this answer until the next call, even if the
    // practice value changes in between.
    _checkPage = page == DisciplePage::soulRefine && heldBag().item(itemId).discipleData.practice > 0;
}

SortedDisciples DiscipleModel::getDiscipleSortList() const {
    const LineupModel& lineup = model<LineupModel>();
    SortedDisciples sorted;
    for (const LineupGrid* grid : lineup.getDiscipleList()) {
        // A grid whose disciple is not found in the bag is passed over, so lineupLen counts the
        // disciples listed, not the grids.
        if (const Item* disciple = heldBag().getGoodsInfoByItemId(grid->discItemId)) sorted.list.push_back(disciple);
    }
    sorted.lineupLen = sorted.list.size();

    Items rest = heldBag().getBagDataByBagType(BagType::DISCIPLE);
    // Disciples in the lineup are already listed above and would otherwise appear twice.
    std::erase_if(rest, [](const Item* disciple) { return getDiscipleIsBattle(disciple->itemId); });
    std::stable_sort(rest.begin(), rest.end(), isBetter);
    // Sorting comes first and the partition is stable, so both the fate slot group and the rest
    // stay in isBetter order. With 2 disciples in the lineup, 1 in a fate slot and 5 others,
    // lineupLen is 2 and lineupYFLen is 3.
    const auto free = std::stable_partition(
        rest.begin(), rest.end(), [&](const Item* disciple) { return lineup.isYuanFenDisciple(disciple->itemId); });
    sorted.lineupYFLen = sorted.lineupLen + (free - rest.begin());
    sorted.list.insert(sorted.list.end(), rest.begin(), rest.end());
    return sorted;
}

Items DiscipleModel::getSoulSortList() const {
    return heldBag().getBagDataByBagType(BagType::SOUL);
}

std::vector<DiscipleToRecycle> DiscipleModel::getRecycleDataInDiscipleBag() const {
    // Quality and the vetoes are tested just for disciples outside the lineup and the fate slots;
    // those standing in either are offered regardless, with a flag that tells which.
    const auto isFree = [this](const Item& disciple) {
        return disciple.discipleData.quality < kUnrecyclableQuality &&
               std::none_of(_recycleVetoes.begin(), _recycleVetoes.end(),
                            [&](const auto& isBusy) { return isBusy(disciple.itemId); });
    };
    const SortedDisciples sorted = getDiscipleSortList();
    std::vector<DiscipleToRecycle> offered;
    for (size_t index = 0; index < sorted.list.size(); ++index) {
        // The group follows from the position in the sorted list: with lengths 2 and 3, indexes 0
        // and 1 are in the lineup, index 2 is in a fate slot, and from 3 on isFree decides.
        const bool inGrid = index < sorted.lineupLen;
        const bool standing = index < sorted.lineupYFLen;
        if (standing || isFree(*sorted.list[index]))
            offered.push_back({sorted.list[index], inGrid, standing && !inGrid});
    }
    return offered;
}

bool DiscipleModel::getDiscipleIsBattle(ItemId itemId) {
    return model<LineupModel>().getDiscipleDataFormItemId(itemId);
}

FateSlot DiscipleModel::getDiscipleIsFate(ItemId itemId) {
    return model<LineupModel>().fateSlotOf(itemId);
}

int DiscipleModel::getRealmLv(ItemId itemId) {
    return static_cast<int>(heldBag().item(itemId).discipleData.realmLv);
}

Amount DiscipleModel::getDisCipleNeedExp(std::int64_t level, std::int64_t quality) {
    // Quality is used directly as an index into the row's list, so it must lie within that list.
    return config<DiscipleExpRow>().at(level).exp[quality];
}

std::vector<GoodsId> DiscipleModel::getDiscipleExpGoods() {
    return commonConfig<std::vector<GoodsId>>("discipleExpGoods");
}

GoodsAmounts DiscipleModel::getUpMaterialsByLv(const DiscipleData& disciple, int targetLevel) {
    // Starts below zero so that experience already gained is deducted. From level 3 with 40 gained
    // to level 5, at costs of 100 and 150, the need is 100 + 150 - 40 = 210. The target level's
    // own cost is not included.
    Amount needed = -disciple.exp;
    for (auto level = *disciple.level; level < targetLevel; ++level)
        needed += getDisCipleNeedExp(level, disciple.quality);
    return planExpGoods(getDiscipleExpGoods(), needed);
}

LevelInReach DiscipleModel::getUpMaxLvByMaterials(const DiscipleData& disciple) {
    // The total joins what the held goods would give with what the disciple has already gained,
    // the same allowance that getUpMaterialsByLv makes.
    LevelInReach reach{static_cast<int>(disciple.level), heldExp(getDiscipleExpGoods()) + disciple.exp};
    Amount needed = 0;
    for (int level = reach.level; level <= config<DiscipleExpRow>().back().id && needed < reach.exp; ++level) {
        needed += getDisCipleNeedExp(level, disciple.quality);
        reach.level = level;
    }
    return reach;
}

std::vector<AttrPair> DiscipleModel::getDisUpgradAttrs(GoodsId goodsId, std::int64_t level) {
    const DiscipleAttrRow* row = getDiscipleAttrConf(goodsId);
    const std::vector<AttrPair> gains = row ? attrsAtLevel(row->lvAddAttribute, level) : std::vector<AttrPair>{};
    // A disciple without an attribute row and a level without gains end up alike: a debug line,
    // then an empty list passed on.
    if (gains.empty()) printDebug("没找到升级加成属性 {} {}", goodsId, level);
    return mergeAttrConvertByData(gains);
}

std::string DiscipleModel::isXiulian(const Item& disciple) {
    return disciple.discipleData.refineLv == 0 ? "未炼魂" : "已炼魂";
}

std::string DiscipleModel::isChongZhu(const Item& disciple) {
    return disciple.discipleData.recastLv == 0 ? "未重铸" : "已重铸";
}

std::string DiscipleModel::isPeiYan(const Item& disciple) {
    const DiscipleData& data = disciple.discipleData;
    const bool trained =
        std::any_of(data.trainTimes.begin(), data.trainTimes.end(), [](auto times) { return times > 0; });
    // The flag alone is enough, even when every training counter is 0.
    return trained || data.flag ? "已洗髓" : "未洗髓";
}

std::string DiscipleModel::isDanYao(const Item& disciple) {
    return disciple.discipleData.drugs.empty() ? "未服用" : "已服用";
}

std::string DiscipleModel::isCuiLian(const Item& disciple) {
    const DiscipleData& data = disciple.discipleData;
    // Quench experience counts as a start, so level 0 with some experience shows as 0级 rather than
    // as not quenched.
    return data.quenchLv == 0 && data.quenchExp == 0 ? "未淬炼" : fmt::format("{}级", *data.quenchLv);
}

const GoodsRow* DiscipleModel::getDiscipleCfg(GoodsId goodsId) {
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    return row && row->goodsType == GoodsType::DISCIPLE ? row : nullptr;
}

std::vector<const GoodsRow*> DiscipleModel::allDiscipleCfgs() {
    return config<GoodsRow>().where([](const GoodsRow& row) { return row.goodsType == GoodsType::DISCIPLE; });
}

std::string DiscipleModel::getDiscipleName(GoodsId goodsId) {
    return discipleName(goodsId);
}

Amount DiscipleModel::getDiscipleSoul(GoodsId goodsId) {
    // The link runs from the soul to its disciple through compound, so finding the soul means
    // searching the goods table. A disciple that no soul points to counts as 0.
    // getDiscipleIdBySoulId follows the same link the direct way.
    const GoodsRow* soul = config<GoodsRow>().findIf(
        [&](const GoodsRow& row) { return row.goodsType == GoodsType::DISCIPLE_SOUL && row.compound == goodsId; });
    return soul ? heldBag().getGoodsCountById(soul->id) : 0;
}

GoodsId DiscipleModel::getDiscipleIdBySoulId(GoodsId soulId) {
    const GoodsRow* row = config<GoodsRow>().find(soulId);
    // Goods that are not a soul, or have no row, give a default GoodsId.
    return row && row->goodsType == GoodsType::DISCIPLE_SOUL ? row->compound : GoodsId{};
}

GoodsAmount DiscipleModel::getTraiCnonsume(int trainType) {
    return config<DiscipleTrainRow>().at(trainType).consume;
}

std::optional<GoodsAmount> DiscipleModel::getFirstExtraConsume(int trainType) {
    return config<DiscipleTrainRow>().at(trainType).firstExtraConsume;
}

std::optional<GoodsAmount> DiscipleModel::getExtraConsume(int trainType) {
    return config<DiscipleTrainRow>().at(trainType).extraConsume;
}

const BreakRow* DiscipleModel::breakRow(const Item& disciple, std::int64_t breakLv) {
    // The attribute row is looked up with this disciple's own quality as well as its kind. Null
    // therefore means either no such row or a breakthrough level outside its list.
    const DiscipleAttrRow* row = getDiscipleAttrConf(disciple.goodsId, static_cast<int>(disciple.discipleData.quality));
    return row ? rowOfLevel<BreakRow>(row->breakLvIds, breakLv) : nullptr;
}

const ExclusiveRecastRow* DiscipleModel::recastRow(GoodsId equipId, std::int64_t recastLv) {
    const GoodsRow* equip = config<GoodsRow>().find(equipId);
    return equip ? rowOfLevel<ExclusiveRecastRow>(equip->recastLvIds, recastLv) : nullptr;
}

ExclusiveAttrs DiscipleModel::getClAttrLst(std::int64_t quenchLv, GoodsId equipId) {
    const GoodsRow& equip = config<GoodsRow>().at(equipId);
    if (equip.quenchingAddAttrs.empty()) printErr("{}不存在quenchingAddAttrs", equip.name);
    ExclusiveAttrs attrs;
    // The map first holds the gain per level, and the next loop turns it into totals, so the order
    // of the two loops matters. A base of 100 with a step of 20 gives 160 at level 3; a base
    // without a step reads 0 here and stays at 100.
    for (const AttrPair& step : equip.quenchingAddAttrs) attrs[step.attrType] = step.attrValue;
    for (const AttrPair& base : equip.initQuenchingAttrs) {
        attrs[base.attrType] = base.attrValue + attrs[base.attrType] * quenchLv;
    }
    return attrs;
}

ExclusiveAttrs DiscipleModel::getExclusiveCZAttr(std::int64_t recastLv, std::int64_t quenchLv, GoodsId equipId) {
    ExclusiveAttrs attrs = getClAttrLst(recastLv, equipId);
    const ExclusiveRecastRow* row = recastRow(equipId, recastLv);
    if (!row) return attrs;
    for (const AttrPair& gain : row->addAttrs) attrs[gain.attrType] += gain.attrValue;
    // Recasting extras are ten-thousandths per quench level: 500 at quench level 30 adds 1.5.
    // Dividing by a double keeps the fraction.
    for (const AttrPair& gain : row->extraAddAttrs) attrs[gain.attrType] += gain.attrValue * quenchLv / 10000.0;
    return attrs;
}

ExclusiveAttrs DiscipleModel::getExclusiveAllAttr(std::int64_t quenchLv, std::int64_t recastLv, GoodsId equipId) {
    ExclusiveAttrs attrs = getClAttrLst(quenchLv, equipId);
    // The two levels are passed in the opposite order to this method's own parameters. Both have
    // the same type, so the compiler would not notice a swap.
    for (const auto& [attrType, value] : getExclusiveCZAttr(recastLv, quenchLv, equipId)) attrs[attrType] += value;
    return attrs;
}

}  // namespace cloudstep
