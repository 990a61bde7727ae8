#include "game/inventory/shop/token_buy_popup.h"

#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/bag/bag_model.h"

namespace cloudstep {

Amount tokenPriceAt(const MallRow& row, Amount bought) {
    const Amount daily = row.buyCount.value_or(0);
    for (const PriceTier& tier : row.discount) {
        if (bought < tier.bound + daily) return tier.price;
    }
    return row.consume.amount;
}

void TokenBuyPopup::initWidget() {
    _imgItem = &widget("imgItem");
    _btnUse = &widget("btnUse");
    _btnBuy = &widget("btnBuy");
    _txtHave = &text("txtHave");
    _txtMoney = &text("txtMoney");
    _txtCiShu = &text("txtCiShu");
}

void TokenBuyPopup::initEventFunc() {
    refreshOn(model<BagModel>().EVENT_BAG_INFO_CHANGED, model<ShopModel>().EVENT_UPDATE_MALL);
    onUpdate<TokenBuyRefresh>([this] { showNum(); });
}

void TokenBuyPopup::onEnter() {
    // The count is the bag's, shown beside the cell.
    child<ItemCell>(*_imgItem, "cell").updateData({.goodsId = _token, .amount = 0});
    showNum();
}

}  // namespace cloudstep
