// Chooses how many of one goods to buy from a mall.
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/windows/shop_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kBuySound = 6014;

// Takes its offer either from a row in the arguments or from the mall data by goods id. draw()
// sets the offer and a choice of one, countAfter() replaces the choice at each step of the
// stepper, and confirm() hands it to the caller's callback or buys it.
class PopGoodBuy : public View<MallBuyArgs> {
    void initWidget() override {
        if (args().mallType == MallType::jade)
            image("imgGoldIngot").loadTexture("res/images/icon/goods_small/6015.png");
        Stepper& stepper = child<Stepper>("stepper");
        stepper.setPickerHold();
        stepper.setRule([this](Amount count, int step) { return countAfter(count, step); });
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { confirm(); });
        onClick("btnCance", [this] { close(); });
    }

    void onEnter() override {
        // A given row is drawn once, and the mall's updates are not followed. A price in the
        // arguments goes before the one worked out from the purchases made.
        if (const std::optional<MallRow>& row = args().conf) {
            const Amount price = args().price.value_or(row->priceAt(args().bought));
            return draw({.row = *row, .mallType = args().mallType, .bought = args().bought, .price = price});
        }
        ShopModel& shop = model<ShopModel>();
        // Subscribed before the data are asked for, so that the answer finds a listener.
        addModelEvent(shop.EVENT_UPDATE_MALL, [this] { getData(); });
        if (shop.hasMallData()) {
            getData();
        } else {
            ctrl<ShopCtrl>().reqDataMail();
        }
    }

    void getData() { draw(model<ShopModel>().getOffer(args().goodsId)); }

    // Starts over at one purchase. Every mall update followed here comes through it, so a count
    // picked before goes back to 1.
    void draw(const MallOffer& offer) {
        _offer = offer;
        _choice = {.buyNum = 1, .price = offer.price};
        _picked = false;
        showGoodsName(text("lblName"), args().goodsId);
        text("lblOwnNumber").setString(model<BagModel>().getGoodsCountById(args().goodsId));
        text("lblGoldIngotNumber").setString(_choice.price);
        child<ItemCell>(widget("pnlGoodsItem"), "itemView").show({args().goodsId, offer.row.count});
        child<Stepper>("stepper").setCount(1);
    }

    Amount countAfter(Amount count, int step) {
        // Returning the count as it came refuses the step. Stamina is asked about only for its own
        // goods, since isCanBuyShop() throws for goods that the mall does not sell.
        if (!_offer || (isStamina() && (!stamina().canBuy || lacksForStamina()))) return count;
        // pick() keeps the count within limits and money but at least 1: from 3, a step of 10 with
        // room for 5 gives 5, and from 1 a step of -1 stays at 1.
        _choice = _offer->pick(count + step, held(ShopModel::currencyOf(_offer->mallType)));
        _picked = true;
        text("lblGoldIngotNumber").setString(_choice.price);
        return _choice.buyNum;
    }

    static Amount held(GoodsId goodsId) { return model<BagModel>().getGoodsCountById(goodsId); }
    bool isStamina() const { return args().goodsId == model<BagModel>().getVitalityBuyGoodsId(); }
    MallAnswer stamina() const { return model<ShopModel>().isCanBuyShop(args().goodsId); }
    bool lacksForStamina() const { return held(ResType::YUANBAO) < stamina().price; }

    void confirm() {
        // Without an offer there is no row to buy, so the tap does nothing.
        if (!_offer) return;
        // The callback takes over the purchase with the count and its cost; none of the checks
        // below run for it.
        if (args().btnYesCB) {
            args().btnYesCB(_choice);
            return close();
        }
        if (isStamina() && !stamina().canBuy) return viewMgr().showTip("已达到今日购买上限");
        // Only for an untouched stepper: _picked is set once countAfter() has found the stamina
        // price within reach.
        if (isStamina() && !_picked && lacksForStamina()) {
            viewMgr().showUI(pop_noenough_tips, {.shopType = MallType::mall});
            return;
        }
        // Only the yuanbao mall goes through the recharge prompt; a jade purchase skips it.
        if (_offer->mallType == MallType::mall && !hasTheYuanbao()) return;

        M_Mall::Purchase purchase{.mallType = _offer->mallType, .id = _offer->row.id, .times = _choice.buyNum};
        if (args().source) purchase.source = *args().source;
        ctrl<ShopCtrl>().buyGoodsMail(purchase);
        ctrl<ShopCtrl>().reqDataMail();
        close();
    }

    // False stops the purchase when the recharge prompt takes over. A picked count sounds before
    // that question and an untouched one only after it, so an untouched count that is stopped here
    // makes no sound.
    bool hasTheYuanbao() {
        if (_picked) audio().playSound(kBuySound);
        args().callfunc();
        if (ctrl<RechargeCtrl>().isShowChargeTip(_choice.price, args().fromUI, guard([this] { close(); }))) {
            return false;
        }
        if (!_picked) audio().playSound(kBuySound);
        return true;
    }

    std::optional<MallOffer> _offer;  // Nothing while the mall's data is awaited.
    BuyChoice _choice;
    // Whether the stepper has been moved since the last draw(), even if the limits left the count
    // as it was.
    bool _picked = false;
};

}  // namespace

VIEW_CLASS(pop_good_buy, PopGoodBuy, {.desc = "购买道具", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
