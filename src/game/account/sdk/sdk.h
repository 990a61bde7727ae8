// The platform SDK, which on phones logs accounts in, takes payments and may show the exit dialog itself.
#pragma once

#include <string>

#include "game/core/ctrl_base.h"
#include "game/core/ids.h"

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

// An operation that a platform does not offer does nothing there.
class Sdk : public CtrlBase {
public:
    virtual ~Sdk() = default;

    virtual int getPId() = 0;
    virtual int getChannelId() = 0;

    // Its outcome reaches LoginCtrl::sdkLogin.
    virtual void login() {}
    // Its outcome is EVENT_RELOGIN of the game model.
    virtual void logout() {}
    virtual void submitExtraData(const SdkRoleData& /*role*/) {}
    virtual void statisAction(const SdkStatistics& /*role*/) {}
    virtual bool isShowExitDialog() { return false; }
    virtual void exit() {}
};

// The bridge of this platform, made on first use.
Sdk& sdk();

}  // namespace cloudstep
