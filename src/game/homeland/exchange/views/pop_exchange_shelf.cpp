// The amount of an own listing: goods for sale out of the bag, or an order paid in advance, up to the row's most.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/homeland/exchange/exchange_ctrl.h"
#include "game/homeland/exchange/exchange_windows.h"
#include "game/homeland/exchange/views/stall_look.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Both kinds of own listing share this popup, told apart by the shelf in the arguments. The
// stepper feeds the amount, and confirming hands a finished order to the confirmation popup, whose
// callback sends it.
class PopExchangeShelf : public View<ExchangeShelfArgs> {
    void initWidget() override {
        const TradePriceRow* row = ExchangeModel::getSortConfById(args().goodsId);
        if (!row) throw std::runtime_error(fmt::format("xj_trade_price has no goods {}", args().goodsId.value()));
        _row = *row;
        const bool order = args().type == Shelf::buy;
        const Amount owned = model<BagModel>().getGoodsCountById(args().goodsId);
        // An order takes nothing out of the bag, so the row's maximum alone bounds it; a sale is
        // bounded by the holding too. With a maximum of 50 and 12 in the bag, a sale stops at 12
        // and an order at 50.
        _most = order ? _row.maxNum : std::min(owned, _row.maxNum);
        if (order) {
            text("txtTitle").setString("求购上架信息");
            stallBuyFrames(*this);
        }
        widget("pnlPrepaid").setVisible(order);
        // Counts the currency that the goods are priced in, not the goods themselves.
        text("lblHevaNum").setString(numberText(model<BagModel>().getGoodsCountById(_row.resourceId)));
        text("lblLimit").setString(fillText("单次上架商品数量不可超过$1个", _row.maxNum));
        text("lblPrice").setString(numberText(_row.price));
        auto& cell = child<ItemCell>("cellGoods");
        // An order passes 0, as the bag's count of the goods has no bearing on it.
        cell.updateData({.goodsId = args().goodsId, .amount = order ? 0 : owned});
        Text& name = text("txtGoodsName");
        name.setString(getGoodsName(args().goodsId));
        name.setTextColor(getColorByGoodsId(args().goodsId));
        auto& stepper = child<Stepper>("stepper");
        // Needs _most to be set already, since the rule reads it on each step.
        stepper.setRule([this](Amount count, int step) { return stallAmount(count, step, _most); });
        // The maximum keeps the range from ending below its start of 1 when _most is 0.
        stepper.start(1, std::max<Amount>(1, _most), guard([this](Amount count) { amountChanged(count); }));
    }

    void initEventFunc() override {
        onClick("btnDefinite", [this] { confirm(); });
        onClick("btnCancel", [this] { close(); });
    }

    // The prepaid sum is the full price of the amount: 4 pieces at 30 show 120. It is drawn for a
    // sale as well, where its panel is hidden.
    void amountChanged(Amount count) {
        _amount = count;
        text("lblPrepaid").setString(numberText(_row.price * count));
    }

    void confirm() {
        // The listing goes to the player's own stall, so the order carries the player's own role
        // id where a trade with a friend carries the friend's.
        const TradeOrder order{.goodsId = args().goodsId,
                               .count = _amount,
                               .index = args().index,
                               .friendId = model<RoleModel>().getRoleId()};
        const Amount total = _row.price * _amount;
        const std::string icon = iconMgr::getGoodsSmallIconPath(_row.resourceId);
        const std::string color(getQuality16Color(getGoodsCfgById(args().goodsId)->quality));
        const std::string name = getGoodsName(args().goodsId);
        // The text names the total and the tax side by side without subtracting one from the
        // other. The tax is for display here: putaway receives the order alone.
        if (args().type == Shelf::sell) {
            const std::string text =
                fillText("上仙,确定出售总价<img path=$1 />$2,商品税<img path=$3 />$4的 <font color=$5>$6</font> X$7?",
                         icon, total, icon, tradeTax(total, tradeTallage()), color, name, _amount);
            viewMgr().showUI(pop_exchange_tip,
                             {.title = "出售上架提示",
                              .text = text,
                              .type = Shelf::sell,
                              .func = ctrl<ExchangeCtrl>().guard([order] { ctrl<ExchangeCtrl>().putaway(order); }),
                              .view = getUiName()});
            return;
        }
        // An order is quoted at its full total with no tax. Passing the buy shelf on also gives
        // the confirmation its buying frames.
        const std::string text = fillText("上仙,确定预付<img path=$1 />$2来收购 <font color=$3>$4</font> X$5?", icon,
                                          total, color, name, _amount);
        viewMgr().showUI(pop_exchange_tip,
                         {.title = "交易提示",
                          .text = text,
                          .type = Shelf::buy,
                          .func = ctrl<ExchangeCtrl>().guard([order] { ctrl<ExchangeCtrl>().wantBuy(order); }),
                          .view = getUiName()});
    }

    TradePriceRow _row;
    // The largest amount of one listing, fixed when the popup opens.
    Amount _most = 1;
    Amount _amount = 1;
};

}  // namespace

VIEW_CLASS(pop_exchange_shelf, PopExchangeShelf, {.desc = "出售上架", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
