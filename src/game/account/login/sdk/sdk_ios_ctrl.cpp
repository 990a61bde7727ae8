/*
 * Carries game requests to the iOS SDK as named arguments and turns its login callback into a
 * server login. The constructor fills _params from file names, and login() and getAuthUrl() read
 * them from there. onCallback adds the channel and device token to a login record and leaves the
 * other types to PhoneSdk.
 */
#include "game/account/login/sdk/sdk_ios_ctrl.h"

#include "game/account/login/login_ctrl.h"
#include "runtime/device.h"
#include "runtime/log.h"

namespace cloudstep {

SdkIOSCtrl::SdkIOSCtrl() : PhoneSdk("SdkIOSCtrl", "AppController") {
    for (const std::string& name : device().getAssetPaths("params")) {
        // Splits at the first "__", so "gameId__a__b" gives gameId the value "a__b". A name
        // without it is passed over, and of two names with the same key the later one wins.
        const size_t split = name.find("__");
        if (split != name.npos) _params[name.substr(0, split)] = name.substr(split + 2);
    }
}

NativeCall SdkIOSCtrl::callbackRegistration(CallbackType type) const {
    return {.args = Json::object({{"type", +type}}), .callbackName = "cb"};
}

void SdkIOSCtrl::onCallback(CallbackType type, const Json& record) {
    if (type != LOGIN) return PhoneSdk::onCallback(type, record);
    if (!record.isObject()) return log4sdk.warn("the SDK's login gave no record");
    Json request = record;
    request.set("channel_Id", getLogicChannel()).set("pid", getCurrChannel()).set("deviceToken", getDeviceToken());
    ctrl<LoginCtrl>().sdkLogin(fieldsOf(request));
}

std::string SdkIOSCtrl::getAuthUrl() const {
    if (param("authUrl").empty()) return {};
    const std::string port = param("port");
    // A port of 8443 adds ":8443" behind the host; an empty one or "0" leaves the scheme's
    // default.
    return fmt::format("https://{}{}/", param("authUrl"), port.empty() || port == "0" ? "" : ":" + port);
}

void SdkIOSCtrl::login() {
    call("login", Json::object({{"cpId", param("cpId")}, {"gameId", param("gameId")}, {"appKey", param("appKey")}}));
}

void SdkIOSCtrl::pay(const SdkPayment& payment) {
    // From hundredths to yuan: 648 becomes 6.48, where dividing by a whole 100 would give 6.
    call("pay", toJson(payment).set("productId", payment.storeProductId).set("price", payment.price / 100.0));
}

void SdkIOSCtrl::shareToWechat(const std::string& url, const std::string& content, Callback<> onShared) {
    _onShared = std::move(onShared);
    call("shareToWechat", Json::object({{"url", url}, {"content", content}}));
}

void SdkIOSCtrl::shareToFriend(const std::string& url, const std::string& content, Callback<> onShared) {
    _onShared = std::move(onShared);
    call("shareToFriend", Json::object({{"url", url}, {"content", content}}));
}

void SdkIOSCtrl::callIfOffered(const std::string& method, std::string_view argument, const std::string& value) const {
    // Without an argument name the call passes a null Json rather than an object with an empty
    // key.
    if (offers(method)) call(method, argument.empty() ? Json() : Json::object({{argument, value}}));
}

}  // namespace cloudstep
