// How many of one thing to buy when each purchase may cost more than the last; the opener makes the purchase.
#include "game/activities/buy/buy_rules.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/activity_windows.h"
#include "game/common/buy/buy_hooks.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The money may be a role resource or goods in the bag, and each is counted by its own model.
Amount balanceOf(GoodsId money) {
    if (RoleModel::isRoleRes(money)) return model<RoleModel>().getResNum(money);
    return model<BagModel>().getGoodsCountById(money);
}

// The chosen count lives in _purchase, not in the stepper: a press moves _purchase, and the
// stepper shows the count it reached. showTotal and confirm read the same object, so the price
// shown and the count handed to the opener belong together.
class PopBuyActivityGood : public View<ActivityGoodBuyArgs> {
    void initWidget() override {
        const ActivityGoodBuyArgs& offer = args();
        // buyedTime sets where in the price list to begin: with 2 already bought, the first
        // purchase chosen here costs the third price. selfTimes caps old and new purchases
        // together, so a cap of 5 then leaves 3.
        _purchase.emplace(offer.priceList, offer.buyedTime, balanceOf(offer.moneyId), offer.selfTimes);
        text("lblTile").setString(offer.title);
        image("imgGoldIngot").loadTexture(iconMgr::getGoodsSmallIconPath(offer.moneyId));
        fillName();
        fillItem();
        // The first purchase is taken before the stepper starts, so the window opens at 1, or at 0
        // when the balance or the cap refuses it.
        _purchase->step(1);
        auto& stepper = child<Stepper>("stepper");
        stepper.setPickerHold();
        // The result may fall short of the step asked for: at 3, with money for two more, a step
        // of 10 returns 5.
        stepper.setRule([this](Amount count, int step) {
            // From 1, ten more lands on 10.
            _purchase->step(step == 10 && count == 1 ? 9 : step);
            return _purchase->count();
        });
        stepper.start(_purchase->count(), _purchase->count(), guard([this](Amount) { showTotal(); }),
                      _purchase->count());
    }

    void initEventFunc() override {
        onClick("btnCance", [this] { close(); });
        onClick("btnSure", [this] { confirm(); });
    }

    void fillName() {
        const ActivityGoodBuyArgs& offer = args();
        Text& name = text("lblName");
        // A goods id supplies name, quality colour and owned number; without one the offer's own
        // texts and quality are used.
        if (offer.goodsId) {
            name.setString(getGoodsName(*offer.goodsId));
            name.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(*offer.goodsId)));
            text("lblOwnNumber").setString(model<BagModel>().getGoodsCountById(*offer.goodsId));
            return;
        }
        name.setString(offer.goodsName);
        name.setTextColor(getColorByQuality(offer.quality));
        text("lblOwnCaption").setString(offer.getType);
        text("lblOwnNumber").setString(offer.selfTimes.value_or(0) - offer.buyedTime);
    }

    void fillItem() {
        const ActivityGoodBuyArgs& offer = args();
        Widget& cell = widget("pnlGoodsItem");
        // The item cell and a picture from the opener exclude each other, and itemView wins even
        // when goodsId is set too.
        cell.setVisible(!offer.itemView && offer.goodsId);
        if (offer.itemView) {
            Widget& slot = widget("pnlItem");
            Widget& picture = offer.itemView->cloneInto(slot);
            // Centring takes both calls: the position places the picture's anchor point, and the
            // anchor makes that point its middle.
            picture.setPosition(slot.getContentSize().center());
            picture.setAnchorPoint({0.5F, 0.5F});
        } else if (offer.goodsId) {
            child<ItemCell>("pnlGoodsItem").show({*offer.goodsId, offer.goodMount});
        }
        widget("pnlItem").setVisible(offer.itemView || offer.goodsId);
    }

    void showTotal() { text("lblGoldIngotNumber").setString(_purchase->total()); }

    void confirm() {
        const Amount count = _purchase->count();
        // Goods whose steps cost nothing are bought without the shortage prompt, which takes 0 for too little.
        const bool free = count >= 1 && _purchase->total() == 0;
        // The prompt is asked only for YUANBAO, with the total of the chosen purchases; if it
        // shows, the window closes without calling cbk. A count of 0 is not free, so it reaches
        // the prompt with a total of 0.
        if (args().moneyId == ResType::YUANBAO && !free &&
            service<BuyHooks>().isShowChargeTip(_purchase->total(), args().fromUI, {})) {
            return close();
        }
        close();
        // A count of 0 closes the window without a purchase.
        if (count >= 1) args().cbk(count);
    }

    // Optional because its numbers come from the args; initWidget fills it before the stepper's
    // rule can run.
    std::optional<SteppedPurchase> _purchase;
};

}  // namespace

VIEW_CLASS(pop_buy_activity_good, PopBuyActivityGood, {.desc = "道具购买", .wtype = VC::POPUP})

}  // namespace cloudstep
