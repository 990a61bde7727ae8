// How many run items a treasure run uses: from one up to all that the bag held when the popup opened.
#include "game/base/goods/bag_const.h"
#include "game/base/goods/goods_info.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/homeland/exchange/exchange_ctrl.h"
#include "game/homeland/exchange/exchange_windows.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopPapshangGood : public View<PaoshangGoodArgs> {
    void initWidget() override {
        // The count held is read once here; nothing in the popup follows later changes of the bag.
        const GoodsId goodsId = args().goodsId;
        Text& name = text("txtName");
        name.setString(getGoodsName(goodsId));
        name.setTextColor(getColorByGoodsId(goodsId));
        const Amount held = model<BagModel>().getGoodsCountById(goodsId);
        text("txtHave").setString(numberText(held));
        auto& cell = child<ItemCell>("cellGoods");
        cell.updateData({.goodsId = goodsId, .amount = 1});
        cell.setTouchEnabled(false);
        // With none held the upper bound is still 1, so the stepper gets the range 1 to 1 instead
        // of one that ends below its start.
        _most = std::max<Amount>(1, held);
        child<Stepper>("stepper").start(1, _most, guard([this](Amount count) { _count = count; }));
    }

    void initEventFunc() override {
        // The two buttons move the stepper and leave _count alone, as _count is written by the
        // stepper's callback.
        onClick("btnMin", [this] { child<Stepper>("stepper").setCount(1); });
        onClick("btnMax", [this] { child<Stepper>("stepper").setCount(_most); });
        onClick("btnSure", [this] {
            // A press that the lock refuses neither starts a run nor closes the popup, so a quick
            // double press can't send the run twice.
            if (!_lock.take()) return;
            ctrl<ExchangeCtrl>().startExecute(args().id, _count);
            close();
        });
        onClick("btnCance", [this] { close(); });
    }

    Amount _most = 1;
    Amount _count = 1;
    PressLock _lock{*this, "sure", 1};
};

}  // namespace

VIEW_CLASS(pop_paoshang_good, PopPapshangGood, {.desc = "探宝跑商", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
