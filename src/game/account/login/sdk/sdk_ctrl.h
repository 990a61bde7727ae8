// The Android bridge: static methods with type signatures, records as JSON texts.
#pragma once

#include "game/account/login/sdk/phone_sdk.h"

namespace cloudstep {

// Reaches the native class by method name and type signature. Queries name their return type in
// the signature, as askNumber and askFlag do, while requests such as login and pay leave it out
// and ignore the call's result. The outcome of a login comes separately, through onCallback.
class SdkCtrl : public PhoneSdk {
public:
    SdkCtrl() : PhoneSdk("SdkCtrl", "com/velko/game/SDKApi") {}

    int getCurrChannel() override { return askNumber("getCurrChannel"); }
    int getLogicChannel() override { return askNumber("getLogicChannel"); }
    // 0 where the native side does not list the operation, as in the base class.
    int getVersionCode() override { return offers("getVersionCode") ? askNumber("getVersionCode") : 0; }
    // The native id is a number here, so 1024 becomes the text "1024".
    std::string getAppID() override { return std::to_string(askNumber("getAppID")); }
    std::string getAppName() override;
    bool isShowExitDialog() override { return askFlag("isShowExitDialog"); }
    bool isIdentify() const { return askFlag("isIdentify"); }
    bool isAudlt() const { return askFlag("isAudlt"); }

    void login() override { call("login"); }
    // An overload of its own and no override, so it cannot be reached through an Sdk reference.
    void login(const Json& customData) const { call("login", Json::array({customData.dump()})); }
    void logout() override;
    void pay(const SdkPayment& payment) override { call("pay", Json::array({toJson(payment).dump()})); }
    void submitExtraData(const SdkRoleData& role) override;
    void shareToWechat(const std::string& url, const std::string& content, Callback<> onShared) override;
    void shareToFriend(const std::string& url, const std::string& content, Callback<> onShared) override;

private:
    NativeCall callbackRegistration(CallbackType type) const override;
    void onCallback(CallbackType type, const Json& record) override;
    void onLogin(Json record);
    void share(const std::string& method, const std::string& url, const std::string& content, Callback<> onShared);
    int askNumber(std::string method) const { return numberOf(call(std::move(method), {}, "()I")); }
    // A failed call gives null, which does not equal true and so reads as false.
    bool askFlag(std::string method) const { return call(std::move(method), {}, "()Z") == Json(true); }
};

}  // namespace cloudstep
