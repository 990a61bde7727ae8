// The purchase of a god road page's discounted goods for yuanbao.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/limited/god_road.h"
#include "game/activities/limited/limited_windows.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/shop/shop_config.h"
#include "game/common/item/item_cell.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The two arguments do separate jobs: `shopId` finds the row whose goods and price are shown,
// while `subId` is what the request names.
class PopGodroadConfirm : public View<GodRoadConfirmArgs> {
    void initWidget() override {
        const ActShopRow* sold = config<ActShopRow>().find(args().shopId);
        // An unknown shop row leaves the layout as it stands, and `buy` then sends nothing either.
        if (!sold) return;
        text("lblPrice").setString(numberText(sold->nowPrice.value_or(0)));
        image("imgCoin").loadTexture(iconMgr::getGoodsSmallIconPath(sold->moneyId));
        widget("imgSale").setVisible(sold->discount.has_value());
        if (sold->discount) text("lblSaleOff").setString(numberText(*sold->discount) + "折");
        child<ItemCell>(widget("noteItem"), "item").show({sold->item, sold->num});
        text("txtName").setString(getGoodsName(sold->item));
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { buy(); });
    }

    // The server decides whether the goods are still to be had.
    void buy() {
        const ActShopRow* sold = config<ActShopRow>().find(args().shopId);
        // The row is tested first, so a press without one does not take the lock.
        if (!sold || !_lock.take()) return;
        const Amount price = sold->nowPrice.value_or(0);
        // The charge tip concerns only a yuanbao price above 0; other goods go straight to the
        // request. When it returns true nothing is sent, and this window stays open until the
        // tip's callback closes it.
        if (sold->moneyId == ResType::YUANBAO && price > 0 &&
            ctrl<RechargeCtrl>().isShowChargeTip(price, "pop_godroad_confirm", guard([this] { close(); }))) {
            return;
        }
        ctrl<ActivityCtrl>().reqOperate({.actId = kGodRoad, .subId = args().subId});
        close();
    }

    PressLock _lock{*this, "buy", 0.5};
};

}  // namespace

VIEW_CLASS(pop_godroad_confirm, PopGodroadConfirm, {.desc = "封神之路购买", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
