/*
 * Joins the fate table with the lineup's grids and the bag's items to make texts, sorted lists,
 * attribute sums and matches of disciples. A grid leads to a bag item, whose goods id and quality
 * select its fates, while the lineup tells which of them are active. Nothing is cached here, so
 * each call reads the tables and the other models anew. Whether a fate needs company decides both
 * its wording and whether the matching by lineup looks at it.
 */
#include "game/roster/yuanfen/yuanfen_model.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

BagModel& bagYuanfenModel() {
    return model<BagModel>();
}

bool isOfType(GoodsId goodsId, GoodsType type) {
    const GoodsRow* row = getGoodsCfgById(goodsId);
    return row && row->goodsType == type;
}

bool needsTwo(const FateRow& fate) {
    // With three or more goods the texts still name the first two alone.
    return fate.needsCompany() && fate.fateItem.size() >= 2;
}

std::string coloredName(GoodsId goodsId, std::string_view color) {
    // A goods id without a row takes the colour of quality 1, so the bag is not asked about goods
    // that the table does not know.
    if (color.empty())
        color = getQuality16Color(getGoodsCfgById(goodsId) ? bagYuanfenModel().getGoodsQuality(goodsId) : 1);
    return fmt::format("<font color={}>{}</font>", color, getGoodsName(goodsId));
}

std::string namesOf(const FateRow& fate) {
    const std::string first = getGoodsName(fate.fateItem.at(0));
    return needsTwo(fate) ? fillText("$1和$2", first, getGoodsName(fate.fateItem[1])) : first;
}

// The table's texts know "%s" and "%%" only; they are never given to printf.
std::string fillNames(std::string_view text, std::string_view names) {
    // Cutting at "%%" before filling in keeps an escaped percent sign apart from a letter after
    // it: "%s+5%%" with the name A gives "A+5%", while "%%s" stays a literal "%s". A percent sign
    // inside a name is left alone too.
    std::vector<std::string> pieces = splitText(text, "%%");
    for (std::string& piece : pieces) piece = replaceText(piece, "%s", names);
    return joinText(pieces, "%");
}

// Tuples compare from the left and false comes before true, so an active equipment fate of quality
// 3, (false, 2, -3), precedes an idle disciple fate of quality 5, (true, 0, -5). Goods of other
// types, or without a row, get kind 3 and come last within their group. The fate must list at
// least one item, or at(0) throws.
auto displayKey(const ListedFate& fate) {
    const GoodsId first = YuanFenModel::getfateItem(fate.fateId).at(0);
    int kind = 0;
    for (const GoodsType type : {GoodsType::DISCIPLE, GoodsType::DAOFA, GoodsType::EQUIP}) {
        if (isOfType(first, type)) break;
        ++kind;
    }
    return std::tuple(!fate.active, kind, getGoodsCfgById(first) ? -bagYuanfenModel().getGoodsQuality(first) : 0);
}

// The pointers are borrowed from the bag: the callers here use them within one call and do not
// keep them.
std::vector<const Item*> lineupDisciplesYuanfenModel() {
    std::vector<const Item*> disciples;
    for (const LineupGrid* grid : model<LineupModel>().getDiscipleList())
        disciples.push_back(&bagYuanfenModel().item(grid->discItemId));
    return disciples;
}

std::vector<const FateRow*> companyFates(GoodsId goodsId, std::int64_t quality) {
    std::vector<const FateRow*> fates;
    for (const int fateId : getGoodfate(goodsId, static_cast<int>(quality))) {
        const FateRow& fate = config<FateRow>().at(fateId);
        if (fate.needsCompany()) fates.push_back(&fate);
    }
    return fates;
}

// Disciples are matched by name here: two kinds of one name count as the same person.
std::vector<ItemId> completedFromSlot(GoodsId candidate, FateSlot slot) {
    // Gathers the names on hand once the candidate has taken the slot, then tests the company
    // fates of each lineup member against them. For a fate that asks for A and B, A in the lineup
    // and B as the candidate are enough.
    std::set<std::string> present{getGoodsName(candidate)};
    for (FateSlot other{1}; other.value() <= LineupConst::kFateSlotCount; other = FateSlot(other.value() + 1)) {
        const Item* disciple = bagYuanfenModel().getGoodsInfoByItemId(model<LineupModel>().getFateDataFormIndex(other));
        // Whoever holds the slot now is left out, as the candidate would replace him. A slot that
        // yields no item adds no name.
        if (disciple && other != slot) present.insert(getGoodsName(disciple->goodsId));
    }
    const std::vector<const Item*> members = lineupDisciplesYuanfenModel();
    for (const Item* member : members) present.insert(getGoodsName(member->goodsId));

    const auto isPresent = [&](GoodsId wanted) { return present.contains(getGoodsName(wanted)); };
    std::vector<ItemId> completed;
    for (const Item* member : members) {
        for (const FateRow* fate : companyFates(member->goodsId, member->discipleData.quality)) {
            if (std::all_of(fate->fateItem.begin(), fate->fateItem.end(), isPresent))
                completed.push_back(member->itemId);
        }
    }
    return completed;
}

