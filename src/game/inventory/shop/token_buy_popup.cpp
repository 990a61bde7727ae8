/*
 * Shows a token's count, price and purchases left, and handles buying and using it. showNum()
 * stores the mall row, the purchases left and the price, and buy() decides by these stored values,
 * so showNum() has to run first, as onEnter() makes sure. Bag and mall events then keep them
 * fresh, while use() asks the bag anew.
 */
#include "game/inventory/shop/token_buy_popup.h"

#include <algorithm>

#include "game/base/res_type.h"
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void TokenBuyPopup::initWidget() {
    _imgItem = widget("imgItem");
    _txtHave = text("txtHave");
    _txtMoney = text("txtMoney");
    _txtCiShu = text("txtCiShu");
}

void TokenBuyPopup::initEventFunc() {
    refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED, model<ShopModel>().EVENT_UPDATE_MALL);
    onUpdate<TokenBuyRefresh>([this] { showNum(); });
    onClick("btnBuy", [this] { buy(); });
    onClick("btnUse", [this] { use(); });
}

void TokenBuyPopup::onEnter() {
    // The count is the bag's, shown beside the cell.
    child<ItemCell>(*_imgItem, "cell").updateData({.goodsId = _offer.token, .amount = 0});
    showNum();
}

void TokenBuyPopup::showNum() {
    _row = config<MallRow>().at(_offer.mallId);
    // A row that the server has not listed yet counts as 0 bought, so the popup can draw before
    // the mall data are here.
    const Amount bought = model<ShopModel>().getBought(_row.mallType, _row.id).value_or(0);
    _left = ShopModel::getLimit(_row).value_or(0) - bought;
    _price = tokenPriceAt(_row, bought);
    // Only the text stops at 0; a negative _left is kept, and buy() refuses it just like 0.
    _txtCiShu->setString(fillText("还可以购买$1次", std::max<Amount>(_left, 0)));
    _txtHave->setString(fillText("$1个", model<BagModel>().getGoodsCountById(_offer.token)));
    _txtMoney->setString(_price);
}

void TokenBuyPopup::buy() {
    if (_left <= 0) return viewMgr().showTip("已达到今日购买上限");
    if (model<RoleModel>().getResNum(ResType::YUANBAO) < _price) {
        viewMgr().showUI(pop_noenough_tips, {.shopType = MallType::mall});
        return;
    }
    // Taken after both checks, so that a refused tap does not hold up the next one.
    if (!_buyLock.take()) return;
    M_Mall::Purchase purchase{.mallType = _row.mallType, .id = _row.id, .times = 1};
    if (_offer.source) purchase.source = *_offer.source;
    ctrl<ShopCtrl>().buyGoodsMail(purchase, true);
    ctrl<ShopCtrl>().reqDataMail();
}

void TokenBuyPopup::use() {
    if (model<BagModel>().getGoodsCountById(_offer.token) < 1) return viewMgr().showTip(_offer.noneLeft);
    viewMgr().showUI(pop_bag_item_use, {.goodsId = _offer.token, .uiType = UseType::Use});
}

}  // namespace cloudstep
