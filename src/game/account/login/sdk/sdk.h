// The platform SDK, which on phones logs accounts in, takes payments and may show the exit dialog itself.
#pragma once

#include <string>

#include "game/base/ctrl_base.h"
#include "game/base/ids.h"

namespace cloudstep {

struct SdkRoleData {
    enum class Occasion { Created = 2, Login = 3 };

    Occasion dataType = Occasion::Login;
    RoleId roleId;
    std::string roleName;
    int roleLevel = 1;
    std::int64_t serverID = 0;
    std::string serverName;
    int vipLv = 0;
    std::int64_t createTime = 0;
    std::string unionName;
};

struct SdkStatistics {
    RoleId roleId;
    std::string roleName;
    int roleLevel = 1;
    std::int64_t serverId = 0;
    std::string serverName;
};

struct SdkPayment {
    int chargeId = 0;
    std::string storeProductId;
    std::string productName;
    std::string productDesc;
    std::int64_t price = 0;  // In hundredths of a yuan.
    std::int64_t serverId = 0;
    std::string serverName;
    RoleId roleId;
    std::string roleName;
    int roleLevel = 1;
    int vip = 0;
    std::string extension;  // The server's order id.
    std::string unionName;
    std::int64_t createTime = 0;
};

// An operation that a platform does not offer does nothing there.
class Sdk : public CtrlBase {
public:
    virtual ~Sdk() = default;

    int getPId() { return getCurrChannel(); }
    int getChannelId() { return getLogicChannel(); }
    virtual int getCurrChannel() = 0;
    virtual int getLogicChannel() = 0;
    virtual int getVersionCode() { return 0; }
    virtual std::string getAppID() { return {}; }
    virtual std::string getAppName() = 0;

    // Its outcome reaches LoginCtrl::sdkLogin.
    virtual void login() {}
    // Its outcome is EVENT_RELOGIN of the game model.
    virtual void logout() {}
    virtual void submitExtraData(const SdkRoleData& /*role*/) {}
    virtual void statisAction(const SdkStatistics& /*role*/) {}
    virtual bool isShowExitDialog() { return false; }
    virtual void exit() {}
    // Its outcome is the server's push to the recharge controller.
    virtual void pay(const SdkPayment& /*payment*/) {}
    virtual void shareToWechat(const std::string& /*url*/, const std::string& /*content*/, Callback<> /*onShared*/) {}
    virtual void shareToFriend(const std::string& /*url*/, const std::string& /*content*/, Callback<> /*onShared*/) {}
};

// The bridge of this platform, made on first use.
Sdk& sdk();

}  // namespace cloudstep
