/*
 * Keeps the brewery's state and the rules that turn replies and config rows into what windows
 * show. Replies come in through the setters, which replace a record, and the update methods, which
 * change part of one; attribute increments pass through attrsOf and accumulateAttrs. Affinity and
 * capacity sit in separate maps keyed by disciple, and a drink's reply touches both. Replies and
 * bag entries are checked against the goods config on the way in, so later lookups can count on a
 * row.
 */
#include "game/homeland/brewery/brewliquor_model.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "game/base/attr/attr_config.h"
#include "game/base/goods/bag_config.h"
#include "game/homeland/brewery/brewery_config.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/reddot/reddot_config.h"
#include "runtime/log.h"

namespace cloudstep {

// Totals of 10, 5 and 7 for types 1, 2 and 3, given 3 of type 2 and 9 of type 4, become 10, 8 and
// 7: type 4 finds no room and is dropped. A type repeated among the increments adds up, because
// each one is looked up afresh.
void accumulateAttrs(AffinityAttrs& totals, const AffinityAttrs& increments) {
    for (const AffinityAttr& increment : increments) {
        const auto stored = std::ranges::find(totals, increment.attrType, &AffinityAttr::attrType);
        if (stored != totals.end()) {
            stored->attrValue += increment.attrValue;
        } else if (totals.size() < kMostAffinityAttrs) {
            totals.push_back(increment);
        }
    }
}

AffinityAttrs attrsOf(const std::vector<M_BrewLiquor::Attr>& list) {
    AffinityAttrs attrs;
    for (const M_BrewLiquor::Attr& attr : list) {
        attrs.push_back({.attrType = static_cast<int>(*attr.attrType), .attrValue = *attr.attrValue});
    }
    return attrs;
}

namespace {

// A liquor that no goods row has is logged and left out.
bool known(const M_BrewLiquor::Liquor& entry) {
    if (config<GoodsRow>().find(entry.goodsId.orElse(GoodsId{}))) return true;
    log4misc.error("酒仙坊: 没有美酒{}的物品配置", entry.goodsId.orElse(GoodsId{}));
    return false;
}

}  // namespace

RewardList mercenaryGoods(const std::vector<M_BrewLiquor::Liquor>& extraList) {
    RewardList goods;
    for (const M_BrewLiquor::Liquor& entry : extraList) {
        if (!known(entry)) continue;
        // The amount is preferred here and the count is the fallback, the reverse of
        // liquorAmounts.
        const Amount amount = entry.amount.has() ? *entry.amount : *entry.count;
        const auto held = std::ranges::find(goods, *entry.goodsId, &RewardEntry::goodsId);
        if (held != goods.end()) {
            // A goods listed twice becomes one entry: 2 and then 3 of the same liquor show as 5.
            held->amount += amount;
        } else {
            goods.push_back({.goodsId = *entry.goodsId, .amount = amount, .mercenary = true});
        }
    }
    return goods;
}

GoodsAmounts liquorAmounts(const std::vector<M_BrewLiquor::Liquor>& list) {
    GoodsAmounts goods;
    for (const M_BrewLiquor::Liquor& entry : list) {
        if (!known(entry)) continue;
        // Entries keep the reply's order and are not merged, so the same liquor may appear twice.
        goods.push_back({*entry.goodsId, entry.count.has() ? *entry.count : *entry.amount});
    }
    return goods;
}

std::string capacityBonusText(std::int64_t addAttr) {
    if (addAttr % 100 == 0) return fmt::format("{}%", addAttr / 100);
    // Two decimals are enough for hundredths, and trailing zeros are trimmed: 250 goes from "2.50"
    // to "2.5%", and 205 stays "2.05%". Whole percents have returned above, so a nonzero decimal
    // always stops the trimming before the point.
    std::string text = fmt::format("{:.2f}", static_cast<double>(addAttr) / 100);
    while (text.back() == '0') text.pop_back();
    return text + "%";
}

std::int64_t capacityBarNeed(int level) {
    // If level 5 has no need and level 4 needs 300, the result is 300. With neither row giving a
    // need it is 0, which a caller must handle before dividing by it.
    for (const int at : {level, level - 1}) {
        const VintageCapacityRow* row = config<VintageCapacityRow>().find(at);
        if (row && row->needExp) return *row->needExp;
    }
    return 0;
}

int tipsyState(std::int64_t tipsy) {
    int state = 1;
    for (const TipsyConfigRow& row : config<TipsyConfigRow>()) {
        // The comparison is strict: with thresholds 0, 100 and 200 for states 1 to 3, a value of
        // 100 is still state 1 and 101 is state 2. The loop doesn't stop at a match, so the rows
        // have to come in ascending order of need.
        if (row.needExp < tipsy) state = row.id;
    }
    return state;
}

std::optional<AffinityRecord> BrewliquorModel::getAffinityInfoById(GoodsId goodsId) const {
    const auto found = _affinity.find(goodsId);
    if (found == _affinity.end()) return std::nullopt;
    return found->second;
}

void BrewliquorModel::setAffinityInfo(GoodsId goodsId, const M_BrewLiquor::Affinity& data) {
    // Replaces the whole record, attributes included, because this reply carries totals. The
    // increments of a drink go through updateAffinity instead.
    _affinity[goodsId] = {.affinityExp = data.affinityExp.orElse(0),
                          .affinityLevel = static_cast<int>(data.affinityLevel.orElse(0)),
                          .tipsy = data.tipsy.orElse(0),
                          .addAttrs = attrsOf(*data.addAttrs)};
}

void BrewliquorModel::updataAffinityInfo(GoodsId goodsId, const AffinityAttrs& increments) {
    const auto found = _affinity.find(goodsId);
    if (increments.empty() || found == _affinity.end()) return;
    accumulateAttrs(found->second.addAttrs, increments);
}

void BrewliquorModel::updateAffinity(GoodsId goodsId, const M_BrewLiquor::Affinity& data) {
    // Creates the record when there is none, which must happen before the increments are added
    // below, since updataAffinityInfo does nothing for an unknown disciple.
    AffinityRecord& record = _affinity[goodsId];
    record.affinityExp = data.affinityExp.orElse(0);
    record.affinityLevel = static_cast<int>(data.affinityLevel.orElse(0));
    record.tipsy = data.tipsy.orElse(0);
    if (data.addAttrs.has() && !data.addAttrs->empty()) {
        updataAffinityInfo(goodsId, attrsOf(*data.addAttrs));
    } else if (data.blank()) {
        for (AffinityAttr& attr : record.addAttrs) attr.attrValue = 0;
    }
}

std::optional<AffinityAttrs> BrewliquorModel::getAffinityAddAttr(GoodsId goodsId) const {
    const auto found = _affinity.find(goodsId);
    if (found == _affinity.end() || found->second.addAttrs.empty()) return std::nullopt;
    return found->second.addAttrs;
}

void BrewliquorModel::setLiquorCapacityInfo(GoodsId goodsId, const M_BrewLiquor::Capacity& data) {
    // The record is changed in place so that liquorCapacityExp, which arrives with drinks and not
    // with this reply, is kept.
    CapacityRecord& record = _capacity[goodsId];
    record.capacityLevel = static_cast<int>(data.capacityLevel.orElse(0));
    record.capacityExp = data.capacityExp.orElse(0);
}

CapacityRecord BrewliquorModel::getLiquorCapacityInfo(GoodsId goodsId) const {
    const auto found = _capacity.find(goodsId);
    return found == _capacity.end() ? CapacityRecord{} : found->second;
}

void BrewliquorModel::updateLiquorCapacity(GoodsId goodsId, const M_BrewLiquor::Affinity& data) {
    // Touches only the drinking experience. A disciple without a record gets one here, with
    // capacity level and experience at 0.
    _capacity[goodsId].liquorCapacityExp = data.liquorCapacityExp.orElse(0);
}

std::optional<VintageAffinityRow> BrewliquorModel::getAffinityLvByLevel(int level) {
    const VintageAffinityRow* row = config<VintageAffinityRow>().find(level);
    if (!row) return std::nullopt;
    return *row;
}

std::optional<std::int64_t> BrewliquorModel::getAffinityNeed(int level) {
    const std::optional<VintageAffinityRow> row = getAffinityLvByLevel(level);
    // Nothing comes back both for a level without a row and for a row without a need, so
    // affinityBarNeed treats the two alike.
    return row ? row->needExp : std::nullopt;
}

std::int64_t BrewliquorModel::affinityBarNeed(int level) {
    if (const std::optional<std::int64_t> need = getAffinityNeed(level)) return *need;
    return getAffinityNeed(level - 1).value_or(0);
}

std::optional<std::string> BrewliquorModel::getAttrNameById(int attrType) {
    const AttrDefineRow* row = config<AttrDefineRow>().find(attrType);
    if (!row) return std::nullopt;
    return row->name;
}

std::vector<StoreEntry> BrewliquorModel::homelandLiquors() {
    std::vector<StoreEntry> liquors = model<XuanJingModel>().getLiquorData();
    std::erase_if(liquors, [](const StoreEntry& entry) {
        if (config<GoodsRow>().find(entry.goodsId)) return false;
        log4misc.error("酒仙坊: 没有美酒{}的物品配置", entry.goodsId);
        return true;
    });
    return liquors;
}

std::vector<StoreEntry> BrewliquorModel::getLiquorClassifyByIndex(int index, SortState sortState) {
    std::vector<StoreEntry> liquors = homelandLiquors();
    std::erase_if(liquors,
                  [index](const StoreEntry& entry) { return config<GoodsRow>().at(entry.goodsId).subType != index; });
    // `false` keeps the list filtered above; `true` would replace it with every liquor of the
    // homeland.
    if (sortState == SortState::positive) return setLiquorData(std::move(liquors), false);
    return liquors;
}

std::vector<StoreEntry> BrewliquorModel::setLiquorData(std::vector<StoreEntry> itemList, bool isInit) {
    if (isInit) itemList = homelandLiquors();
    std::ranges::reverse(itemList);
    // Only this path drops entries with no stock, so a list in descending order may still hold
    // liquors with a count of 0.
    std::erase_if(itemList, [](const StoreEntry& entry) { return entry.count <= 0; });
    return itemList;
}

void BrewliquorModel::setLiquorFeast(Amount number) {
    _feast = number;
    EVENT_FEAST_INFO.fire(number);
}

std::optional<GoodsAmount> BrewliquorModel::banquetNeed() {
    const BanquetRow* row = config<BanquetRow>().find(1);
    if (!row || row->needGood.empty()) return std::nullopt;
    // The list reads as goods id, then amount: {7001, 3} means three of goods 7001, and {7001}
    // alone means one.
    return GoodsAmount{GoodsId(row->needGood[0]), row->needGood.size() > 1 ? row->needGood[1] : 1};
}

void BrewliquorModel::setEntertainRole(const std::vector<RoleId>& list) {
    _entertained = list;
    // The set is rebuilt with the list because isEntertainMy asks the set while getEntertainRole
    // returns the list; changing one alone would make them disagree.
    _entertainedSet = {list.begin(), list.end()};
}

void BrewliquorModel::setAffinityLevelList(const std::vector<M_BrewLiquor::AffinityLevel>& list) {
    _levels.clear();
    for (const M_BrewLiquor::AffinityLevel& entry : list) {
        // A disciple that no row has is left out.
        if (!config<GoodsRow>().find(entry.discipleId.orElse(GoodsId{}))) {
            log4misc.error("酒仙坊: 没有道友{}的物品配置", entry.discipleId.orElse(GoodsId{}));
            continue;
        }
        _levels.push_back({.discipleId = *entry.discipleId,
                           .affinityLevel = static_cast<int>(entry.affinityLevel.orElse(0)),
                           .capacityLevel = static_cast<int>(entry.capacityLevel.orElse(0))});
    }
    // Fired for an empty list too, so that windows clear the levels they showed before.
    EVENT_AFFINITY_LIST.fire(_levels);
}

bool BrewliquorModel::isLineup(GoodsId goodsId) {
    return model<LineupModel>().isDiscipleBattleByGoodsId(goodsId);
}

}  // namespace cloudstep
