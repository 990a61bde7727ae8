/*
 * Derives what the bag lists and what its buttons do from the goods table, the bag records and the
 * role's state, and changes none of them. getBagAction() takes a kind from the table and then
 * overrides it for expired goods and god names. getMostAtOnce() and getUseRefusal() test the goods
 * in the same way, so the message fits the limit that gave zero.
 */
#include "game/inventory/bag/bag_actions.h"

#include <algorithm>

#include "game/homeland/card/card_const.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

using BagActionsKind = BagAction::Kind;

constexpr Amount kBagActionsMostAtOnce = 100;
constexpr Amount kMostStamina = 500;
constexpr Amount kMostEnergy = 200;
constexpr auto kSellLabel = "出  售";

const GoodsRow& rowOfBagActions(const Item& item) {
    return config<GoodsRow>().at(item.goodsId);
}

Items sorted(Items rows) {
    // A stable sort keeps goods of equal rank in the order in which they were collected.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Item* a, const Item* b) { return rowOfBagActions(*a).sort > rowOfBagActions(*b).sort; });
    return rows;
}

std::string labelOf(const GoodsRow& row) {
    if (row.buttonDesc.empty() || row.buttonDesc == "使用") return "使  用";
    if (row.buttonDesc == "前往") return "前  往";
    return row.buttonDesc == "合成" ? "合  成" : row.buttonDesc;
}

// The order of the tests matters: a jump target wins over the goods type, and the subtype is
// looked at only for USE goods.
BagActionsKind kindOfBagActions(const GoodsRow& row) {
    if (row.jumpTo) return BagActionsKind::jump;
    if (row.goodsType == GoodsType::UPGRADE) return BagActionsKind::fastUse;
    if (row.goodsType == GoodsType::CONSUME) return BagActionsKind::use;
    if (row.goodsType != GoodsType::USE) return BagActionsKind::none;
    if (row.subType == UseSubType::forSale) return BagActionsKind::sell;
    return row.subType == UseSubType::choiceBox ? BagActionsKind::openChoice : BagActionsKind::use;
}

bool isConsumed(const GoodsRow& row, int subType) {
    return row.goodsType == GoodsType::CONSUME && row.subType == subType;
}

bool restores(const GoodsRow& row, GoodsId resource) {
    return row.goodsType == GoodsType::USE && GoodsId(row.param1) == resource;
}

}  // namespace

Items getBagRows(BagType bag) {
    Items rows = model<BagModel>().getBagDataByBagType(bag);
    // Hidden records are dropped from this bag alone; other bags list them.
    if (bag == BagType::ACT) std::erase_if(rows, [](const Item* item) { return *item->isHidden; });
    return sorted(std::move(rows));
}

Items getCardBoxRows() {
    Items rows;
    for (const GoodsId box : CardConst::CARD_BOX_LIST) {
        // sorted() reads each row with at(), so a box that the table lacks must be left out here.
        if (!config<GoodsRow>().has(box)) continue;
        const Items held = model<BagModel>().getGoodsById(box);
        // However many records of a box are held, the first one stands for them all.
        if (!held.empty()) rows.push_back(held.front());
    }
    return sorted(std::move(rows));
}

BagAction getBagAction(const Item& item) {
    const GoodsRow& row = rowOfBagActions(item);
    const RoleModel& role = model<RoleModel>();
    const BagActionsKind kind = kindOfBagActions(row);
    if (kind == BagActionsKind::none) return {};
    // Expired goods can only be sold, whatever their kind, except that goods without an action
    // have already returned above. At exactly the expiry time an item still counts as valid.
    if (item.expiredTime.has() && item.expiredTime < role.getServerTime()) return {BagActionsKind::sell, kSellLabel};
    if (!isConsumed(row, ConsumeSubType::GODNAME)) return {kind, labelOf(row)};
    // A `param1` of zero means that the name is never outgrown. With 5, a role at level 4 is sent
    // to the jump, and from level 5 on the item is for sale.
    const bool outgrown = row.param1 != 0 && role.getDetailInfo().godNameLv >= row.param1;
    return outgrown ? BagAction{BagActionsKind::sell, kSellLabel} : BagAction{BagActionsKind::jump, "前  往"};
}

Amount getMostAtOnce(const GoodsRow& row, Amount held) {
    const auto roomFor = [&row](GoodsId resource, Amount most) {
        // Rounds down so that the limit is not passed: with 430 stamina of 500 and 30 a piece, 70
        // / 30 leaves 2. A `param2` below 1 counts as 1, which avoids a division by zero. A
        // resource already above its limit gives a negative number, which the clamp at the end
        // raises to 0.
        return (most - model<RoleModel>().getResNum(resource)) / std::max<Amount>(row.param2, 1);
    };
    Amount most = held;
    if (restores(row, ResType::PHYSIC)) {
        most = std::min(most, roomFor(ResType::PHYSIC, kMostStamina));
    } else if (restores(row, ResType::JINGLI)) {
        most = std::min(most, roomFor(ResType::JINGLI, kMostEnergy));
    } else if (isConsumed(row, ConsumeSubType::CHIPCOALESCE) && row.param1 > 0) {
        // Counts whole sets of `param1` pieces: 25 held at 10 a set gives 2.
        most = held / row.param1;
    }
    return std::clamp<Amount>(most, 0, kBagActionsMostAtOnce);
}

std::string getUseRefusal(const GoodsRow& row) {
    if (restores(row, ResType::PHYSIC)) return "体力已达到上限";
    // Whatever restores neither resource is reported as lacking pieces to compose.
    return restores(row, ResType::JINGLI) ? "灵力已达到上限" : row.name + "不足无法合成";
}

bool isSoldByUse(const GoodsRow& row) {
    return row.storePlace == BagType::BAG && row.subType == ConsumeSubType::GODNAME;
}

GoodsAmount getSalePrice(const GoodsRow& row) {
    // A god name without goods in `param2` falls back to the ordinary selling price.
    return isSoldByUse(row) && !row.param2Goods.empty() ? row.param2Goods.front() : row.sellPrice;
}

}  // namespace cloudstep
