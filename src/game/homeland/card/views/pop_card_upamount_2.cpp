// How many pieces of a card set's product to compound: at most what the cards held make, with the time and the cost.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/homeland/card/card_ctrl.h"
#include "game/homeland/card/card_windows.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/server_time.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lets the player choose how many pieces to compound and hands the choice to sys_card_composite,
// without sending a request itself. The stepper's callback stores each amount in _amount and calls
// show, so that the time and the cost follow the choice.
class PopCardUpamount2 : public View<CardSetArgs> {
    void initWidget() override {
        // This is read before the stepper starts, which takes it as its upper end.
        _bound = model<CardModel>().countCanConsumeNum(args().setId);
        const GoodsId product = args().setId;
        image("imgQuality").loadTexture(getQualityTag(model<BagModel>().getGoodsQuality(product)));
        child<ItemCell>("cell").updateData({.goodsId = product, .amount = 0});
        showGoodsName(text("txtName"), product);
        child<Stepper>("stepper").start(1, _bound, guard([this](Amount amount) {
                                            _amount = amount;
                                            show();
                                        }));
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnDefinite", [this] {
            // _amount starts at 1 even when the cards make nothing, so a bound of 0 must stop the
            // choice here. The window then just closes.
            if (_bound > 0) {
                viewMgr().updateData(sys_card_composite, CompoundChoice{.compoundId = args().setId, .count = _amount});
            }
            close();
        });
    }

    void show() {
        const CardCompoundRow* set = config<CardCompoundRow>().find(args().setId);
        // The row's time is for one piece: at 600 seconds each, three pieces show 1800 seconds.
        // Without a row the time reads 0.
        text("txtTime").setString(countdownText(set ? set->time * _amount : 0));
        const GoodsAmount cost = CardModel::countCompoundConsume(args().setId, _amount);
        image("imgConsume").loadTexture(iconMgr::getGoodsSmallIconPath(cost.goodsId));
        text("txtConsume").setString(std::to_string(cost.amount));
    }

    Amount _bound = 0;
    Amount _amount = 1;
};

}  // namespace

VIEW_CLASS(pop_card_upamount_2, PopCardUpamount2, {.desc = "合成数量", .wtype = VC::POPUP})

}  // namespace cloudstep
