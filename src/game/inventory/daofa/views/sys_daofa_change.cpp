// The choice of a daofa to wear in a companion's slot.
#include "engine/widgets/check_box.h"
#include "game/base/attr/attr.h"
#include "game/base/guide.h"
#include "game/base/windows/daofa_windows.h"
#include "game/inventory/daofa/daofa_rules.h"
#include "game/inventory/daofa/views/daofa_widgets.h"
#include "game/inventory/gear/gear_widgets.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "ui/components/list_of.h"

namespace cloudstep {
namespace {

std::string attrLineDaofaChange(const AttrPair& attr) {
    return fmt::format("{}：{}", getAttrName(attr.attrType), attr.attrValue);
}

// Lists the daofas that may go into one slot. A press on a row only sends the request; the window
// closes when the lineup model reports that a daofa has been worn, so it stays open until then.
class SysDaofaChange : public View<DaofaSlotArgs> {
    void initWidget() override {
        addModelEvent(model<LineupModel>().EVENT_GEAR_WORN, [this](Gear worn) {
            if (worn == Gear::daofa) close();
        });
        // Needed before the list is first filled, since both the choice of candidates and the hint
        // on each row use it.
        _fateGoods = fateGoodsOf(args().disPos);
        _candidates.create(
            *this, {.parent = &widget("pnl_null"), .cell = &widget("pnl_model")},
            [this](TableViewCell& row, ItemId itemId, int index) { updateCellData(row, itemId, index); });
        child<CheckBox>("chk_select").onEvent(guard([this] { initDafa(); }));
        initDafa();
    }

    void initEventFunc() override {
        onClick("btn_get", [] { viewMgr().showUI(sys_canzhang); });
    }

    // Runs at the start and again at each event of the check box. The list keeps ids rather than
    // item pointers, so each row looks its daofa up afresh when it is drawn.
    void initDafa() {
        std::vector<ItemId> candidates;
        const bool unwornOnly = child<CheckBox>("chk_select").isSelected();
        for (const Item* daofa : daofaCandidates(unwornOnly, _fateGoods, guide().getIsInGuide())) {
            candidates.push_back(daofa->itemId);
        }
        // Has to come before the move below, which leaves the vector without dependable contents.
        widget("pnlEmpty").setVisible(candidates.empty());
        _candidates.set(std::move(candidates));
    }

    void updateCellData(TableViewCell& row, ItemId itemId, int index) {
        // A daofa may have been eaten while another screen lay on top.
        const Item* daofa = model<BagModel>().getGoodsInfoByItemId(itemId);
        // Set both ways, so that a row hidden for a missing daofa shows again when it is filled
        // with another.
        row.rowView().setVisible(daofa != nullptr);
        if (!daofa) return;
        showDaofaRow(row, *daofa, attrLineDaofaChange);
        showFateHint(row, Gear::daofa, *daofa, _fateGoods);
        // Found by place and not by name, because the next line renames it: only the first row has
        // "btn_dress1". The button must therefore stay the first child of pnlWear.
        Widget& wearButton = *row.widget("pnlWear").getWidgets().front();
        wearButton.setName(index == 0 ? "btn_dress1" : "btn_dress");
        onClick(wearButton, [this, itemId] {
            ctrl<LineupCtrl>().replaceDaoFa({.itemId = itemId, .idx = args().disPos, .equipIdx = args().dfPos});
        });
    }

    std::set<GoodsId> _fateGoods;
    ListOf<ItemId> _candidates;
};

}  // namespace

VIEW_CLASS(sys_daofa_change, SysDaofaChange, {.desc = "选择道法", .wtype = VC::SYSTEM})

}  // namespace cloudstep
