/*
 * Computes what raising a disciple gives and costs, and keeps no state of its own. The previews
 * valuesAtNextLevel and valuesAfterBreak start from baseValues and share the rounding of
 * breakExtra. For automatic training, priceTraining works on a HeldGoods map such as
 * heldForTraining builds, and steppedRounds leaves the test of a count to its caller.
 */
#include "game/roster/disciple/disciple_growth.h"

#include <algorithm>
#include <cmath>

#include "game/base/attr/attr.h"
#include "game/base/goods/goods_info.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

ThreeValues valuesOf(const std::array<int, 3>& ids, const std::vector<Attr>& attrs) {
    ThreeValues values;
    std::transform(ids.begin(), ids.end(), values.begin(), [&](int id) { return getAttrValue(id, attrs).value_or(0); });
    return values;
}

// What a breakthrough's extra is worth to a disciple that has gained that many levels.
std::int64_t breakExtra(std::int64_t tenThousandths, std::int64_t levels, std::int64_t breakLv) {
    // Rounds half up: 2500 over 3 levels at breakthrough 2 is 1.5, which becomes 2.
    return static_cast<std::int64_t>(std::floor(static_cast<double>(tenThousandths * levels * breakLv) / 10000 + 0.5));
}

// Takes the difference of two rounded totals, so that the gains of single levels add up to the
// rounded whole. Level 1 has gained no levels yet, so the next level's total uses level and the
// current one level - 1. With 4000 at breakthrough 1, going from level 2 to 3 gives 1 - 0 = 1, and
// from 3 to 4 gives 1 - 1 = 0.
std::vector<AttrPair> breakExtrasOfNextLevel(const Item& disciple) {
    const std::int64_t level = disciple.discipleData.level;
    AttrSums sums;
    for (std::int64_t breakLv = 0; breakLv <= disciple.discipleData.breakLv; ++breakLv) {
        const BreakRow* row = DiscipleModel::breakRow(disciple, breakLv);
        if (!row) continue;
        for (const auto& [attrType, value] : row->extraAddAttrs) {
            sums[attrType] += breakExtra(value, level, row->beakLv) - breakExtra(value, level - 1, row->beakLv);
        }
    }
    std::vector<AttrPair> extras;
    for (const auto& [attrType, value] : sums) extras.push_back({attrType, value});
    return mergeAttrConvertByData(extras);
}

}  // namespace

std::array<int, 3> baseAttrIds() {
    return {getAttrIdByEnumName("attackBase"), getAttrIdByEnumName("defenceBase"), getAttrIdByEnumName("hpmaxBase")};
}

std::array<int, 3> potentialIds() {
    return {getAttackPtlId(), getDefencePtlId(), getHpmaxPtlId()};
}

ThreeValues baseValues(const DiscipleData& disciple) {
    return valuesOf(baseAttrIds(), disciple.baseAttrList);
}

ThreeValues potentialValues(const std::vector<Attr>& attrs) {
    return valuesOf(potentialIds(), attrs);
}

ThreeValues valuesAtNextLevel(const Item& disciple) {
    AttrSums gains;
    addAttrs(gains, DiscipleModel::getDisUpgradAttrs(disciple.goodsId, disciple.discipleData.level + 1));
    addAttrs(gains, breakExtrasOfNextLevel(disciple));
    ThreeValues values = baseValues(disciple.discipleData);
    const std::array ids = baseAttrIds();
    for (size_t index = 0; index < values.size(); ++index) values[index] += gains[ids[index]];
    return values;
}

ThreeValues valuesAfterBreak(const Item& disciple) {
    const DiscipleData& data = disciple.discipleData;
    ThreeValues values = baseValues(data);
    const BreakRow* next = DiscipleModel::breakRow(disciple, data.breakLv + 1);
    const std::array ids = baseAttrIds();
    // Entries pair up by position, and one whose type is not the base attribute of that place is
    // skipped. At level 11, an extra of 500 at breakthrough 3 adds 500 * 10 * 3 / 10000 = 1.5,
    // rounded to 2.
    for (size_t index = 0; next && index < std::min(values.size(), next->addAttrs.size()); ++index) {
        if (next->addAttrs[index].attrType != ids[index]) continue;
        const std::int64_t extra = index < next->extraAddAttrs.size() ? next->extraAddAttrs[index].attrValue : 0;
        values[index] += next->addAttrs[index].attrValue + breakExtra(extra, data.level - 1, data.breakLv + 1);
    }
    return values;
}

