/*
 * Fills a recycle list for one kind of item and routes its buttons. The kind is fixed at creation,
 * and its entry from wayOf decides whether it resolves in place or only leads to a page of the
 * recycling screen. Each refresh gathers the rows anew, and the one-key button later works on the
 * rows stored by the latest one. Resolving starts with a preview request to RecycleCtrl; the
 * reward popup opens from its callback, and the order itself is sent from there.
 */
#include "game/roster/recycle/recycle_tab.h"

#include "engine/layout/layouts.h"
#include "game/base/windows/daofa_windows.h"
#include "game/base/windows/disciple_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/rune_cell.h"
#include "game/roster/recycle/recycle_ctrl.h"
#include "game/roster/recycle/recycle_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_const.h"
#include "game/stores/reddot/reddot_model.h"
#include "runtime/text_format.h"
#include "ui/components/table_view_more.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// How one kind of item is given up.
struct Way {
    // The last entry of the kind's red dot list, which is the one cleanRedDot clears.
    int redDot = 0;
    // Where the tab resolves by itself: the screen that gates its one-key button, and its texts.
    std::string_view screen = {};
    std::string_view nothingToResolve = {};
    ChooseCellType tip = {};
    // Otherwise the page of the recycling screen that its rows lead to.
    int page = 0;
};

// A page of 0 marks a kind that resolves in place; the other two kinds fill in a page and leave
// the screen and texts empty. An unlisted kind gets a blank Way, which also counts as resolving in
// place.
Way wayOf(RecycleConst::ItemType kind) {
    switch (kind) {
        case RecycleConst::disciple:
            return {DiscipleRedDotCfg.back(), sys_disciple, "无分解的道友", ChooseCellType::DiscipleResolve};
        case RecycleConst::equip:
            return {EquipRedDotCfg.back(), sys_equip_main, "无分解的装备", ChooseCellType::EquipResolve};
        case RecycleConst::daofa:
            return {DaoFaDotCfg.back(), sys_daofa_main, "无分解的道法", ChooseCellType::DaofaResolve};
        case RecycleConst::exclusive: return {.redDot = EquipExRedDotCfg.back(), .page = 4};
        // The page is the tab's position counted from 1, not its key: runes stand fifth on the
        // recycling screen although their key there is 6.
        case RecycleConst::rune: return {.redDot = RunesRedDotCfg.back(), .page = 5};
    }
    return {};
}

// Needs a kind that resolves in place, since the others have no screen to look the button up in.
SystemId oneKeySystemRecycleTab(RecycleConst::ItemType kind) {
    return systemOf("btnYiJian", wayOf(kind).screen);
}

std::string refundText(Amount count) {
    // The division drops the remainder: 123'456 becomes 12万, while 99'999 is still written through
    // numberText.
    return count >= 100'000 ? fillText("$1万", count / 10'000) : numberText(count);
}

void showRefund(TableViewCell& cell, const GoodsAmounts& refund) {
    constexpr int slots = 7;
    constexpr size_t onUpperLine = 3;
    cell.widget("txtSL").setVisible(!refund.empty());
    // The upper line holds three pieces, so the lower one appears from the fourth on.
    cell.widget("pnlLowerLine").setVisible(refund.size() > onUpperLine);
    cell.fillSlots("pnlItem", slots, 0, refund.size(), [&refund](Widget& slot, int index) {
        slot.get<ItemCell>("pnl").showGoods(refund[index].goodsId);
        slot.get<Text>("lblNumber").setString(refundText(refund[index].amount));
    });
}

}  // namespace

RecycleTab& RecycleTab::create(Widget& panel, RecycleConst::ItemType kind) {
    Widget& layout = panel.addChild(layouts().load("recycle/recycle_tab"));
    // The layout takes ownership of the tab, which is why the tab refers back to it only through a
    // Weak.
    RecycleTab& tab = layout.addChild(std::unique_ptr<RecycleTab>(new RecycleTab(layout, kind)));
    tab.bind();
    return tab;
}

RecycleTab::RecycleTab(Widget& layout, RecycleConst::ItemType kind) : _layout(layout), _kind(kind) {}

