/*
 * Carries game requests to the Android SDK and its callbacks back into the game. A login record
 * enters through onCallback, gets the channel's fields in onLogin and goes on to LoginCtrl as HTTP
 * fields. Both shares run through share(), which keeps the caller's callback in _onShared for the
 * outcome.
 */
#include "game/account/login/sdk/sdk_ctrl.h"

#include "game/account/login/login_ctrl.h"
#include "game/base/game_flow.h"
#include "game/base/windows/dialog_windows.h"
#include "runtime/log.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kChannelWithoutWechat = 22;

}  // namespace

NativeCall SdkCtrl::callbackRegistration(CallbackType type) const {
    // The type travels as its number, so LOGIN gives the arguments [2]; the signature takes two
    // ints and returns nothing.
    return {.args = Json::array({+type}), .signature = "(II)V"};
}

void SdkCtrl::onCallback(CallbackType type, const Json& record) {
    switch (type) {
        case INIT: return ctrl<LoginCtrl>().clientStepLog(StepFlag::SDK_VERIFY);
        case LOGIN: return onLogin(record);
        case SWITCH_ACCOUNT: return model<GameModel>().EVENT_RELOGIN.fire();
        // Nothing is granted here, as the server's push brings the outcome of a payment.
        case PAY: return printDebug("充值成功回调");
        default: return PhoneSdk::onCallback(type, record);
    }
}

// By value, because fields are added to it while onCallback holds the record const.
void SdkCtrl::onLogin(Json record) {
    if (!record.isObject()) return log4sdk.warn("the SDK's login gave no record");
    record.set("method", "login")
        .set("pid", getCurrChannel())
        .set("channel_Id", getLogicChannel())
        .set("appId", getAppID());
    ctrl<LoginCtrl>().clientStepLog(StepFlag::SDK_LOGIN_VERIFY);
    ctrl<LoginCtrl>().sdkLogin(fieldsOf(record));
}

std::string SdkCtrl::getAppName() {
    return offers("getAppName") ? textOf(call("getAppName", {}, "()Ljava/lang/String;")) : "";
}

void SdkCtrl::logout() {
    printDebug("调用了切换账号_________________");
    PhoneSdk::logout();
}

void SdkCtrl::submitExtraData(const SdkRoleData& role) {
    call("submitExtraData", Json::array({toJson(role).set("roleID", role.roleId.value()).dump()}));
}

void SdkCtrl::shareToWechat(const std::string& url, const std::string& content, Callback<> onShared) {
    if (getCurrChannel() == kChannelWithoutWechat) return viewMgr().showTip("没找到函数");
    share("shareToWechat", url, content, std::move(onShared));
}

void SdkCtrl::shareToFriend(const std::string& url, const std::string& content, Callback<> onShared) {
    share("shareToFriend", url, content, std::move(onShared));
}

void SdkCtrl::share(const std::string& method, const std::string& url, const std::string& content,
                    Callback<> onShared) {
    if (!offers(method)) {
        viewMgr().showUI(pop_one_btn, {.desc = "微信分享错误"});
        return;
    }
    // Set only for an offered method, and before the call, so that a callback coming during the
    // call finds it. A newer share replaces it.
    _onShared = std::move(onShared);
    call(method, Json::array({url, content}));
}

}  // namespace cloudstep