Amount freshCopies(GoodsId goodsId) {
    const Items copies = model<BagModel>().getGoodsById(goodsId, BagType::DISCIPLE);
    const StationedCopies& hall = service<StationedCopies>();
    const LineupModel& lineup = model<LineupModel>();
    return std::count_if(copies.begin(), copies.end(), [&](const Item* copy) {
        return *copy->discipleData.isNew && !lineup.isDiscipleBattle(copy->itemId) && !hall.isInDispatch(copy->itemId);
    });
}

Items sortedSouls() {
    const auto rank = [](const Item* soul) {
        const GoodsRow* row = getGoodsCfgById(soul->goodsId);
        return row ? std::pair(soul->count >= row->compdNeed, row->quality) : std::pair(false, 0);
    };
    Items souls = model<DiscipleModel>().getSoulSortList();
    // Pairs compare by the flag first, then by quality. Ties keep the order of getSoulSortList.
    std::stable_sort(souls.begin(), souls.end(), [&](const Item* a, const Item* b) { return rank(a) > rank(b); });
    return souls;
}

GoodsAmounts trainingCost(int trainType, Amount times, const std::function<Amount(GoodsId)>& heldOf) {
    const DiscipleTrainRow& row = config<DiscipleTrainRow>().at(trainType);
    GoodsAmounts cost{row.consume};
    if (trainType == DiscipleConst::TrainTyped2) {
        const GoodsAmount item = row.firstExtraConsume.value();
        // One kind of goods pays for the whole action: at 2 items a training and 5 trainings, 10
        // held means items, 9 held means yuanbao for all five.
        cost.push_back(heldOf(item.goodsId) >= item.amount * times ? item : row.extraConsume.value());
    }
    return timesGoods(cost, times);
}

HeldGoods heldForTraining(int trainType) {
    const DiscipleTrainRow& row = config<DiscipleTrainRow>().at(trainType);
    HeldGoods held;
    for (const auto& cost : {std::optional(row.consume), row.firstExtraConsume, row.extraConsume}) {
        if (cost) held[cost->goodsId] = model<BagModel>().getGoodsCountById(cost->goodsId);
    }
    return held;
}

TrainingBill priceTraining(int trainType, Amount perRound, Amount rounds, const HeldGoods& held) {
    const DiscipleTrainRow& row = config<DiscipleTrainRow>().at(trainType);
    TrainingBill bill;
    const auto addLine = [&](const GoodsAmount& once, Amount paidRounds) {
        bill.lines.push_back({{once.goodsId, once.amount * perRound * paidRounds}, held.at(once.goodsId)});
        return bill.lines.back().held < bill.lines.back().needed.amount;
    };
    bill.baseShort = addLine(row.consume, rounds);
    if (trainType != DiscipleConst::TrainTyped2) return bill;

    const GoodsAmount item = row.firstExtraConsume.value();
    // Unlike trainingCost, this splits the run: items pay for as many whole rounds as they can,
    // yuanbao for the rest. With 2 items a training, 5 trainings a round, 25 held and 4 rounds, 25
    // / 10 covers 2 rounds. An item cost of 0 covers the whole run and avoids a division by zero;
    // perRound must be above 0 for the same reason.
    const Amount covered =
        item.amount > 0 ? std::min(rounds, held.at(item.goodsId) / (item.amount * perRound)) : rounds;
    bill.itemShort = covered < rounds;
    if (covered > 0) addLine(item, covered);
    // For 0 rounds nothing is short, but covered == 0 still adds a yuanbao line, with an amount of
    // 0.
    if (covered == 0 || bill.itemShort) bill.yuanbaoShort = addLine(row.extraConsume.value(), rounds - covered);
    return bill;
}

// The long step goes from 1 to 10 rather than 11, and settles for the largest affordable count
// above the current one: from 20 it tries 30, 29 and so on down to 21. Other steps try a single
// count, which never falls below 1.
std::optional<Amount> steppedRounds(Amount rounds, int step, const std::function<bool(Amount)>& affordable) {
    constexpr int longStep = 10;
    const Amount wanted = step == longStep && rounds == 1 ? longStep : std::max<Amount>(1, rounds + step);
    const Amount least = step == longStep ? rounds + 1 : wanted;
    for (Amount count = wanted; count >= least; --count) {
        if (affordable(count)) return count;
    }
    return std::nullopt;
}

}  // namespace cloudstep
