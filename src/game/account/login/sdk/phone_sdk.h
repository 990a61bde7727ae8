// What the Android and iOS bridges share: the calls into their native class and the callbacks from it.
#pragma once

#include <set>

#include "game/account/login/sdk/sdk.h"
#include "platform/http_client.h"
#include "platform/native_bridge.h"

namespace cloudstep {

class PhoneSdk : public Sdk {
public:
    enum CallbackType { INIT = 1, LOGIN, LOGOUT, SWITCH_ACCOUNT, PAY, DEFAULT_EXIT, RESULT, SHARE };

    void init();

    void logout() override { call("logout"); }
    void exit() override { call("exit"); }

protected:
    PhoneSdk(std::string name, std::string nativeClass)
        : _name(std::move(name)), _nativeClass(std::move(nativeClass)) {}

    // How the callback of that type is handed over; only the arguments need filling in.
    virtual NativeCall callbackRegistration(CallbackType type) const = 0;
    virtual void onCallback(CallbackType type, const Json& record);

    // Null when the call fails.
    Json call(std::string method, Json args = {}, std::string signature = {}) const;
    // Whether this build's native side lists the optional operation in interface.json.
    bool offers(const std::string& operation) const { return _optional.contains(operation); }

    // A native result may be of any kind.
    static std::string textOf(const Json& value);
    static int numberOf(const Json& value);
    static HttpFields fieldsOf(const Json& record);
    static Json toJson(const SdkRoleData& role);
    static Json toJson(const SdkPayment& payment);

    Callback<> _onShared;

private:
    Json send(NativeCall call) const;

    std::string _name;
    std::string _nativeClass;
    std::set<std::string> _optional;
};

}  // namespace cloudstep
