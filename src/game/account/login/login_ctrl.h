// Carries the player from a logged-out client to the first screen: the account's login over HTTP, the connection and
// login to the chosen game server, the loading, and every reconnection afterwards.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "game/account/login/http_ctrl.h"
#include "game/account/login/login_model.h"
#include "game/account/login/net_ctrl.h"

namespace cloudstep {

// What the login road asks of other features. Each fills in its own from install().
struct LoginHooks {
    // The alliance: empty outside one.
    std::function<std::string()> getGuildName;
};

class LoginCtrl : public HttpCtrl {
public:
    LoginModel& getModel() const { return model<LoginModel>(); }
    LoginHooks hooks;

    // On the test host the account may be "name pid sid", to log in on another platform and server.
    void authLogin(const std::string& account, const std::string& psw);
    // The SDK has logged the player in and gave these fields.
    void sdkLogin(HttpFields params);
    void sdkLoginSuc();
    void httpRequestChangeAreaForSerLs(std::int64_t startId);
    void httpRequestNotice();
    // Each step is reported once a run.
    void clientStepLog(StepFlag step);
    void bootLog();

    // Enters the chosen server.
    void connectServer();
    // The prologue's last step; the loading follows.
    void createRole(LoginConst::Gender gender, Callback<> onRefused = {});
    bool isFirstCreateRole() const { return _firstCreateRole; }
    void onSdkStaticsAction() const;
    void onEnterGame() const;

    void switchAccount() const;
    bool mustUseSdkExit() const;

private:
    void httpRequestServerListByType(const std::string& method);
    void onSdkReply(const HttpResponse& response);
    bool takeAuthInfo(const Json& data);
    void renewAuth();

    void refuseStoppedServer();
    void onNetStatus(NetStatus status);
    void loginGameServer();
    void onLoginRefused(ErrorCode code);
    void onCreateNewRole();
    void loadGame();
    void reConnectCallback();
    // Before the login is accepted: the player may enter again at once.
    void giveUpEntering();
    // Once the role's data has begun to come: only a new start lets another role enter.
    void giveUpRole();
    // A callback whose second call runs `work`.
    Callback<> afterBoth(Callback<> work) const;

    std::string _psw;
    HttpFields _sdkLoginparams;
    std::optional<std::int64_t> _testServerId;
    std::set<StepFlag> _stepsSent;

    // As they were at the last connect.
    std::optional<std::int64_t> _serverId;
    std::int64_t _signTime = 0;
    std::string _token;

    bool _isInServer = false;
    bool _firstCreateRole = false;
};

}  // namespace cloudstep
