// The refinement of a piece in one go, with the stones it takes.
#include "game/base/windows/equip_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/inventory/equip/equip_ctrl.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The piece is read from the bag model on each use, so a changed level shows up without a copy to
// refresh. The stepper counts levels to gain, not the level to reach: at level 5 with a count of
// 3, targetLevel gives 8 and plan asks for the materials up to 8.
class PopOnceRefine : public View<EquipArgs> {
    void initWidget() override {
        child<ItemCell>("pnl_item").showGoods(equip().goodsId);
        showGoodsName(text("lbl_name"), equip().goodsId);
        stepper().start(1, levelsInReach(), guard([this] { updateView(); }));
    }

    void initEventFunc() override {
        onClick("btn_confirm", [this] { confirm(); });
        onClick("btn_cancel", [this] { close(); });
        // A refinement changes both the level and the materials left, so the reach is worked out
        // again.
        addModelEvent(model<EquipModel>().EVENT_UPDATE_REFINE, [this] { stepper().setRange(1, levelsInReach()); });
    }

    const Item& equip() const { return model<BagModel>().item(args().itemId); }
    Stepper& stepper() { return child<Stepper>("stepper"); }
    int targetLevel() { return static_cast<int>(equip().equipData.refineLv + stepper().count()); }
    GoodsAmounts plan() { return EquipModel::getRefineMaterialsByLv(equip().equipData, targetLevel()); }

    Amount levelsInReach() const {
        const EquipData& data = equip().equipData;
        // The levels that the materials allow, but at least 1, so that the stepper's range
        // starting at 1 stays valid. At level 5 with materials up to 8 this gives 3; with too few
        // for a step, 5 - 5 = 0 becomes 1.
        return std::max<Amount>(EquipModel::getRefineMaxLvByMaterials(data).refineLv - data.refineLv, 1);
    }

    void updateView() {
        text("lbl_curLv").setString(fmt::format("{}阶", *equip().equipData.refineLv));
        text("lbl_nextLv").setString(fmt::format("{}阶", targetLevel()));
        int number = 0;
        for (const GoodsAmount& planned : plan()) {
            Widget& line = widget(fmt::format("pnl_cost{}", ++number));
            line.setVisible(true);
            line.get<ItemCell>("cell").showGoods(planned.goodsId);
            // Counts just what lies in BagType::BAG.
            const Amount held = model<BagModel>().getGoodsCountById(planned.goodsId, BagType::BAG);
            text(fmt::format("lbl_cost_{}", number)).setString(fmt::format("{}/{}", planned.amount, held));
        }
    }

    void confirm() {
        GoodsAmounts materials = plan();
        // Entries with amount 0 get a line in updateView but are left out of the request.
        std::erase_if(materials, [](const GoodsAmount& planned) { return planned.amount <= 0; });
        // The request names the materials, not the target level, and the window closes without
        // waiting for an answer.
        ctrl<EquipCtrl>().refine({.itemId = args().itemId, .goodsList = toGoods(materials)});
        close();
    }
};

}  // namespace

VIEW_CLASS(pop_once_refine, PopOnceRefine, {.desc = "一键精炼", .wtype = VC::POPUP})

}  // namespace cloudstep
