/*
 * Fills the widget parts that several equipment windows share: an equipment row, a suit block, a
 * pair of star columns and a row of upgrade costs. The functions keep no state; they look labels
 * up by name inside the widget they are given, so a layout that uses them must hold those names. A
 * shortage has one route: showStarCosts greys a lacking cell and leads its tap to showSources, and
 * refuseLacking names the lacking goods in a tip before it opens the same sources window.
 */
#include "game/inventory/equip/views/equip_widgets.h"

#include <algorithm>

#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/gear/gear_texts.h"
#include "game/common/item/goods_name.h"
#include "game/common/widgets/reward_row.h"
#include "game/inventory/equip/equip_model.h"
#include "game/inventory/equip/equip_rules.h"
#include "game/inventory/gear/gear_widgets.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

constexpr int kWornMemberEffect = 5048;
constexpr Color kActiveBonus = Color::hex(0x20A539);

void showStarColumn(Widget& columns, char side, const EquipUpStarRow& row) {
    text(columns, side == 'A' ? "lblStarLv1" : "lblStarLv2").setString(starText(row));
    for (size_t line = 1; line <= 2; ++line) {
        Text& title = text(columns, fmt::format("lblTitle{}{}", side, line));
        title.getParent()->setVisible(line <= row.lvAddAttrs.size());
        // Going on would index past the end of lvAddAttrs.
        if (line > row.lvAddAttrs.size()) continue;
        const AttrPair& attr = row.lvAddAttrs[line - 1];
        title.setString(getAttrName(attr.attrType));
        text(columns, fmt::format("lbl{}attr{}", side, line)).setString(attrTextRoundedUp(attr));
    }
}

// The glow becomes a child of the cell's quality frame, and the quality picks its animation:
// quality 4 plays effect_4.
void addWornGlow(ItemCell& cell, int quality) {
    Image& frame = cell.getImgQualityBg();
    auto& glow = frame.add<Effect>(kWornMemberEffect, false);
    glow.setPosition(frame.getContentSize().at(anchor::center));
    glow.play(fmt::format("effect_{}", quality), true);
}

}  // namespace

void showEquipRow(Widget& row, const Item& equip) {
    const ItemId itemId = equip.itemId;
    auto& cell = row.get<ItemCell>("pnlItemView");
    cell.updateData({.goodsId = equip.goodsId, .amount = 1, .itemId = itemId, .isStar = true});
    // The handler keeps the id rather than a reference to `equip`, because the tap comes after
    // this call has returned.
    cell.setTouchHandler(cell.guard([itemId] { showAfresh(sys_equip_info, {.itemId = itemId}); }));
    showGoodsName(text(row, "lbl_name"), equip.goodsId);
    text(row, "lbl_level").setString(*equip.equipData.level);
    const AttrPair base = baseAttrOf(equip);
    text(row, "label_2").setString(getAttrName(base.attrType) + ":");
    text(row, "lbl_attack").setString(base.attrValue);
    widget(row, "img_jinglian").setVisible(equip.equipData.refineLv > 0);
    text(row, "fnt_num").setString(*equip.equipData.refineLv);
    showWearer(row, Gear::equip, itemId);
}

// Without a wearer `worn` stays empty, so the members are listed with no glow and no bonus is
// coloured. The glow takes the quality of `goods`, not that of the member it sits on.
void showSuit(Widget& block, const GoodsRow& goods, ItemId wearer) {
    const EquipSuitRow* suit = EquipModel::getEquipSuitCfgById(goods.suitId);
    block.setVisible(suit != nullptr);
    if (!suit) return;
    text(block, "lbl_taozh").setString(suit->name);
    text(block, "lbl_taozh").setTextColor(QualityNoOutlineColor(goods.quality));

    const WornItems worn = wearer ? EquipModel::getEquipsSuitByGridId(wearer, suit->id) : WornItems{};
    // The zero amounts are fillers: the row is built to get a cell for the members, and the loop
    // below gives the cells their data again with notEffect set.
    GoodsAmounts members;
    for (const GoodsId member : suit->equips) members.push_back({member, 0});
    auto& row = block.get<RewardRow>("pnlMembers");
    row.setGoods(members);
    for (ItemCell* cell : row.cells()) {
        const GoodsId member = cell->data().goodsId;
        cell->updateData({.goodsId = member, .amount = 0, .notEffect = true});
        const auto isMember = [member](const WornItem& piece) { return piece.item->goodsId == member; };
        if (std::ranges::any_of(worn, isMember)) addWornGlow(*cell, goods.quality);
    }

    size_t line = 0;
    for (const std::string& bonus : suitBonusTexts(*suit)) {
        Text& label = text(block, fmt::format("lbl_suit{}", ++line));
        label.setString(bonus);
        if (line >= worn.size()) continue;
        label.setTextColor(kActiveBonus);
        text(block, fmt::format("label_s{}", line)).setTextColor(kActiveBonus);
    }
}

// With a null `after`, column B is not written, and the arrow and the second panel are hidden.
void showStarColumns(Widget& columns, const EquipUpStarRow& before, const EquipUpStarRow* after) {
    showStarColumn(columns, 'A', before);
    if (after) showStarColumn(columns, 'B', *after);
    for (const char* name : {"pnlArrow", "pnlAfter"}) widget(columns, name).setVisible(after != nullptr);
}

void showStarCosts(RewardRow& row, const GoodsAmounts& costs) {
    row.setGoods(sortedById(costs));
    for (ItemCell* cell : row.cells()) {
        // Goods and amount are read back from the cell, so the check does not depend on the order
        // that sortedById gave. A cell without an amount counts as a cost of 0.
        const GoodsId goodsId = cell->data().goodsId;
        const Amount amount = cell->data().amount.value_or(0);
        // The costs are checked one by one, so several cells can be grey at once.
        const bool isShort = firstLacking({{goodsId, amount}}).has_value();
        cell->setCountVisible(true);
        cell->setGray(isShort);
        cell->getTxtName().setTextColor(isShort ? Color::white : getColorByGoodsId(goodsId));
        // An affordable cell is given an empty callback rather than left as it was, so that one
        // that was short in an earlier fill does not keep its way to the sources.
        cell->setTouchHandler(isShort ? Callback<>(cell->guard([goodsId] { showSources(goodsId); })) : Callback<>());
    }
}

void showSources(GoodsId goodsId) {
    viewMgr().showUI(pop_item_approach, {.goodsId = goodsId});
}

void refuseLacking(GoodsId goodsId) {
    viewMgr().showTip(fmt::format("{}数量不足", getGoodsName(goodsId)));
    showSources(goodsId);
}

}  // namespace cloudstep
