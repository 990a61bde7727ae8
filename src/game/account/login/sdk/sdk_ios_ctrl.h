// The iOS bridge: class methods with named arguments, and parameters from the names of the bundle's files.
#pragma once

#include <map>

#include "game/account/login/sdk/phone_sdk.h"

namespace cloudstep {

// Answers queries from the native class, and the app id first from the bundle's parameters.
// Records go over as objects, where the Android bridge sends them as texts. The push operations
// share callIfOffered, so they do nothing in a build whose native side does not list them.
class SdkIOSCtrl : public PhoneSdk {
public:
    SdkIOSCtrl();

    int getCurrChannel() override { return numberOf(call("getCurrChannel")); }
    int getLogicChannel() override { return numberOf(call("getLogicChannel")); }
    int getVersionCode() override { return numberOf(call("getVersionCode")); }
    // The bundle's parameter comes first; the native side is asked only when it is missing or
    // empty.
    std::string getAppID() override { return param("appId").empty() ? textOf(call("getAppID")) : param("appId"); }
    std::string getAppName() override { return textOf(call("getAppName")); }
    // Empty when the bundle names no account service.
    std::string getAuthUrl() const;
    int getSdk3rdType() const { return numberOf(call("getSdk3rdType")); }
    std::string getDeviceToken() const { return textOf(call("getDeviceToken")); }

    void login() override;
    void switchLogin() const { call("switchLogin"); }
    void pay(const SdkPayment& payment) override;
    void submitExtraData(const SdkRoleData& role) override { call("submitExtraData", toJson(role)); }
    void shareToWechat(const std::string& url, const std::string& content, Callback<> onShared) override;
    void shareToFriend(const std::string& url, const std::string& content, Callback<> onShared) override;
    void showAccountCenter() const { call("showAccountCenter"); }
    // The code goes over as a bare text, without an argument name.
    void postGiftCode(const std::string& code) const { call("postGiftCode", code); }

    void startPush() const { callIfOffered("startPush"); }
    void stopPush() const { callIfOffered("stopPush"); }
    // All tags go as one JSON text under one name: a and b give ["a","b"].
    void addTags(const std::vector<std::string>& tags) const { callIfOffered("addTags", "tag", Json(tags).dump()); }
    void removeTags(const std::vector<std::string>& tags) const {
        callIfOffered("removeTags", "tag", Json(tags).dump());
    }
    void addAlias(const std::string& alias) const { callIfOffered("addAlias", "alias", alias); }
    void removeAlias(const std::string& alias) const { callIfOffered("removeAlias", "alias", alias); }

private:
    NativeCall callbackRegistration(CallbackType type) const override;
    void onCallback(CallbackType type, const Json& record) override;
    void callIfOffered(const std::string& method, std::string_view argument = {}, const std::string& value = {}) const;
    // A missing key reads as empty, just like a file name with nothing after its "__". It takes
    // at() because operator[] would insert the key and cannot be used in a const method.
    std::string param(const std::string& key) const { return _params.contains(key) ? _params.at(key) : ""; }

    // Filled in the constructor and only read afterwards.
    std::map<std::string, std::string> _params;
};

}  // namespace cloudstep
