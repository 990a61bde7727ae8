/*
 * Estimates what items would return and decides which may be reborn. Each estimate walks the cost
 * tables level by level up to the item's present level, appends every cost to one list and adds
 * the item's own resolve reward at the end. Disciples also get what other features registered
 * through addDiscipleRefund(). The rebirth filters return pointers to the same records they were
 * given, in the same order, and copy none.
 */
#include "game/roster/recycle/recycle_model.h"

#include <algorithm>

#include "game/base/disciple/meridian_hooks.h"
#include "game/base/res_type.h"
#include "game/inventory/daofa/daofa_model.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/bag/exp_goods.h"
#include "game/stores/lineup/lineup_model.h"

namespace cloudstep {
namespace {

// Entries are appended without merging, so goods may repeat. A factor of 0 still appends entries
// with amount 0, which the disciple estimate removes later.
void add(GoodsAmounts& refund, const GoodsAmounts& goods, Amount times = 1) {
    for (const GoodsAmount& entry : goods) refund.push_back({entry.goodsId, entry.amount * times});
}

// Experience is returned as goods: the family names the list of goods in the common config that
// expAsGoods() may use.
void addExp(GoodsAmounts& refund, std::string_view family, Amount exp) {
    add(refund, expAsGoods(commonConfig<std::vector<GoodsId>>(family), exp));
}

void addExclusive(GoodsAmounts& refund, const Item& disciple) {
    const GoodsRow* equip = config<GoodsRow>().find(config<GoodsRow>().at(disciple.goodsId).equipId);
    // A disciple whose goods row leads to no exclusive equipment adds nothing here.
    if (!equip) return;
    const DiscipleData& data = disciple.discipleData;
    // The entry at an index holds the cost of leaving that level: recastLv 2 returns entries 0 and
    // 1.
    for (int level = 0; level < data.recastLv; ++level) {
        const ExclusiveRecastRow& row = config<ExclusiveRecastRow>().at(equip->recastLvIds.at(level));
        add(refund, row.goodsCost);
        add(refund, row.resCost);
    }

    // Quenching is returned twice over, as the resource each level needs and as quenchStone goods.
    // With quenchLv 2, level costs of 10 and 20 and 5 experience towards the next level, the
    // resource comes back 5, 10 and 20 times and the goods are worth 35.
    Amount exp = data.quenchExp;
    if (exp > 0) add(refund, {config<ExclusiveQuenchRow>().at(*data.quenchLv).needResc}, exp);
    for (int level = 0; level < data.quenchLv; ++level) {
        const ExclusiveQuenchRow& row = config<ExclusiveQuenchRow>().at(level);
        add(refund, {row.needResc}, row.cost[equip->quality]);
        exp += row.cost[equip->quality];
    }
    addExp(refund, "quenchStone", exp);
}

void addTraining(GoodsAmounts& refund, const DiscipleData& data) {
    // The list of training counts may be shorter than the kinds of training; a missing count is 0.
    const auto timesOf = [&](size_t kind) { return kind < data.trainTimes.size() ? data.trainTimes[kind] : 0; };
    add(refund, {DiscipleModel::getTraiCnonsume(DiscipleConst::TrainTyped1)}, timesOf(0));
    add(refund, commonConfig<GoodsAmounts>("recyclTrainning"), timesOf(1));
}

void addLevels(GoodsAmounts& refund, const DiscipleData& data) {
    Amount exp = data.exp;
    // Levels start at 1 and the present one is not yet paid for: at level 4 the needs of levels 1,
    // 2 and 3 are added to the experience already gathered.
    for (int level = 1; level < data.level; ++level) exp += DiscipleModel::getDisCipleNeedExp(level, data.quality);
    addExp(refund, "discipleExpGoods", exp);
}

// Gives the number of copies that the breakthroughs consumed.
Amount addBreakthroughs(GoodsAmounts& refund, const Item& disciple) {
    Amount copies = 0;
    for (int level = 0; level < disciple.discipleData.breakLv; ++level) {
        const BreakRow* row = DiscipleModel::breakRow(disciple, level);
        // The first level without a row ends the walk, and later levels add neither costs nor
        // copies.
        if (!row) break;
        add(refund, row->goodsCost);
        add(refund, row->resCost);
        // Copies are only counted, not put into the refund; the caller pays for them with the
        // disciple's resolve reward.
        for (const GoodsAmount& consumed : row->newDisciple) copies += consumed.amount;
    }
    return copies;
}

GoodsAmounts equipRefund(const Item& equip) {
    const EquipData& data = equip.equipData;
    const GoodsRow& row = config<GoodsRow>().at(equip.goodsId);
    GoodsAmounts refund;
    if (data.totalConsume > 0) refund.push_back({ResType::SILBER, data.totalConsume});

    Amount exp = data.refineExp;
    // Refining starts at 0, so refineLv 2 adds the needs of levels 0 and 1 to the experience left
    // over.
    for (int level = 0; level < data.refineLv; ++level) exp += EquipModel::getEquipRefineExp(data.quality, level);
    addExp(refund, "refineGoods", exp);

    GoodsAmounts stars;
    for (int level = 0; level < data.starLv; ++level) {
        const EquipUpStarRow* step = EquipModel::getEquipStarConf(level, row.upstarId);
        // A star level without a row is skipped, and the levels above it still count.
        if (!step) continue;
        for (const GoodsAmounts* cost : {&step->upgradeCost, &step->propsCost1, &step->propsCost2}) add(stars, *cost);
    }
    add(refund, mergeGoods(stars));
    add(refund, row.resolve);
    return refund;
}

GoodsAmounts daofaRefund(const Item& daofa) {
    const GoodsRow& row = config<GoodsRow>().at(daofa.goodsId);
    GoodsAmounts refund;
    const Amount exp = DaofaModel::investedExp(daofa);
    // The invested experience comes back both as silver, one for one, and as experience goods.
    if (exp > 0) refund.push_back({ResType::SILBER, exp});
    addExp(refund, "daoFaExpGoods", exp);
    // Stages start at 1, so refineLv 3 returns stages 1 and 2, and refineLv 1 returns none.
    for (int stage = 1; stage < daofa.daofaData.refineLv; ++stage) {
        const DaofaRefineRow& step = config<DaofaRefineRow>().at(stage);
        add(refund, step.consum[row.quality]);
        add(refund, step.resource[row.quality]);
    }
    add(refund, row.resolve);
    return refund;
}

// Gives one refund per item, in the order given.
template <class Estimate>
std::vector<RecycleRefund> estimateEach(const Items& items, Estimate estimate) {
    std::vector<RecycleRefund> refunds;
    for (const Item* item : items) refunds.push_back({item->itemId, estimate(*item)});
    return refunds;
}

// The options of a rebirth, in the order the popup ticks them.
enum Option : size_t { intoSouls, exclusives, pills, meridians };

// The first of the exclusive equipment, the pills and the meridians that is chosen decides alone.
std::optional<bool> raisedInChosen(const Item& disciple, const DiscipleOptions& options, int exclusiveAbove) {
    const DiscipleData& data = disciple.discipleData;
    if (options[exclusives]) {
        // One threshold serves all three values: with 1, a quenchLv of 1 is not enough but 2 is;
        // with 0, 1 already counts.
        return data.quenchLv > exclusiveAbove || data.quenchExp > exclusiveAbove || data.recastLv > exclusiveAbove;
    }
    if (options[pills]) return !data.drugs.empty();
    if (options[meridians]) return service<MeridianHooks>().getMeridianLevelByDiscId(disciple.itemId) > 0;
    return std::nullopt;
}

bool leaderMayBeReborn(const Item& leader, const DiscipleOptions& options) {
    if (leader.discipleData.level < commonConfig<int>("leadingRebirthLv", 1)) return false;
    const bool isNew = leader.discipleData.isNew;
    if (options[exclusives] || options[pills] || options[meridians]) {
        // The optional holds a value here, because at least one of the three options that
        // raisedInChosen() looks at is set.
        return !isNew && *raisedInChosen(leader, options, 1);
    }
    // Choosing souls alone rules the leader out; with no option chosen, it only must not be new.
    return !options[intoSouls] && !isNew;
}

bool discipleMayBeReborn(const Item& disciple, const DiscipleOptions& options) {
    const LineupModel& lineup = model<LineupModel>();
    // Checked before the options, so a disciple in use by a lineup cannot be reborn even into
    // souls.
    if (lineup.getDiscipleDataFormItemId(disciple.itemId) || lineup.isYuanFenDisciple(disciple.itemId)) return false;
    // Rebirth into souls accepts new disciples too and ignores the other three options.
    if (options[intoSouls]) return true;
    const bool isNew = disciple.discipleData.isNew;
    const int exclusiveAbove = disciple.discipleData.quality > 4 ? 1 : 0;
    if (const std::optional<bool> raised = raisedInChosen(disciple, options, exclusiveAbove)) return !isNew && *raised;
    return !isNew;
}

}  // namespace

std::optional<RecycleBusy> recycleBusyOf(ItemId disciple) {
    const RecycleBusyHooks& busy = service<RecycleBusyHooks>();
    // The hall is asked first, so its tag and toast win when both features hold the disciple. The
    // views point to string literals and stay valid.
    if (!busy.isCanResycle(disciple)) return RecycleBusy{"聚仙阁", "派遣中的聚仙阁道友不能回收"};
    if (busy.isFairyDisciple(disciple)) return RecycleBusy{"化仙莲", "化仙莲的道友不能回收"};
    return std::nullopt;
}

Items RecycleModel::rebirthSort(const Items& disciples, const DiscipleOptions& options) const {
    Items reborn;
    for (const Item* disciple : disciples) {
        const bool may = disciple->discipleData.isLeading ? leaderMayBeReborn(*disciple, options)
                                                          : discipleMayBeReborn(*disciple, options);
        if (may) reborn.push_back(disciple);
    }
    return reborn;
}

Items RecycleModel::rebirthEquipSort(const Items& equips, bool debrisFlag) {
    // With the flag set, nothing is filtered out. Otherwise a piece at level 1 with refineLv 0 is
    // dropped.
    if (debrisFlag) return equips;
    Items reborn;
    std::copy_if(equips.begin(), equips.end(), std::back_inserter(reborn),
                 [](const Item* piece) { return piece->equipData.level > 1 || piece->equipData.refineLv > 0; });
    return reborn;
}

Items RecycleModel::rebirthDaofaSort(const Items& daofas) {
    Items reborn;
    // Daofa refine levels start at 1.
    std::copy_if(daofas.begin(), daofas.end(), std::back_inserter(reborn), [](const Item* daofa) {
        const DaofaData& data = daofa->daofaData;
        return data.level > 1 || data.streExp > 0 || data.refineLv > 1;
    });
    return reborn;
}

std::vector<RecycleRefund> RecycleModel::calculateRecycleResourceDisciple(const Items& disciples) const {
    return estimateEach(disciples, [this](const Item& disciple) {
        const DiscipleData& data = disciple.discipleData;
        GoodsAmounts spent;
        addExclusive(spent, disciple);
        add(spent, toAmounts(data.drugs));
        addTraining(spent, data);
        // The leader's levels are left out of the estimate, though its other costs are returned.
        if (!data.isLeading) addLevels(spent, data);
        const Amount copies = addBreakthroughs(spent, disciple);
        spent.push_back({config<SoulRefineRow>().at(1).onceConsume.goodsId, data.soulCount});
        for (const auto& spentOn : _otherRefunds) add(spent, spentOn(disciple));

        // Clears the zero entries that untrained or soulless disciples leave behind, before they
        // reach the merge.
        std::erase_if(spent, [](const GoodsAmount& entry) { return entry.amount <= 0; });
        GoodsAmounts refund = mergeGoods(spent);
        // One reward for the disciple itself and one for each copy consumed: after 3 copies, 4
        // times the resolve goods. They are appended after the merge and so stay separate entries
        // at the end.
        add(refund, config<GoodsRow>().at(disciple.goodsId).resolve, copies + 1);
        return refund;
    });
}

std::vector<RecycleRefund> RecycleModel::calculateRecycleResourceEquip(const Items& equips) {
    return estimateEach(equips, equipRefund);
}

std::vector<RecycleRefund> RecycleModel::calculateRecycleResourceDaoFa(const Items& daofas) {
    return estimateEach(daofas, daofaRefund);
}

}  // namespace cloudstep
