/*
 * Shows what the disciple at one lineup place wears (equips, daofas, runes, xinfa and the
 * exclusive item) and opens the matching window on a tap. The constructor connects the handlers
 * once; fill() stores the place and draws the slots. Handlers and badges read the stored place
 * when they run, so fill() has to come before the first tap or showBadges(). Gear is read from
 * LineupModel through grid() each time, so a tap acts on what is worn at that moment.
 */
#include "game/roster/lineup/views/lineup_gear.h"

#include <algorithm>

#include "game/base/attr/attr.h"
#include "game/base/fuben_config.h"
#include "game/base/guide.h"
#include "game/base/windows/daofa_windows.h"
#include "game/base/windows/disciple_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/runes_windows.h"
#include "game/base/windows/xinfa_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/rune_cell.h"
#include "game/inventory/gear/gear_widgets.h"
#include "game/roster/disciple/lineup_member.h"
#include "game/roster/exclusive/exclusive_windows.h"
#include "game/roster/runes/runes_model.h"
#include "game/roster/runes/runes_rules.h"
#include "game/roster/xinfa/xinfa_icon.h"
#include "game/roster/xinfa/xinfa_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_model.h"

namespace cloudstep {
namespace {

// An item cell has its refine level at the top right, and a rune its level at the bottom right.
constexpr Vec2 kDotBelow{0.92, 0.1};
constexpr Vec2 kDotAbove{0.9, 0.9};

std::string equipSlot(int slot) {
    return fmt::format("pnlZB{}", slot);
}

std::string daofaSlot(int slot) {
    return fmt::format("pnlWG{}", slot);
}

// Also the button name by which fillRune() looks up the slot's system, just as tapDaofa() uses
// daofaSlot(); the layout and the system lookup depend on the same string.
std::string runeSlot(int slot) {
    return fmt::format("pnlRabbet{}", slot);
}

}  // namespace

LineupGear::LineupGear(ViewBase& screen) : _screen(screen) {
    for (int slot = 1; slot <= LineupConst::kEquipSlotCount; ++slot) {
        screen.widget(equipSlot(slot)).setClickFunc(guard([this, slot] { tapEquip(slot); }));
    }
    for (int slot = 1; slot <= LineupConst::kDaofaSlotCount; ++slot) {
        screen.widget(daofaSlot(slot)).setClickFunc(guard([this, slot] { tapDaofa(slot); }));
    }
    for (int slot = 1; slot <= LineupConst::kRuneSlotCount; ++slot) {
        auto& cell = screen.widget(runeSlot(slot)).get<RuneCell>("runesItem");
        // The cell lets touches go, so that btnAdd handles them whether the slot is filled or
        // empty.
        cell.setTouchEnabled(false);
        cell.setVisibleName(true);
        screen.widget(runeSlot(slot)).get("btnAdd").onTouch(guard([this, &cell, slot](const TouchEvent& event) {
            // The cell grows while pressed and shrinks again on release; tapRune() waits for
            // ended().
            cell.setScale(event.released() ? 1 : 1.1F);
            if (event.ended()) tapRune(slot);
        }));
    }
    screen.widget("pnlXinFa").setClickFunc(guard([this] { tapXinFa(); }));
    screen.widget("pnlZS").setClickFunc(
        guard([this] { viewMgr().showUI(pop_exclusive_details, {.itemId = grid().discItemId}); }));
}

const LineupGrid& LineupGear::grid() const {
    return model<LineupModel>().grids().at(indexOf(_place));
}

void LineupGear::fill(LineupPlace place) {
    // Must come first, because grid() below looks the slots up by _place.
    _place = place;
    for (int slot = 1; slot <= LineupConst::kEquipSlotCount; ++slot) {
        fillSlot(equipSlot(slot), "equipsItem", itemInSlot(grid().equips, slot));
    }
    for (int slot = 1; slot <= LineupConst::kDaofaSlotCount; ++slot) {
        fillSlot(daofaSlot(slot), "daofaItem", itemInSlot(grid().daofas, slot));
    }
    for (int slot = 1; slot <= LineupConst::kRuneSlotCount; ++slot) fillRune(slot, itemInSlot(grid().runes, slot));
    showXinFa(place);
    // The result is dereferenced, so fill() may be called only for a place where a disciple
    // stands.
    fillExclusive(*discipleAt(place));
}

void LineupGear::fillSlot(const std::string& slotName, std::string_view cellName, ItemId itemId) {
    Widget& slot = _screen.widget(slotName);
    // The bag decides, not the id: a slot whose item is not in the bag is drawn empty, as one
    // without an id is.
    const bool worn = model<BagModel>().ifExist(itemId);
    slot.get("pnlEmpty").setVisible(!worn);
    slot.get(cellName).setVisible(worn);
    if (worn) slot.get<ItemCell>(cellName).showItem(itemId);
}

void LineupGear::fillRune(int slot, ItemId itemId) {
    Widget& rabbet = _screen.widget(runeSlot(slot));
    const SystemId system = systemOf(runeSlot(slot), sys_runes_choose);
    const bool isOpen = model<OpenModel>().systemIsOpen(system);
    const Item* rune = model<BagModel>().getGoodsInfoByItemId(itemId);
    // A rune already worn is shown even if its slot is closed, without the lock, but btnAdd then
    // takes no touch. An open slot without a rune gets the plus, and a closed one without a rune
    // the lock.
    rabbet.get("btnLock").setVisible(!isOpen && !rune);
    rabbet.get<Text>("lblName").setString(unlockText(system));
    rabbet.get("imgPlus").setVisible(isOpen && !rune);
    rabbet.get("btnAdd").setTouchEnabled(isOpen);

    auto& cell = rabbet.get<RuneCell>("runesItem");
    Widget& line = _screen.widget(fmt::format("pnlRuneAttr{}", slot));
    cell.setVisible(rune);
    line.setVisible(rune);
    // From here on the rune is read, so an empty slot ends with its cell and attribute line
    // hidden.
    if (!rune) return;
    cell.updateData({.goodsId = rune->goodsId, .level = *rune->runeData.level});
    const AttrPair attr = RunesModel::attrOf(*rune);
    line.get<Text>(fmt::format("txtSXM{}", slot)).setString(getAttrName(attr.attrType) + ":");
    line.get<Text>(fmt::format("txtSX{}", slot)).setString(attrValueText(attr.attrType, attr.attrValue));
}

void LineupGear::showRuneLights(bool shown) {
    for (int slot = 1; slot <= LineupConst::kRuneSlotCount; ++slot) {
        _screen.widget(runeSlot(slot)).get<RuneCell>("runesItem").itemFadeTo(shown);
    }
}

// Draws from its argument and not from _place, so it does not depend on an earlier fill(). A type
// of 0 means none is running: the icon is hidden and the text invites a choice.
void LineupGear::showXinFa(LineupPlace place) {
    const int typeId = model<LineupModel>().getDressXinFa(place);
    const XinFaRow* running = typeId ? model<XinFaModel>().getXinFaConfInfo(typeId) : nullptr;
    Image& icon = _screen.image("imgXinFa");
    icon.setVisible(running);
    if (running) showXinFaIcon(icon, *running);
    _screen.text("txtXinFaName").setString(running ? running->name : "点击选择心法");
    _screen.widget("pnlXinFa").setVisible(model<OpenModel>().isVisibleBtn(systemOf("pnlXinFa", sys_lineup)));
}

void LineupGear::fillExclusive(const Item& disciple) {
    const GoodsId equipId = config<GoodsRow>().at(disciple.goodsId).equipId;
    // Two things hide the slot: a kind of disciple that has no exclusive item, and a system that
    // is not open yet.
    const bool shown = equipId && model<OpenModel>().systemIsOpen(systemOf("btnZhuanShu", sys_exclusive_equip));
    _screen.widget("pnlZS").setVisible(shown);
    if (!shown) return;
    auto& cell = _screen.child<ItemCell>("zsItemView");
    const DiscipleData& data = disciple.discipleData;
    cell.showGoods(equipId);
    // At level 0 an empty text is set, as is done for the recast level below, which also wipes
    // what the previous disciple left on the cell.
    cell.setLv(data.quenchLv > 0 ? std::to_string(*data.quenchLv) : "");
    cell.setRefineLv(data.recastLv > 0 ? getNumberChineseStr(data.recastLv) : "");
}

void LineupGear::showBadges(bool runeMode) {
    const auto isLit = [this](int id) {
        // A dot that the model does not know counts as unlit. Otherwise what matters is whether it
        // is lit for this place, not for the lineup as a whole.
        const RedDot* dot = redDots().getRedDotModel(id);
        return dot && dot->isPositionLit(_place.value());
    };
    const auto show = [&](std::string_view name, int id, Vec2 at = kDotBelow) {
        showRedDian(_screen.widget(name), isLit(id), at);
    };
    int slot = 0;
    // Ids and slots are paired by counting, so the ids must be listed in slot order and be no more
    // than the slots.
    for (const int id : RedDotIdCfg::Lineup_Equip) show(equipSlot(++slot), id);
    slot = 0;
    for (const int id : RedDotIdCfg::Lineup_Runes) show(runeSlot(++slot), id, kDotAbove);
    show(daofaSlot(1), RedDotIdCfg::Lineup_Daofa1);
    show(daofaSlot(2), RedDotIdCfg::Lineup_Daofa2);
    show("pnlXinFa", RedDotIdCfg::Lineup_Xinfa, kDotAbove);
    show("pnlZS", redDots().idOf(sys_lineup, "pnlZS"));

    const auto anyLit = [&](const auto& ids) { return std::any_of(ids.begin(), ids.end(), isLit); };
    // The button lights up for the other set of gear: in rune mode for any equip badge, otherwise
    // for any rune badge.
    const bool elsewhere = runeMode ? anyLit(RedDotIdCfg::Lineup_Equip) : anyLit(RedDotIdCfg::Lineup_Runes);
    showRedDian(_screen.widget("btnR1"), elsewhere, kDotAbove);
}

void LineupGear::tapEquip(int slot) {
    const ItemId itemId = itemInSlot(grid().equips, slot);
    // An empty slot leads straight to the choice and a filled one to the item's details. disPos is
    // the grid's id, which is not the same as _place.
    showAfresh(itemId ? sys_equip_info : sys_equip_change, {.itemId = itemId, .disPos = grid().idx, .equPos = slot});
}

void LineupGear::tapDaofa(int slot) {
    if (!ctrl<OpenCtrl>().isFuncOpen(systemOf(daofaSlot(slot), sys_daofa_change))) return;
    const ItemId itemId = itemInSlot(grid().daofas, slot);
    showAfresh(itemId ? sys_daofa_info : sys_daofa_change, {.itemId = itemId, .disPos = grid().idx, .dfPos = slot});
}

void LineupGear::tapRune(int slot) {
    // There is no check here that the slot is open, unlike in tapDaofa(): fillRune() has already
    // turned off btnAdd's touch for a closed slot.
    const RunesChooseArgs where{.gridId = grid().idx, .slot = slot};
    if (const ItemId itemId = itemInSlot(grid().runes, slot)) {
        viewMgr().showUI(pop_runes_equipped, {.itemId = itemId, .slot = where});
    } else {
        viewMgr().showUI(sys_runes_choose, where);
    }
    // Comes after the window has been opened, whichever of the two it was.
    guide().doGuideCB();
}

void LineupGear::tapXinFa() {
    if (!ctrl<OpenCtrl>().isFuncOpen(systemOf("pnlXinFa", sys_lineup))) return;
    const XinFaGridArgs running{.typeId = model<LineupModel>().getDressXinFa(_place), .index = grid().idx};
    // The guide is here to have one chosen, which is done already.
    if (running.typeId && guide().getIsInGuide()) guide().endGuide();
    viewMgr().showUI(running.typeId ? pop_xinfa_des : sys_xinfa_change, running);
}

}  // namespace cloudstep
