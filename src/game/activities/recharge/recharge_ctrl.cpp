#include "game/activities/recharge/recharge_ctrl.h"

#include "game/activities/recharge/pay/pay_ctrl.h"
#include "game/base/windows/reward_windows.h"
#include "runtime/log.h"

namespace cloudstep {

void RechargeCtrl::init() {
    addEvent(M_Charge::onChargeSuccess,
             [this](const M_Charge::ChargeRecord& record) { getModel().rechargeSuccess(record); });
    addEvent(M_Role::onSynVipData, [this](const M_Role::VipData& data) { getModel().setVIPData(data); });
}

void RechargeCtrl::reqChargeInfo() {
    request(M_Charge::reqChargeInfo, [this](const M_Charge::ChargeInfo& reply) {
        getModel().getChargeNum(reply);
        const std::optional<Json> products = Json::tryParse(reply.config, "the server's products");
        if (!products || !products->isArray()) return printDebug("========  拉取充值配置表失败  ========");
        getModel().onGetChargeConfig(decode<std::vector<ChargeProduct>>(*products));
    });
}

void RechargeCtrl::buyGoods(const ChargeProduct& product, const std::string& fromUI) {
    ctrl<PayCtrl>().buy(product, fromUI);
}

void RechargeCtrl::useChargeItems(int productId) {
    request(M_Charge::useChargeItems, productId, ignore, ignore);
}

void RechargeCtrl::reqVipData() {
    request(M_Role::getVipData, [this](const M_Role::VipData& data) { getModel().setVIPData(data); });
}

void RechargeCtrl::reqVipReward(int vipLevel, Callback<> onClaimed) {
    request(M_Role::getVipReward, vipLevel, [this, onClaimed](const M_Role::GoodsList& reward) {
        showGoodsGained(reward.list);
        onClaimed();
        reqVipData();
    });
}

}  // namespace cloudstep
