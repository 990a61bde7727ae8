// The horn's shop: a horn item bought through the mall, for a player who has neither free uses nor horns.
#include "game/base/goods/bag_config.h"
#include "game/base/res_type.h"
#include "game/base/windows/chat_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/social/chat/chat_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The goods that the popup shows; the counts and the purchase take the horn's price row, which names the same.
constexpr GoodsId kHornShown{101009};
constexpr auto kChatBuyHornEnough = "#037618";
constexpr auto kChatBuyHornShort = "#ff0000";

class PopChatBuyHorn : public View<> {
    void initWidget() override {
        _txtPrice = text("txtPrice");
        _lblLeft = child<HTMLLabel>("lblLeft");
        _lblOwned = child<HTMLLabel>("lblOwned");
        auto& cell = child<ItemCell>("itemHorn");
        cell.updateData({.goodsId = kHornShown, .amount = 0});
        cell.showGoodsName({.fontSize = 20});
        text("txtDesc").setString(config<GoodsRow>().at(kHornShown).desc);
        refreshOn(model<NumberModel>().EVENT_CHANGE_NUMBER, model<BagModel>().EVENT_BAG_INFO_CHANGED,
                  model<RoleModel>().EVENT_RES_INFO_CHANGED, model<ShopModel>().EVENT_UPDATE_MALL);
    }

    void initEventFunc() override {
        onClick("btnUse", [this] {
            if (_owned < 1) return viewMgr().showTip("次数不足");
            close();
        });
        onClick("btnBuy", [this] { buy(); });
    }

    void redraw() override {
        const GoodsId horn = ChatModel::hornGoodsId();
        const Amount price = model<NumberModel>().getBuyCost(ChatModel::gethornNumberId());
        Text& cost = *_txtPrice;
        cost.setString(fillText("$1", price));
        cost.setTextColor(colorToRGB(model<RoleModel>().getResNum(ResType::YUANBAO) >= price ? kChatBuyHornEnough
                                                                                             : kChatBuyHornShort));

        const Amount left = model<ShopModel>().isCanBuyShop(horn).left;
        _lblLeft->setString(fillText("还可以购买<font color=$1 size=20>$2</font>次",
                                     left > 0 ? kChatBuyHornEnough : kChatBuyHornShort, left));
        _owned = model<BagModel>().getGoodsCountById(horn);
        (*_lblOwned)
            .setString(fillText("当前拥有<font color=$1 size=20>$2</font>个",
                                _owned > 0 ? kChatBuyHornEnough : kChatBuyHornShort, _owned));
        _buying.release();
    }

    // The mall's reply shows what was bought, or why not; a second tap before it sends nothing more.
    void buy() {
        const std::optional<int> row = ShopModel::getShoopInfo(ChatModel::hornGoodsId());
        if (!row || !_buying.take()) return;
        ShopCtrl& shop = ctrl<ShopCtrl>();
        shop.buyGoodsMail({.mallType = MallType::mall, .id = *row, .times = 1});
        shop.reqDataMail();
    }

    Amount _owned = 0;
    PressLock _buying{*this, "buyHorn", 3};
    Weak<Text> _txtPrice;
    Weak<HTMLLabel> _lblLeft;
    Weak<HTMLLabel> _lblOwned;
};

}  // namespace

VIEW_CLASS(pop_chat_buy_horn, PopChatBuyHorn, {.desc = "购买喇叭", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
