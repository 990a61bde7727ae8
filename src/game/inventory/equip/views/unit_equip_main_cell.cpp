// One piece's row in the equipment bag.
#include "game/base/windows/equip_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/equip/equip_model.h"
#include "game/inventory/equip/views/equip_widgets.h"
#include "game/stores/bag/bag_hooks.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kEquipMainCellComposeSound = 6049;

// Shows either a whole piece or a chip, chosen by the goods type of the record. Drawing starts in
// the update handler, which stores the new id and then redraws, so a row can be reused for another
// item. The record is looked up by id at each use, and counts are therefore those of the bag at
// that time.
class UnitEquipMainCell : public View<EquipArgs> {
    void initEventFunc() override {
        onClick("btn_merge", [this] { compose(); });
        onClick("btn_get", [this] { viewMgr().showUI(pop_item_approach, {.itemId = args().itemId}); });
        onUpdate<EquipArgs>([this](const EquipArgs& shown) {
            args() = shown;
            updateView();
        });
    }

    const Item& record() const { return model<BagModel>().item(args().itemId); }

    void updateView() {
        const GoodsRow& goods = config<GoodsRow>().at(record().goodsId);
        const bool isChip = goods.goodsType == GoodsType::EQUIP_CHIP;
        widget("pnl_equip").setVisible(!isChip);
        widget("pnl_chip").setVisible(isChip);
        isChip ? showChip(widget("pnl_chip"), goods) : showEquipRow(widget("pnl_equip"), record());
    }

    void showChip(Widget& row, const GoodsRow& chip) {
        const Amount held = record().count;
        // Having exactly enough counts as complete. With 30 needed, 30 held shows the merge button
        // and a black count; 29 shows the get button, the hint and a red count.
        const bool isComplete = held >= chip.compdNeed;
        row.get<ItemCell>("pnlItemView").show({chip.id, 1});
        showGoodsName(text(row, "lbl_name"), chip.id);
        text("lbl_cur").setString(held);
        text("lbl_cur").setTextColor(Color::hex(isComplete ? 0x000000 : 0xF90000));
        text("lbl_max").setString(fmt::format("/{}", chip.compdNeed));
        widget("btn_merge").setVisible(isComplete);
        // The flag is shared by the rows and applied as each one is drawn, so a change to it takes
        // effect at a row's next update.
        widget("btn_merge").setTouchEnabled(model<EquipModel>().getCellBtnTouchable());
        widget("btn_get").setVisible(!isComplete);
        widget("label_info").setVisible(!isComplete);
    }

    void compose() {
        // The flag drops before the request goes out, so rows redrawn in response come up with
        // merging disabled. The bag view raises it again when it is opened.
        model<EquipModel>().setCellBtnTouchable(false);
        service<BagHooks>().compound({.itemId = args().itemId, .bagType = BagType::EQUIP_CHIP}, record().goodsId);
        audio().playSound(kEquipMainCellComposeSound);
    }
};

}  // namespace

VIEW_CLASS(unit_equip_main_cell, UnitEquipMainCell, {.desc = "装备条目"})

}  // namespace cloudstep
