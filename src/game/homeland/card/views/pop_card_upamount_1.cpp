// How many of a card go into a melt slot: at most what is held, or what the slot already melts, and what the slots
// still take.
#include <algorithm>

#include "game/base/quality.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/homeland/card/card_model.h"
#include "game/homeland/card/card_windows.h"
#include "game/stores/bag/bag_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopCardUpamount1 : public View<MeltPick> {
    void initWidget() override {
        const MeltCard& card = args().info;
        const int quality = model<BagModel>().getGoodsQuality(card.goodsId);
        image("imgQuality").loadTexture(getQualityTag(quality));
        showGoodsName(text("txtName"), card.goodsId);
        ItemCell& cell = child<ItemCell>("cell");
        cell.updateData({.goodsId = card.goodsId, .amount = card.count});
        cell.setTouchEnabled(false);
        // Within what is held, at least one, and within what the slots take.
        child<Stepper>("stepper").start(1, std::min(card.count, args().canAdd),
                                        guard([this](Amount amount) { _amount = amount; }), args().amount);
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnDefinite", [this] {
            if (_amount <= 0) return close();
            MeltCard chosen = args().info;
            chosen.count = _amount;
            viewMgr().updateData(sys_card_melting, MeltChoice{.card = chosen, .index = args().index});
            close();
        });
    }

    Amount _amount = 1;
};

}  // namespace

VIEW_CLASS(pop_card_upamount_1, PopCardUpamount1, {.desc = "熔炼数量", .wtype = VC::POPUP})

}  // namespace cloudstep
