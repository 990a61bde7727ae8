/*
 * Sends the shop requests and puts the replies into ShopModel, whose events tell the windows. Role
 * shops share one fetch that stores the list and then announces it in its own way. The malls are
 * loaded whole, and pushes of purchase counts go to the model separately.
 */
#include "game/inventory/shop/shop_ctrl.h"

#include "game/base/windows/reward_windows.h"
#include "game/base/windows/shop_windows.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void ShopCtrl::init() {
    addEvent(M_Mall::onSynbuyCount, [this](const M_Mall::MallData& push) { getModel().setMallChangeNum(push); });
}

void ShopCtrl::fetchGoods(int shopType, Callback<> announce) {
    request(M_RoleShop::reqShopGoods, shopType, [this, shopType, announce](const M_RoleShop::Entries& reply) {
        // Stored before the announcement, because listeners read the list from the model.
        getModel().setShopInfos(shopType, reply.list);
        announce();
    });
}

void ShopCtrl::reqShopGoods(int shopType) {
    const auto announce = [this, shopType] {
        ShopModel& shops = getModel();
        if (shopType != ShopTyped::LIMIT_DISCOUNT) return shops.EVENT_UPDATE_LUNJIAN.fire(shopType);
        // This event carries the list itself, in stored order since the sorting flag is false.
        shops.EVENT_UPDATE_LIMIT_DISCOUNT.fire(shopType, shops.getShopInfosByType(shopType, false));
    };
    fetchGoods(shopType, guard(announce));
}

void ShopCtrl::reqShopGoodsJY(int shopType) {
    fetchGoods(shopType, guard([this] { getModel().EVENT_UPDATE_JINGYI.fire(); }));
}

void ShopCtrl::reqShopGoodsSJ(int shopType) {
    fetchGoods(shopType, guard([this, shopType] { getModel().EVENT_UPDATE_SHIJUE.fire(shopType); }));
}

void ShopCtrl::buyGoods(std::int64_t id, int shopType, Amount buyCount) {
    request(M_RoleShop::buyGoods, {.id = id, .buyCount = buyCount}, [this, id, shopType, buyCount] {
        const bool isDiscount = shopType == ShopTyped::LIMIT_DISCOUNT;
        // A discount offer is shown as one purchase whatever the count; other shops multiply by
        // `buyCount`.
        showGoodsGained(GoodsAmounts{ShopModel::getGoodsInfo(id, isDiscount ? 1 : buyCount, shopType)});
        // Lowers the remaining count locally after success, with no new fetch.
        if (!isDiscount) getModel().updateShopInfo(id, shopType, buyCount);
    });
}

void ShopCtrl::reqDataMail() {
    request(M_Mall::reqData, [this](const M_Mall::MallData& data) { getModel().setMailDataList(data); });
}

void ShopCtrl::buyGoodsMail(const M_Mall::Purchase& purchase, bool noPopGetTips) {
    // The server counts the limits of a table's rows; any other type would be a way round them.
    if (!findMallRow(purchase.mallType, purchase.id)) {
        fail("mall {} has no row {}", static_cast<int>(*purchase.mallType), *purchase.id);
    }
    request(M_Mall::buyGoods, purchase, [this, purchase, noPopGetTips] {
        // Fires even when the caller has turned off the popup of gains.
        getModel().EVENT_MALL_BOUGHT.fire();
        if (noPopGetTips) return;
        showGoodsGained(GoodsAmounts{ShopModel::getMallGoodsInfo(purchase.id, purchase.times, purchase.mallType)});
    });
}

}  // namespace cloudstep