std::vector<ItemId> askedForBy(GoodsId goodsId) {
    std::vector<ItemId> asked;
    // Only a goods id is given, with no item to read a quality from, so the fates are looked up at
    // quality 2.
    for (const FateRow* fate : companyFates(goodsId, 2)) {
        size_t matches = 0;
        for (const Item* member : lineupDisciplesYuanfenModel()) {
            const auto isMember = [&](GoodsId wanted) { return getGoodsName(wanted) == getGoodsName(member->goodsId); };
            if (std::none_of(fate->fateItem.begin(), fate->fateItem.end(), isMember)) continue;
            // The count starts anew for each fate. A fate of one good adds each member that
            // matches; with two goods the first match is only counted and the second is added.
            if (++matches >= fate->fateItem.size()) asked.push_back(member->itemId);
        }
    }
    return asked;
}

}  // namespace

bool YuanFenModel::isFateDisciple(int fateId) {
    const std::vector<GoodsId>& items = getfateItem(fateId);
    // One item of another type is enough to rule the fate out, while an empty list passes.
    return std::all_of(items.begin(), items.end(), [](GoodsId item) { return isOfType(item, GoodsType::DISCIPLE); });
}

std::string YuanFenModel::getFateAttr(int fateId, std::string_view color) {
    const FateRow& fate = config<FateRow>().at(fateId);
    const std::string first = coloredName(fate.fateItem.at(0), color);
    std::string text = fate.needsCompany() ? "与" + first + "上阵" : "装备" + first;
    // Replaces the one-name wording chosen above, since two companions need a sentence of their
    // own.
    if (needsTwo(fate)) text = "与" + first + "和" + coloredName(fate.fateItem[1], color) + "一起上阵";
    for (const AttrPair& gain : fate.fateAttr) {
        text += "," + getAttrName(gain.attrType) + "+" + attrValueText(gain.attrType, gain.attrValue);
    }
    return text;
}

std::string YuanFenModel::getGotDesc(int fateId) {
    const FateRow& fate = config<FateRow>().at(fateId);
    return fillNames(fate.gotDesc, namesOf(fate));
}

std::string YuanFenModel::getNotGetDesc(int fateId, GoodsId owner) {
    const FateRow& fate = config<FateRow>().at(fateId);
    // When the only companion asked for is the owner, the name is left blank instead of telling
    // the owner to join himself.
    const bool namesOwner = fate.needsCompany() && !needsTwo(fate) && fate.fateItem.at(0) == owner;
    return fillNames(fate.notGetDesc, namesOwner ? "" : namesOf(fate));
}

std::vector<ListedFate> YuanFenModel::getGoodsfateListByQuality(ItemId itemId, int quality) {
    std::vector<ListedFate> fates;
    for (const int fateId : getGoodfate(bagYuanfenModel().item(itemId).goodsId, quality)) {
        fates.push_back({getYuanFenName(fateId), model<LineupModel>().IsActivityYuanFen(itemId, fateId), fateId});
    }
    // Fates with equal keys keep the order in which getGoodfate gives them.
    std::stable_sort(fates.begin(), fates.end(),
                     [](const auto& a, const auto& b) { return displayKey(a) < displayKey(b); });
    return fates;
}

AttrSums YuanFenModel::getYuanFenAddAttr() {
    std::vector<FateHolder> lineup;
    // Puts the role's own lineup into the form used for another player's, so both go through the
    // same sum.
    for (const Item* disciple : lineupDisciplesYuanfenModel()) {
        lineup.push_back({disciple->goodsId, static_cast<int>(disciple->discipleData.quality),
                          model<LineupModel>().getActivityFateList(disciple->itemId)});
    }
    return getYuanFriendAddAttr(lineup);
}

AttrSums YuanFenModel::getYuanFriendAddAttr(const std::vector<FateHolder>& lineup) {
    AttrSums sums;
    for (const FateHolder& holder : lineup) {
        if (!holder.discConfId) continue;
        // Goes over the fates that the goods have at this quality, not over fateList: an active id
        // that is not among them adds nothing, and one listed twice is not added twice for that.
        // Two holders of the same active fate each add its attributes.
        for (const int fateId : getGoodfate(holder.discConfId, holder.quality)) {
            const bool active = std::count(holder.fateList.begin(), holder.fateList.end(), fateId) > 0;
            if (active && isFateDisciple(fateId)) addAttrs(sums, getFateAttrDes(fateId));
        }
    }
    return sums;
}

int YuanFenModel::getActivityNum() {
    size_t active = 0;
    // Counts by disciple, so a fate active for two of them counts as two. Fates of daofa or
    // equipment count here, though the attribute sums pass them over.
    for (const LineupGrid* grid : model<LineupModel>().getDiscipleList()) active += grid->fateList.size();
    return static_cast<int>(active);
}

std::vector<ItemId> YuanFenModel::getfateBylineup(GoodsId goodsId, FateSlot slot) {
    return slot ? completedFromSlot(goodsId, slot) : askedForBy(goodsId);
}

std::vector<FateHolder> YuanFenModel::getYuanFenListSort(std::vector<FateHolder> lineup) {
    // The order within both groups is kept: holders A without, B with and C with an active fate
    // become B, C, A. The lineup came by value, so the caller's list is not reordered.
    std::stable_partition(lineup.begin(), lineup.end(),
                          [](const FateHolder& holder) { return !holder.fateList.empty(); });
    return lineup;
}

}  // namespace cloudstep
