// The choice of a piece of equipment to wear in a companion's slot.
#include "engine/widgets/check_box.h"
#include "game/base/windows/equip_windows.h"
#include "game/inventory/equip/equip_model.h"
#include "game/inventory/equip/views/equip_widgets.h"
#include "game/inventory/gear/gear_widgets.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "ui/audio.h"
#include "ui/components/list_of.h"

namespace cloudstep {
namespace {

constexpr int kWearSound = 6018;
constexpr float kEquipChangeRowGap = 6;
// By slot: the piece whose sources are shown when there is nothing to choose.
constexpr std::array kPlainPieces{GoodsId{212001}, GoodsId{222001}, GoodsId{232001}, GoodsId{242001}};

// The list keeps item ids and looks a piece up when its row is drawn. The button of a row just
// sends the request; the window closes when EVENT_GEAR_WORN reports equipment.
class SysEquipChange : public View<EquipSlotArgs> {
    void initWidget() override {
        addModelEvent(model<LineupModel>().EVENT_GEAR_WORN, [this](Gear worn) {
            // The event also carries other gear, which must not close this window.
            if (worn == Gear::equip) close();
        });
        // The rows read _fateGoods and initEquip fills the list, so this and the create call both
        // come before initEquip.
        _fateGoods = fateGoodsOf(args().disPos);
        _candidates.create(
            *this, {.parent = &widget("pnl_null"), .cell = &widget("pnl_model"), .interval = kEquipChangeRowGap},
            [this](TableViewCell& row, ItemId itemId, int index) { updateCellData(row, itemId, index); });
        child<CheckBox>("chk_select").onEvent(guard([this] { initEquip(); }));
        initEquip();
    }

    void initEventFunc() override {
        // Slots count from 1: equPos 1 takes entry 0 and equPos 4 takes entry 3. For a value
        // outside that range at() throws.
        onClick("btn_get", [this] { showSources(kPlainPieces.at(args().equPos - 1)); });
    }

    void initEquip() {
        std::vector<ItemId> candidates;
        for (const Item* equip :
             EquipModel::getEquipsByPos(args().equPos, child<CheckBox>("chk_select").isSelected())) {
            candidates.push_back(equip->itemId);
        }
        // Has to read the list before the next line moves it away.
        widget("pnlEmpty").setVisible(candidates.empty());
        _candidates.set(std::move(candidates));
    }

    void updateCellData(TableViewCell& row, ItemId itemId, int index) {
        // A piece may have been given up while another screen lay on top.
        const Item* equip = model<BagModel>().getGoodsInfoByItemId(itemId);
        row.rowView().setVisible(equip != nullptr);
        if (!equip) return;
        showEquipRow(row, *equip);
        showFateHint(row, Gear::equip, *equip, _fateGoods);
        // The button is taken by its place because the next line renames it after the row's index.
        // When the row is drawn again, its name may be that of an earlier index, so a lookup by
        // name could miss it.
        Widget& wearButton = *row.widget("pnlWear").getWidgets().front();
        wearButton.setName(fmt::format("btn_dress{}", index + 1));
        onClick(wearButton, [this, itemId] { wear(itemId); });
    }

    // Slot and position come from the window's arguments, and the row adds just the item. The
    // sound plays as soon as the request is made, not when the piece is reported as worn.
    void wear(ItemId itemId) {
        ctrl<LineupCtrl>().replaceEquip({.itemId = itemId, .idx = args().disPos, .equipIdx = args().equPos});
        audio().playSound(kWearSound);
    }

    std::set<GoodsId> _fateGoods;
    ListOf<ItemId> _candidates;
};

}  // namespace

VIEW_CLASS(sys_equip_change, SysEquipChange, {.desc = "选择装备", .wtype = VC::SYSTEM})

}  // namespace cloudstep
