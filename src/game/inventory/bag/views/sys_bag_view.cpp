// The bag: general goods and those of activities, each with one button.
#include "game/base/goods/goods_info.h"
#include "game/base/windows/bag_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/item_taps.h"
#include "game/inventory/bag/bag_actions.h"
#include "game/inventory/bag/bag_screens.h"
#include "game/inventory/bag/fast_use.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using BagViewKind = BagAction::Kind;

constexpr float kBagRowGap = 16;
// How a choice box opens: its `param1`.
enum ChoiceMode { byChoice = 1, byCount };

void openPicker(const Item& item, UseType useType) {
    viewMgr().showUI(pop_bag_item_use, {.goodsId = item.goodsId, .uiType = useType, .itemId = item.itemId});
}

// A mode other than these two opens nothing.
void openChoiceBox(const Item& item, const GoodsRow& row) {
    if (row.param1 == byChoice) viewMgr().showUI(pop_bag_choose_prize, {.goodsId = row.id, .itemId = item.itemId});
    if (row.param1 == byCount) openPicker(item, UseType::Use);
}

void fastUse(const GoodsRow& row) {
    // The goods' subType is cast straight to the kind, so the two enums must keep the same numbers
    // for level-up items.
    const auto kind = static_cast<FastUseType>(row.subType);
    if (hasFastUseTarget(kind)) {
        viewMgr().showUI(sys_bag_use_list, {.useType = kind, .goodsId = row.id});
    } else if (!BagConst::FastUseTip(kind).empty()) {
        viewMgr().showTip(BagConst::FastUseTip(kind));
    }
}

// The checks run in a fixed order. A full bag stops every action, jumps and sales included; jumps
// come next and so ignore the level requirement, which then applies to all the rest. The record is
// looked up by id at the tap, so the count is the current one and not that of the last drawing.
void press(ItemId itemId, BagViewKind kind) {
    const BagModel& bag = model<BagModel>();
    if (const std::optional<BagType> full = bag.checkWhetherBagIsFull()) {
        viewMgr().showUI(pop_bag_full_tip, {.tipType = *full});
        return;
    }
    const Item& item = bag.item(itemId);
    const GoodsRow& row = config<GoodsRow>().at(item.goodsId);
    if (kind == BagViewKind::jump) {
        // Goods without a jump target show their details instead.
        return row.jumpTo ? ctrl<JumpCtrl>().jumpToFunction(FunctionId(row.jumpTo)) : showGoodsDetails(row.id);
    }
    if (model<RoleModel>().getLv() < row.useLevel) {
        return viewMgr().showTip(fillText("上仙等级达到$1级可使用此道具", row.useLevel));
    }
    if (kind == BagViewKind::fastUse) return fastUse(row);
    if (kind == BagViewKind::openChoice) return openChoiceBox(item, row);
    // Reached by plain use and sale alone, since the other kinds have returned by now. A limit of
    // 0 gives the reason and does not open the picker.
    if (getMostAtOnce(row, item.count) == 0) return viewMgr().showTip(getUseRefusal(row));
    openPicker(item, kind == BagViewKind::sell ? UseType::Sale : UseType::Use);
}

void fillRowBagView(TableViewCell& cell, const Item& item) {
    showGoodsName(cell.text("lblName"), item.goodsId);
    cell.get<RichText>("pnlContent").setString(getGoodsDescription(item.goodsId));
    cell.get<ItemCell>("itemView").show({item.goodsId, item.count});
    // Set for both outcomes, so a cell that showed an expiring item does not keep its time when it
    // is filled with a lasting one.
    cell.widget("lblTime").setVisible(item.expiredTime.has());
    if (item.expiredTime.has()) {
        cell.text("lblTime").setString("过期时间：" + serverTime().getTimeStr("%m月%d日%H时", *item.expiredTime));
    }
    const BagAction action = getBagAction(item);
    cell.widget("btnCell").setVisible(action.kind != BagViewKind::none);
    cell.text("lbl").setString(action.label);
    // The kind is fixed when the row is filled, so the press does what the label promised.
    cell.onClick("btnCell", [itemId = *item.itemId, kind = action.kind] { press(itemId, kind); });
}

// The rows hold ids, and records are fetched from the model while a cell is being filled.
// initWidget just builds an empty list; redraw decides on the tabs and the rows.
class SysBagView : public View<BagViewArgs> {
    void initWidget() override {
        // Tab 1 is the general bag and any other number the activity bag, matching the order in
        // which redraw adds the labels.
        child<TabBar>("nodeTopBar").setBtnCB(guard([this](int tab) { show(tab == 1 ? BagType::BAG : BagType::ACT); }));
        refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED);
        makeRows();
    }

    void show(BagType bag) {
        _bag = bag;
        makeRows();
        redraw();
    }

    void makeRows() {
        // On the first call there is no list view yet; later calls take the old one out before its
        // successor is created, or both would sit in the panel.
        if (_rows.view()) _rows->removeFromParent();
        _rows.create(
            *this, {.parent = &widget("pnlDown"), .cell = &widget("pnlCell"), .interval = kBagRowGap},
            [this](TableViewCell& cell, ItemId itemId, int) { fillRowBagView(cell, model<BagModel>().item(itemId)); });
    }

    void redraw() override {
        std::vector<std::string> tabs{"包  裹"};
        // The activity tab is offered just while that bag holds something, and not at all in card
        // mode.
        if (!args().Card && model<BagModel>().getGoodsCountByType(BagType::ACT) > 0) tabs.emplace_back("活  动");
        child<TabBar>("nodeTopBar").setBtnStr(tabs);

        std::vector<ItemId> rows;
        // Card mode has its own set of rows and disregards the selected bag.
        for (const Item* item : args().Card ? getCardBoxRows() : getBagRows(_bag)) rows.push_back(item->itemId);
        _rows.set(std::move(rows), true);
        widget("txtEmpty").setVisible(_rows.empty());
    }

    BagType _bag = BagType::BAG;
    ListOf<ItemId> _rows;
};

}  // namespace

VIEW_CLASS(sys_bag_view, SysBagView, {.desc = "背包", .wtype = VC::SYSTEM})

}  // namespace cloudstep