void RecycleTab::bind() {
    const bool resolves = wayOf(_kind).page == 0;
    _layout->get("btnYiJian").setVisible(resolves);
    // Kinds with a page get neither click handler nor subscription, so the one-key functions below
    // never run for them.
    if (!resolves) return;
    _layout->get("btnYiJian").setClickFunc(guard([this] { clickAutoRecycle(); }));
    model<OpenModel>().EVENT_SYSTEM_OPEN.subscribe(guard([this] { setBtnState(); }));
    // The event only tells of later openings, so the present state has to be drawn once here.
    setBtnState();
}

size_t RecycleTab::refresh(const RecycleFilter& filter) {
    // The table is built on the first refresh and reused afterwards; later calls only replace its
    // rows.
    if (!_rows.view()) {
        _rows.create(*this, {.parent = &_layout->get("pnlRecycleTableview"), .cell = &_layout->get("pnlRecycleCell")},
                     [this](TableViewCell& cell, const RecycleRow& row, int) { fillRow(cell, row); });
    }
    _rows.set(getRecycleRows(_kind, filter));
    return _rows.size();
}

void RecycleTab::cleanRedDot() const {
    redDots().cleanRedDotId(wayOf(_kind).redDot);
    redDots().sendUpEvent();
}

void RecycleTab::fillRow(TableViewCell& cell, const RecycleRow& row) {
    using Use = RecycleRow::Use;
    const bool isRune = _kind == RecycleConst::rune;
    cell.widget("itemView").setVisible(!isRune);
    cell.widget("nodeItem").setVisible(isRune);
    if (isRune) {
        cell.get<RuneCell>("nodeItem").updateData({.goodsId = row.goodsId});
    } else {
        cell.get<ItemCell>("itemView").showGoods(row.goodsId);
    }
    showGoodsName(cell.text("txtName"), row.goodsId);
    // Set after showGoodsName, so that the row's own name is the text that stays.
    cell.text("txtName").setString(row.name);

    // At most one of these four marks shows. Any use other than none also swaps the button for the
    // notice that the piece cannot be recycled.
    cell.widget("imgDress").setVisible(row.use == Use::worn);
    cell.widget("imgCZ").setVisible(row.use == Use::lineup);
    cell.widget("imgYF").setVisible(row.use == Use::fateLineup);
    cell.widget("imgYZ").setVisible(row.use == Use::aid);
    cell.widget("lblNotRecycle").setVisible(row.use != Use::none);
    cell.widget("btnGet").setVisible(row.use == Use::none);
    // The row is copied into the handler, so a click does not depend on the reference this fill
    // was given.
    cell.onClick("btnGet", [this, row] { clickRecycle(row); });
    showRefund(cell, row.refund);
}

void RecycleTab::clickRecycle(const RecycleRow& row) const {
    // A rune row yields 5 and jumps to the fifth tab; a disciple row yields 0 and asks for a
    // preview.
    if (const int page = wayOf(_kind).page) {
        ctrl<JumpCtrl>().jumpToFunction(Functions::recycle, JumpParam{.index = page});
    } else {
        ctrl<RecycleCtrl>().recycle(previewOfOne(_kind, row),
                                    guard([this](const RecyclePreview& preview) { eventTipGoodsList(preview); }));
    }
}

void RecycleTab::clickAutoRecycle() const {
    // Checked on the click too, besides the greying done by setBtnState.
    if (!ctrl<OpenCtrl>().isFuncOpen(oneKeySystemRecycleTab(_kind))) return;
    if (const std::optional<RecycleRequest> preview = previewOfAll(_kind, _rows.items())) {
        ctrl<RecycleCtrl>().recycle(*preview,
                                    guard([this](const RecyclePreview& preview) { eventTipGoodsList(preview); }));
    } else {
        viewMgr().showTip(wayOf(_kind).nothingToResolve);
    }
}

void RecycleTab::eventTipGoodsList(const RecyclePreview& preview) const {
    // The screen may have been put away, under another, while the server answered.
    if (!viewMgr().findShowUI(viewMgr().getViewNameByChild(*this))) return;
    // A tip type carried by the request wins over the default of the kind.
    viewMgr().showUI(pop_recycle_tip_rewards, {.goodsList = preview.goodsList,
                                               .requestData = preview.requestData,
                                               .type = preview.requestData.tipsType.value_or(wayOf(_kind).tip)});
}

void RecycleTab::setBtnState() {
    _layout->get("btnYiJian").setGray(!model<OpenModel>().systemIsOpen(oneKeySystemRecycleTab(_kind)));
}

}  // namespace cloudstep
