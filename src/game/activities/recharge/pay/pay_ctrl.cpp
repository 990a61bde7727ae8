/*
 * Tries the ways to pay in a fixed order. Charge cards in the bag come first, if they cover the
 * whole price; next, where the SDK is off, a chat command; last, an order placed with the server,
 * whose id is then handed to the SDK. Incomplete products are turned away before any of these.
 */
#include "game/activities/recharge/pay/pay_ctrl.h"

#include "game/account/login/login_ctrl.h"
#include "game/account/login/sdk/sdk.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/activities/recharge/recharge_model.h"
#include "game/social/chat/chat_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "pb/charge.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// In yuan.
Amount chargeCardHolding() {
    // Sums count times face value: three cards of 10 and one of 50 make 80.
    Amount holding = 0;
    for (const Item* card : model<BagModel>().getBagDataByGoodsType(GoodsType::CHARGE_CARD, BagType::BAG)) {
        holding += card->count * config<GoodsRow>().at(*card->goodsId).param1;
    }
    return holding;
}

// An extension needs the second command, which carries it along; the plain one takes the product's
// id alone.
void payByCommand(const ChargeProduct& product) {
    log4sdk.debug("通过指令充值 #@charge {} 金额:{} 商品Id:{}", product.id, product.money, product.productId);
    ctrl<ChatCtrl>().sendGmMessage(product.extension.empty()
                                       ? fmt::format("#@charge {}", product.id)
                                       : fmt::format("#@testPay {} {}", product.id, product.extension));
}

// The order's id fills the SDK's extension field; the product's own extension has already gone to
// the server with the order.
SdkPayment paymentFor(const ChargeProduct& product, const std::string& orderId) {
    const RoleModel& role = model<RoleModel>();
    const auto& getGuildName = ctrl<LoginCtrl>().hooks.getGuildName;
    // The hook may be unset; an empty guild name is then sent as "无".
    const std::string guild = getGuildName ? getGuildName() : "";
    return {.chargeId = product.id,
            .storeProductId = product.productId,
            .productName = product.name,
            .productDesc = product.desc,
            .price = std::llround(product.money * 100),
            .serverId = model<LoginModel>().getServerId(),
            .serverName = model<LoginModel>().getServerName(),
            .roleId = role.getRoleId(),
            .roleName = role.getName(),
            .roleLevel = role.getLv(),
            .vip = role.getVipLv(),
            .extension = orderId,
            .unionName = guild.empty() ? "无" : guild,
            .createTime = role.getCreateTime()};
}

}  // namespace

void PayCtrl::buy(const ChargeProduct& product, const std::string& lastUI) {
    // Also catches the product with nothing but an extension that an activity passes when its card
    // has no discount.
    if (product.id == 0 || product.name.empty() || product.productId.empty() || product.desc.empty()) {
        log4sdk.error("购买参数错误 {}", product.id);
        return viewMgr().showTip("购买物品参数错误");
    }
    if (const Amount holding = chargeCardHolding(); product.money <= static_cast<double>(holding)) {
        log4sdk.debug("通过充值卡充值 {} 元 共有充值卡面额 {} 元", product.money, holding);
        return ctrl<RechargeCtrl>().useChargeItems(product.id);
    }
    if (!globalSettings().USE_SDK) return payByCommand(product);

    M_Charge::OrderRequest order{.chargeId = product.id, .lastUI = lastUI};
    if (!product.extension.empty()) order.extension = product.extension;
    // The product is captured by value, since the caller's may be a local that is gone when the
    // order's reply comes.
    request(M_Charge::reqChargeOrder, order,
            [product](const M_Charge::Order& placed) { sdk().pay(paymentFor(product, placed.cpOrderId)); });
}

}  // namespace cloudstep
