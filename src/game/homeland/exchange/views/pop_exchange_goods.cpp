// A trade with a visited friend's slot: buying from the friend's sell shelf, or selling into the friend's order with
// the tax taken from what the seller gets.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/homeland/exchange/exchange_ctrl.h"
#include "game/homeland/exchange/exchange_windows.h"
#include "game/homeland/exchange/views/stall_look.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

class PopExchangeGoods : public View<ExchangeGoodsArgs> {
    void initWidget() override {
        _goodsId = *args().info.goodsId;
        const TradePriceRow* row = ExchangeModel::getSortConfById(_goodsId);
        // Price, currency and tax all come from this row, so goods without one stop the window
        // before anything is drawn.
        if (!row) throw std::runtime_error(fmt::format("xj_trade_price has no goods {}", _goodsId.value()));
        _row = *row;
        // The shelf is named from the friend's side: goods on the friend's sell shelf are bought
        // by the player. This flag then picks the frames, the tax panel, the amount's limit and
        // the request sent on confirming.
        _buying = args().type == Shelf::sell;
        const auto& shown = model<XuanJingModel>().getFriendData();
        const M_Homeland::RoleInfo info = shown ? *shown->roleInfo : M_Homeland::RoleInfo{};
        _friendId = shown ? *shown->roleId : RoleId{};
        // The shop bears the friend's own name, never markup.
        child<RichText>("txtShopName")
            .setString(fillText("<font color=$1>$2</font>的商店",
                                std::string(getQuality16Color(info.quality.orElse(1))),
                                escapeText(info.nickname.orElse(""))));
        if (_buying) {
            text("txtTitle").setString("购买商品");
            text("lblAmountText").setString("购买数量");
            stallBuyFrames(*this);
        }
        widget("pnlTaxPrice").setVisible(!_buying);
        text("txtDesc").setString(shortDescription(getGoodsDescription(_goodsId)));
        Text& name = text("txtGoodsName");
        name.setString(getGoodsName(_goodsId));
        name.setTextColor(getColorByGoodsId(_goodsId));
        child<ItemCell>("cellGoods").updateData({.goodsId = _goodsId, .amount = args().info.count.orElse(0)});
        for (const char* icon : {"imgIcon1", "imgIcon2"}) {
            image(icon).loadTexture(iconMgr::getGoodsSmallIconPath(ResType::XUANJING));
        }
        // Must be read before the stepper starts, since clamp compares against it when the player
        // is the seller.
        _owned = model<BagModel>().getGoodsCountById(_goodsId);
        text("lblHevaNum").setString(numberText(_owned));
        auto& stepper = child<Stepper>("stepper");
        // Every step goes through clamp, so the slot's count and the seller's holding bound the
        // amount together.
        stepper.setRule([this](Amount count, int step) { return clamp(count + step); });
        // The range starts at 0 because a seller who holds none of the goods gets 0 from clamp(1).
        // The upper end stays at least 1, even for a slot without a count.
        stepper.start(0, std::max<Amount>(1, args().info.count.orElse(1)),
                      guard([this](Amount count) { amountChanged(count); }), clamp(1));
    }

    void initEventFunc() override {
        onClick("btnDefinite", [this] { confirm(); });
        onClick("btnCancel", [this] { close(); });
    }

    // Up to the slot's count, at least 1, and no more than the seller holds.
    Amount clamp(Amount count) const {
        Amount next = stallAmount(count, 0, args().info.count.orElse(0));
        // Selling into an order for 20 while holding 7 stops at 7; a buyer is bound by the slot
        // alone.
        if (!_buying) next = std::min(next, _owned);
        return next;
    }

    // Keeps the amount that confirm will use and redraws what depends on it. Total and tax are
    // worked out here by the same formulas as in confirm, so the labels and the confirmation text
    // agree; change both together.
    void amountChanged(Amount count) {
        _amount = count;
        const Amount total = _row.price * count;
        text("lblTotal").setString(numberText(total));
        text("lblTax").setString(numberText(tradeTax(total, tradeTallage())));
    }

    void confirm() {
        // A seller with nothing to give is told so and the popup closes, before an order with
        // amount 0 can be built.
        if (!_buying && _owned <= 0) {
            viewMgr().showTip("商品数量不足");
            return close();
        }
        // Held by value, because the confirmation's callback runs later and must send the amount
        // that its text named.
        const TradeOrder order{.goodsId = _goodsId, .count = _amount, .index = args().index, .friendId = _friendId};
        const Amount total = _row.price * _amount;
        const Amount tax = tradeTax(total, tradeTallage());
        const std::string icon = iconMgr::getGoodsSmallIconPath(_row.resourceId);
        const std::string color(getQuality16Color(getGoodsCfgById(_goodsId)->quality));
        const std::string name = getGoodsName(_goodsId);
        ExchangeCtrl& exchange = ctrl<ExchangeCtrl>();
        // The buyer is quoted the plain total, with no tax mentioned. The callback takes its guard
        // from the controller and uses nothing of this popup, which the confirmation closes by the
        // name given as view.
        if (_buying) {
            viewMgr().showUI(pop_exchange_tip,
                             {.title = "交易提示",
                              .text = fillText("上仙,确定花费<img path=$1 />$2购买 <font color=$3>$4</font> X$5?", icon,
                                               total, color, name, _amount),
                              .type = Shelf::sell,
                              .func = exchange.guard([order] { ctrl<ExchangeCtrl>().buyGoods(order); }),
                              .view = getUiName()});
            return;
        }
        // The seller is quoted the total less the tax: 10 pieces at 50 make 500, and with a tax of
        // 25 the text promises 475. The same tax figure goes along with the request.
        viewMgr().showUI(
            pop_exchange_tip,
            {.title = "交易提示",
             .text = fillText("上仙，确定出售 <font color=$1>$2</font> X$3,并扣除商品税<img path=$4 />$5,总获得<img "
                              "path=$6 />$7？",
                              color, name, _amount, icon, tax, icon, total - tax),
             .type = Shelf::buy,
             .func = exchange.guard([order, tax] { ctrl<ExchangeCtrl>().sellGoods(order, tax); }),
             .view = getUiName()});
    }

    TradePriceRow _row;
    GoodsId _goodsId;
    RoleId _friendId;
    bool _buying = true;
    // Taken once when the popup opens; later changes of the bag do not move the limit.
    Amount _owned = 0;
    // The amount last reported by the stepper.
    Amount _amount = 1;
};

}  // namespace

VIEW_CLASS(pop_exchange_goods, PopExchangeGoods, {.desc = "好友商店", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
