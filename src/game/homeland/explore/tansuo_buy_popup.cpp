/*
 * Sells one token from one mall row, or opens the bag's use popup for it. showNum() loads the row
 * and works out the purchases left and the price, and buy() checks against those stored values
 * instead of reading the shop again. Until showNum() has run, the count left is 0 and a buy is
 * refused.
 */
#include "game/homeland/explore/tansuo_buy_popup.h"

#include <algorithm>

#include "game/base/res_type.h"
#include "game/base/shop/shop_const.h"
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/view_mgr.h"

namespace cloudstep {

PopTanSuoBuy::PopTanSuoBuy() : PopTanSuoBuy(GoodsId{101016}, ShopTyped::TANSUOFU, "没有可以使用的探索令了") {}

PopTanSuoBuy::PopTanSuoBuy(GoodsId token, int mallId, std::string emptyTip)
    : TokenBuyPopup(token), _mallId(mallId), _emptyTip(std::move(emptyTip)) {}

void PopTanSuoBuy::initEventFunc() {
    TokenBuyPopup::initEventFunc();
    onClick(btnBuy(), [this] { buy(); });
    onClick(btnUse(), [this] { use(); });
}

void PopTanSuoBuy::onEnter() {
    TokenBuyPopup::onEnter();
}

void PopTanSuoBuy::showNum() {
    _row = config<MallRow>().at(_mallId);
    const Amount bought = model<ShopModel>().getBought(_row.mallType, _row.id).value_or(0);
    // With a limit of 5 and 2 bought, 3 remain. A row without a limit counts as 0, so buy()
    // refuses it.
    _left = ShopModel::getLimit(_row).value_or(0) - bought;
    _price = tokenPriceAt(_row, bought);
    // The floor of 0 is for the text; _left itself may go below it, which buy() refuses as well.
    txtCiShu().setString(fillText("还可以购买$1次", std::max<Amount>(_left, 0)));
    txtHave().setString(fillText("$1个", model<BagModel>().getGoodsCountById(token())));
    txtMoney().setString(_price);
}

void PopTanSuoBuy::buy() {
    if (_left <= 0) return viewMgr().showTip("已达到今日购买上限");
    if (model<RoleModel>().getResNum(ResType::YUANBAO) < _price) {
        viewMgr().showUI(pop_noenough_tips, {.shopType = MallType::mall});
        return;
    }
    // Taken after both checks, so a refused tap leaves the lock free.
    if (!_buyLock.take()) return;
    ctrl<ShopCtrl>().buyGoodsMail({.mallType = _row.mallType, .id = _row.id, .times = 1}, true);
    ctrl<ShopCtrl>().reqDataMail();
}

void PopTanSuoBuy::use() {
    if (model<BagModel>().getGoodsCountById(token()) < 1) return viewMgr().showTip(_emptyTip);
    viewMgr().showUI(pop_bag_item_use, {.goodsId = token(), .uiType = UseType::Use});
}

}  // namespace cloudstep
