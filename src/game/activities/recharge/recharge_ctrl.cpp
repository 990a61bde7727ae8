/*
 * Moves recharge data between the server and the model, and passes purchases on to PayCtrl. A
 * purchase by charge id needs the product list; if that is absent, the purchase is parked in
 * _waiting, the list is requested, and the reply resumes or ends it. Pushes registered in init
 * bring the results of payments and changes of VIP data.
 */
#include "game/activities/recharge/recharge_ctrl.h"

#include "game/activities/recharge/pay/pay_ctrl.h"
#include "game/base/game_flow.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "game/base/windows/reward_windows.h"
#include "runtime/log.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void RechargeCtrl::init() {
    addEvent(M_Charge::onChargeSuccess,
             [this](const M_Charge::ChargeRecord& record) { getModel().rechargeSuccess(record); });
    addEvent(M_Role::onSynVipData, [this](const M_Role::VipData& data) { getModel().setVIPData(data); });
}

void RechargeCtrl::reqChargeInfo(Callback<bool> onDone) {
    request(
        M_Charge::reqChargeInfo,
        [this, onDone](const M_Charge::ChargeInfo& reply) {
            getModel().getChargeNum(reply);
            const std::optional<Json> products = Json::tryParse(reply.config, "the server's products");
            // A reply whose products can't be parsed still ends in onDone(true). Whether products
            // came is told by hasChargeConfig, not by that flag.
            if (products && products->isArray()) {
                getModel().onGetChargeConfig(decode<std::vector<ChargeProduct>>(*products));
            } else {
                printDebug("========  拉取充值配置表失败  ========");
            }
            onDone(true);
        },
        [onDone](ErrorCode code) {
            showErrorMsg(code);
            onDone(false);
        });
}

void RechargeCtrl::buyGoods(const ChargeProduct& product, const std::string& fromUI) {
    ctrl<PayCtrl>().buy(product, fromUI);
}

namespace {

// An empty text means that the caller wants silence, so nothing is logged either.
void tellMissing(const ChargePurchase& purchase) {
    if (purchase.missing.empty()) return;
    printErr("{}", purchase.missing);
    viewMgr().showTip(purchase.missing);
}

}  // namespace

void RechargeCtrl::buyCharge(ChargePurchase purchase) {
    if (!getModel().hasChargeConfig()) {
        log4sdk.warn("充值配置未到, 再次拉取: {}", purchase.chargeId);
        _waiting = std::move(purchase);
        return askForLostProducts();
    }
    const ChargeProduct* product = getModel().getChargeInfoById(purchase.chargeId);
    if (!product) return tellMissing(purchase);
    // A copy, so that the extension marks this purchase alone and does not stay on the model's
    // product.
    ChargeProduct row = *product;
    if (!purchase.extension.empty()) row.extension = purchase.extension;
    buyGoods(row, purchase.fromUI);
}

void RechargeCtrl::askForLostProducts() {
    if (getModel().hasChargeConfig() || _asking) return;
    _asking = true;
    reqChargeInfo(guard([this](bool answered) {
        // Cleared before the waiting purchase is settled, so that whatever follows from it is free
        // to ask again.
        _asking = false;
        _settleWaiting(answered);
    }));
}

void RechargeCtrl::_settleWaiting(bool answered) {
    // Emptied before it is used, so that a purchase is resumed at most once. buyCharge is called
    // only when the list is there, so it can't park the same purchase again.
    std::optional<ChargePurchase> waiting = std::exchange(_waiting, std::nullopt);
    if (!waiting) return;
    if (getModel().hasChargeConfig()) return buyCharge(std::move(*waiting));
    // A refusal has been told; an answer without products leaves the product missing. The next tap asks anew.
    if (answered) tellMissing(*waiting);
}

void RechargeCtrl::useChargeItems(int productId) {
    request(M_Charge::useChargeItems, productId, ignore, ignore);
}

void RechargeCtrl::reqVipData() {
    request(M_Role::getVipData, [this](const M_Role::VipData& data) { getModel().setVIPData(data); });
}

// The goods are shown and the caller told first; the VIP data is then fetched anew so that the
// model reflects the claim.
void RechargeCtrl::reqVipReward(int vipLevel, Callback<> onClaimed) {
    request(M_Role::getVipReward, vipLevel, [this, onClaimed](const M_Role::GoodsList& reward) {
        showGoodsGained(reward.list);
        onClaimed();
        reqVipData();
    });
}

bool RechargeCtrl::isShowChargeTip(Amount needed, const std::string& fromUI, Callback<> onLeave) {
    if (!getModel().lacksYuanbao(needed)) return false;
    constexpr float textWidth = 400;
    // Where recharging is closed, the dialog offers no way to the store, but the result is still
    // true because the yuanbao is lacking.
    if (!gameFlow().canRecharge()) {
        viewMgr().showUI(
            pop_one_btn,
            {.desc = "上仙，当前元宝不足", .title = "元宝不足", .btnStr = {"确定"}, .textWidth = textWidth});
        return true;
    }
    const auto goToStore = [onLeave, fromUI] {
        // Runs before the store opens, so the caller can clear up its own window first.
        onLeave();
        viewMgr().showUI(sys_recharge, {.fromUI = fromUI});
    };
    viewMgr().showUI(pop_two_btn, {.desc = "上仙，当前元宝不足，是否进行充值",
                                   .title = "温馨提示",
                                   .btnStr = {"再想想", "去充值"},
                                   .cb2 = guard(goToStore),
                                   .textWidth = textWidth});
    return true;
}

}  // namespace cloudstep
