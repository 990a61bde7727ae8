// The breaking down of spare fragments into what they are worth.
#include "game/base/windows/equip_windows.h"
#include "game/common/bars/title_bar.h"
#include "game/common/recycle/recycle_panel.h"
#include "game/common/widgets/reward_row.h"
#include "game/inventory/equip/equip_model.h"
#include "game/inventory/equip/views/equip_widgets.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr SystemId kExchangeRules{1049};

// _chosen is what the button sends to be broken down. It is filled by ChipsChosen from the chooser
// and emptied on UPDATE_UI, both through showChosen, which also redraws the row and the total so
// that they match the list.
class PopEquipWakeGain : public View<> {
    void initWidget() override {
        GoodsAmounts outputs;
        // The yields are listed by kind with amount 0; what the chosen fragments would give is not
        // worked out here.
        for (const GoodsId goodsId : EquipModel::getEquipWakeResolveReward()) outputs.push_back({goodsId, 0});
        child<RewardRow>("pnlGood2").setGoods(outputs);
        showChosen({});
    }

    void initEventFunc() override {
        bindHelp(widget("btnTip"), kExchangeRules);
        onClick("btnChoose", [] {
            // With no fragment to choose from, the tap leads to a sources window instead of an
            // empty chooser.
            if (EquipModel::getEquipWakeGood().empty()) return showSources(EquipModel::getEquipShowId());
            viewMgr().showUI(pop_equip_wake_choose);
        });
        onClick("btnResolve", [this] { resolve(); });
        onUpdate<ChipsChosen>([this](const ChipsChosen& choice) { showChosen(choice.goodsList); });
        // Dropping the choice on this news keeps the same fragments from being sent again.
        addModelEvent(model<RecycleNews>().UPDATE_UI, [this] { showChosen({}); });
    }

    void showChosen(GoodsAmounts chips) {
        _chosen = std::move(chips);
        auto& row = child<RewardRow>("pnlGood3");
        row.setGoods(_chosen);
        for (ItemCell* cell : row.cells()) cell->setCountVisible(true);
        widget("txtNothing").setVisible(_chosen.empty());
        // Adds up pieces, not kinds: 3 of one fragment and 5 of another read as 8.
        Amount total = 0;
        for (const GoodsAmount& chip : _chosen) total += chip.amount;
        text("txtResolveDes").setString(fmt::format("已选中{}个碎片", total));
    }

    // _chosen is not cleared here; it stays on show until UPDATE_UI comes.
    void resolve() {
        if (_chosen.empty()) return viewMgr().showTip("请选择分解碎片");
        service<RecycleHooks>().selling({.goodsList = toGoods(_chosen), .type = RecycleConst::chipsForStars});
    }

    GoodsAmounts _chosen;
};

}  // namespace

VIEW_CLASS(pop_equip_wake_gain, PopEquipWakeGain, {.desc = "碎片分解", .wtype = VC::POPUP})

}  // namespace cloudstep
