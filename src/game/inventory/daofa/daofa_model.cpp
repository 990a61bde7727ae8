/*
 * Answers questions about daofa from the bag's records and the config tables, and keeps the ids of
 * the materials chosen for dunwu. Lists and sums are worked out anew on each call; the state held
 * here is that selection and a button flag. A changed selection fires EVENT_UPDATE_MATIRIAL, after
 * which the previews resolve the ids to items and add up their experience. Patches of the bag come
 * in through relayBagChanges and go out as daofa events.
 */
#include "game/inventory/daofa/daofa_model.h"

#include <algorithm>
#include <tuple>

#include "game/base/attr/attr.h"
#include "game/base/equip_config.h"
#include "game/base/res_type.h"
#include "game/inventory/gear/master_tracks.h"

namespace cloudstep {
namespace {

constexpr GoodsId kJingyanMaterial{101011};
constexpr Amount kUsualJingyanSilver = 100000;
// From this quality on a daofa is worth recycling even when it was never raised.
constexpr int kPreciousQuality = 4;

BagModel& bagDaofaModel() {
    return model<BagModel>();
}

const GoodsRow& rowOfDaofaModel(const Item& item) {
    return config<GoodsRow>().at(item.goodsId);
}

bool isWornDaofaModel(const Item& item) {
    return DaofaModel::getDisDaofaDress(item.itemId).has_value();
}

// The sort is stable, so items with equal keys keep the order they came in.
template <class Key>
Items sortedByDaofaModel(Items items, Key key) {
    std::stable_sort(items.begin(), items.end(), [&](const Item* a, const Item* b) { return key(*a) < key(*b); });
    return items;
}

Items inMaterialOrder(Items items) {
    return sortedByDaofaModel(std::move(items), [](const Item& item) {
        const GoodsRow& row = rowOfDaofaModel(item);
        // The type and id are negated to sort from high to low, while quality and level run from
        // low to high. Within one type, quality 3 at level 1 comes before quality 3 at level 5,
        // and both before quality 4. An item without a level counts as level 1.
        return std::tuple(-static_cast<int>(row.goodsType), row.quality, item.daofaData.level.orElse(1),
                          -row.id.value());
    });
}

Amount expOfDaofaModel(const Items& materials) {
    Amount exp = 0;
    for (const Item* material : materials) exp += DaofaModel::materialExp(*material);
    return exp;
}

// The highest level whose steps take no more than the budget.
int levelWithin(const Item& daofa, Amount budget) {
    int reached = static_cast<int>(daofa.daofaData.level);
    Amount needed = 0;
    // `needed` runs one step ahead of `reached`: a level is accepted once the steps before it fit
    // the budget. From level 3 with steps of 100 and 150, a budget of 250 gives level 5 and 249
    // gives level 4. A negative budget skips the loop and leaves the level as it is.
    for (int level = reached; level <= DaofaModel::getDaofaDunwuMaxLev() && needed <= budget; ++level) {
        needed += DaofaModel::getDaofaStreExp(rowOfDaofaModel(daofa).quality, level);
        reached = level;
    }
    return reached;
}

// Reads the first range and its first attribute alone, and gives 0 when the table has neither.
std::int64_t gainOfLevel(const Item& daofa, std::int64_t level) {
    const std::vector<LevelAttrs>& ranges = rowOfDaofaModel(daofa).streAddAttrs;
    if (ranges.empty()) return 0;
    const std::vector<AttrPair> gains = attrsAtLevel({ranges.front()}, level);
    return gains.empty() ? 0 : gains.front().attrValue;
}

}  // namespace

void DaofaModel::relayBagChanges() {
    model<BagModel>().EVENT_BAG_INFO_CHANGED.subscribe([](const BagChange& change) {
        // Changes that carry no patched record are dropped here, which lets onBagChanged
        // dereference `patched` without a check.
        if (change.patched) model<DaofaModel>().onBagChanged(change);
    });
}

void DaofaModel::onBagChanged(const BagChange& change) {
    const PatchedRecord& patch = *change.patched;
    if (patch.what == BagPatch::dunwu) EVENT_DAOFA_STRENGTH.fire(patch.itemId);
    if (patch.what == BagPatch::jingyan) EVENT_DAOFA_REFINE.fire(patch.itemId);
}

Items DaofaModel::getDaofaBagList() {
    return sortedByDaofaModel(bagDaofaModel().getBagDataByBagType(BagType::DAOFA), [](const Item& item) {
        const GoodsRow& row = rowOfDaofaModel(item);
        // False sorts before true, so the negated test puts worn items first. Then come the lower
        // type, the higher quality and the higher goods id.
        return std::tuple(!isWornDaofaModel(item), row.goodsType, -row.quality, -row.id.value());
    });
}

Items DaofaModel::getDaofasBeDressed(bool unwornOnly) {
    Items daofas = getDaofaBagList();
    std::erase_if(daofas, [&](const Item* item) {
        // Without `unwornOnly` the worn daofa stay in and those with no daofa data are dropped;
        // with it the worn ones are dropped and the data is not looked at.
        return rowOfDaofaModel(*item).goodsType != GoodsType::DAOFA ||
               (unwornOnly ? isWornDaofaModel(*item) : !item->daofaData.has());
    });
    return daofas;
}

Items DaofaModel::getDaofaListDifQuality(const std::vector<int>& qualities) {
    Items found;
    // The outer loop runs over the qualities, so the result is grouped in the caller's order, and
    // a quality given twice lists its items twice.
    for (const int quality : qualities) {
        for (const Item* item : bagDaofaModel().getBagDataByBagType(BagType::DAOFA)) {
            if (rowOfDaofaModel(*item).quality == quality) found.push_back(item);
        }
    }
    return found;
}

std::vector<RecycleCandidate> DaofaModel::getRecycleDataInDaofaBag(const std::optional<std::vector<int>>& qualities) {
    std::vector<RecycleCandidate> candidates;
    for (const Item* daofa : getDaofasBeDressed()) {
        const int quality = rowOfDaofaModel(*daofa).quality;
        // Raised means some progress inside the level or a stage above 1. A plain quality 3 daofa
        // is skipped, but the same one with 10 experience is offered.
        const bool wasRaised = daofa->daofaData.streExp > 0 || daofa->daofaData.refineLv > 1;
        if (quality >= kUnrecyclableQuality || (quality < kPreciousQuality && !wasRaised)) continue;
        // No value means no filter, whereas an empty list lets nothing through.
        if (qualities && std::count(qualities->begin(), qualities->end(), quality) == 0) continue;
        candidates.push_back({daofa, isWornDaofaModel(*daofa)});
    }
    return candidates;
}

int DaofaModel::getMasterStrelevel(ItemId discItemId) {
    return masterTrack(4).levelOf(discItemId);
}

int DaofaModel::getMasterRefineLv(ItemId discItemId) {
    return masterTrack(5).levelOf(discItemId);
}

// The target and worn items are left out. Books are accepted as they are; a daofa must still be at
// stage 1 and have a `canEat` value, so one raised by jingyan is not offered as food.
Items DaofaModel::getDaofaExpsList(ItemId target) {
    return inMaterialOrder(
        bagDaofaModel().getBagDataByFilter(BagType::DAOFA, [&](const Item& item, const GoodsRow& row) {
            if (item.itemId == target || isWornDaofaModel(item)) return false;
            return row.goodsType == GoodsType::DAOFAEXP || (item.daofaData.refineLv == 1 && row.canEat);
        }));
}

Items DaofaModel::getDaofasStreItems() const {
    Items materials;
    for (const ItemId itemId : _selection) {
        // The selection holds ids, not pointers, so an id that the bag no longer finds drops out
        // here.
        if (const Item* material = getDaofaDataByItemId(itemId)) materials.push_back(material);
    }
    return materials;
}

void DaofaModel::setDaofasStreItems(const std::vector<ItemId>& materials) {
    // Stored first because getDaofasStreItems reads _selection; the sorted ids then replace it,
    // without those that were not found. The event fires even when nothing changed, and a listener
    // may call this method again with a shorter list.
    _selection = materials;
    const Items sorted = inMaterialOrder(getDaofasStreItems());
    _selection.clear();
    for (const Item* material : sorted) _selection.push_back(material->itemId);
    EVENT_UPDATE_MATIRIAL.fire();
}

void DaofaModel::removeDaofaSelItems(int number) {
    // A number outside 1 to the size of the selection is ignored and fires no event.
    if (number < 1 || number > std::ssize(_selection)) return;
    _selection.erase(_selection.begin() + number - 1);
    EVENT_UPDATE_MATIRIAL.fire();
}

void DaofaModel::autoDaofaAddExpItem(ItemId target) {
    // Works on a copy that starts with what the player already chose, then fills the free slots in
    // material order. With two chosen, at most three are added, and listeners hear a single event
    // at the end.
    std::vector<ItemId> chosen = _selection;
    for (const Item* candidate : getDaofaExpsList(target)) {
        if (chosen.size() >= DaofaConst::kMaterialSlots) break;
        if (std::count(chosen.begin(), chosen.end(), candidate->itemId) == 0) chosen.push_back(candidate->itemId);
    }
    setDaofasStreItems(chosen);
}

Amount DaofaModel::getDaofaStreExp(std::int64_t quality, std::int64_t level) {
    // An empty cell, where the quality has no such step, reads as 0.
    return config<DaofaLevelRow>().at(level).exp[quality].value_or(0);
}

std::optional<Amount> DaofaModel::getMaxDunwuExp(GoodsId goodsId) {
    // The step from the level below the top to the top; no value when this quality has none.
    return config<DaofaLevelRow>().at(getDaofaDunwuMaxLev() - 1).exp[getDaofaConfigById(goodsId).quality];
}

Amount DaofaModel::investedExp(const Item& daofa) {
    // Adds the steps already passed to the progress inside the current level. At level 3 with 40
    // experience and steps of 100 and 150, the result is 290.
    Amount exp = daofa.daofaData.streExp;
    for (int level = 1; level < daofa.daofaData.level; ++level)
        exp += getDaofaStreExp(rowOfDaofaModel(daofa).quality, level);
    return exp;
}

Amount DaofaModel::materialExp(const Item& material) {
    const GoodsRow& row = rowOfDaofaModel(material);
    // A daofa with data and a `canEat` value returns what was put into it plus that value; other
    // material gives the fixed `param1`.
    return material.daofaData.has() && row.canEat ? investedExp(material) + *row.canEat : row.param1;
}

DunwuPreview DaofaModel::getDaofaMtrlLvExp(const Item& daofa) const {
    const Amount exp = expOfDaofaModel(getDaofasStreItems());
    // Steps are measured from the start of the current level, so the daofa's own progress joins
    // the budget. The returned `exp` leaves it out and counts the materials alone.
    return {levelWithin(daofa, exp + daofa.daofaData.streExp) - static_cast<int>(daofa.daofaData.level), exp};
}

DunwuInReach DaofaModel::getStreMaxLvByMaterials(const Item& daofa) {
    const Amount exp = expOfDaofaModel(getDaofaExpsList(daofa.itemId));
    // Unlike the preview, this does not count a step that is covered exactly.
    return {levelWithin(daofa, exp + daofa.daofaData.streExp - 1), exp};
}

std::int64_t DaofaModel::getStreMaxAttrValue(const Item& daofa) const {
    std::int64_t gain = 0;
    // Sums the gain of each new level: from level 3 with two levels to gain, those of levels 5 and
    // 4.
    for (int step = getDaofaMtrlLvExp(daofa).levels; step >= 1; --step)
        gain += gainOfLevel(daofa, daofa.daofaData.level + step);
    return gain;
}

std::int64_t DaofaModel::getAddLvUpValue(const Item& daofa) {
    return gainOfLevel(daofa, daofa.daofaData.level + 1);
}

std::vector<AttrPair> DaofaModel::getDaofaRefineByCurLv(GoodsId goodsId, std::int64_t stage) {
    return attrsAtLevel(getDaofaConfigById(goodsId).refineAddAttrs, stage);
}

std::int64_t DaofaModel::getAddRfnUpValue(const Item& daofa, int attrType) {
    const std::vector<LevelAttrs>& ranges = rowOfDaofaModel(daofa).refineAddAttrs;
    if (ranges.empty()) return 0;
    for (const AttrPair& gain : ranges.front().attrs) {
        if (gain.attrType == attrType) return gain.attrValue;
    }
    return 0;
}

JingyanCost DaofaModel::getDaofaRfnCostCfg(std::int64_t quality, std::int64_t stage) {
    // At the last stage nothing is left to buy, so both amounts are 0 and no row is looked up.
    if (stage >= getMaxRefineLv()) return {{kJingyanMaterial, 0}, {ResType::SILBER, 0}};
    const DaofaRefineRow& row = getDaofaRefineConfig().at(stage);
    // The usual cost stands unless the row has an entry for this quality. Material and silver are
    // replaced separately, each by its first entry.
    JingyanCost cost{{kJingyanMaterial, 1}, {ResType::SILBER, kUsualJingyanSilver}};
    if (!row.consum[quality].empty()) cost.material = row.consum[quality].front();
    if (!row.resource[quality].empty()) cost.silver = row.resource[quality].front();
    return cost;
}

}  // namespace cloudstep
