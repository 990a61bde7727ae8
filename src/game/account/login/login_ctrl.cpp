/*
 * Takes the player from the chosen server into the game and restores the login after a lost
 * connection. connectServer copies the server id, sign time and token, which the later login and
 * reconnect requests use. The network status then drives the flow: a new connection sends the
 * login, whose reply leads to loadGame or to the creation of a role, and createRole ends in
 * loadGame too. _isInServer tells the failures apart: until the login is accepted entering is just
 * called off, while a reconnection refused later, or a failed load, ends in a dialog that restarts
 * the client.
 */
#include "game/account/login/login_ctrl.h"

#include "game/account/login/login_windows.h"
#include "game/account/login/sdk/sdk.h"
#include "game/base/game_flow.h"
#include "game/base/guide.h"
#include "game/base/windows/dialog_windows.h"
#include "game/stores/role/role_ctrl.h"
#include "net/net_msg.h"
#include "net/session.h"
#include "pb/auth.h"
#include "pb/errors/auth.h"
#include "runtime/device.h"
#include "runtime/settings.h"
#include "ui/app_base.h"
#include "ui/audio.h"
#include "ui/cache_mgr.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// By then a toast has risen, fading, above where a dialog stands.
constexpr double kToastGone = 3.5;

// A message's name is its namespace, a dot and its own name.
void addLoadNum(std::string_view message) {
    // "M_Auth.login" is announced as "M_Auth" together with the full name. A name without a dot
    // serves as both.
    model<LoginModel>().EVENT_LOAD_NUM.fire({message.substr(0, message.find('.')), message});
}

}  // namespace

void LoginCtrl::connectServer() {
    LoginModel& login = getModel();
    if (!login.hasServers()) return login.updateEnterGame(false);
    // This is a copy, not a reference into the model, because updateLastServer overwrites the
    // model's record and fires an event while the entry is still needed.
    const ServerEntry server = login.getServerInfo();
    login.updateLastServer(server);
    // A test account's server id replaces only the id: the address, port and status remain those
    // of the chosen server.
    _serverId = _testServerId.value_or(server.sid);
    _signTime = login.getAuthInfo()->time;
    _token = login.getAuthInfo()->token;
    if (server.status == SERVER_STATS_TYPE::STOP && !globalSettings().IGNORE_SERVER_STOP) return refuseStoppedServer();

    clientStepLog(StepFlag::CONNECT_SERVER);
    // Cleared before connecting, so that a failure of this attempt counts in onNetStatus as a
    // failure to enter.
    _isInServer = false;
    ctrl<NetCtrl>().connect(server.addr, server.port, guard([this](NetStatus status) { onNetStatus(status); }));
}

void LoginCtrl::refuseStoppedServer() {
    getModel().updateEnterGame(false);
    if (getModel().getServerStopInfo().empty()) return viewMgr().showTip("服务器正在维护中");
    viewMgr().showTip(getModel().getServerStopInfo());
    // Reached only when a reason for the stop is known. The renewal brings a fresh server list,
    // and with it the current status.
    renewAuth();
}

void LoginCtrl::onNetStatus(NetStatus status) {
    if (status == NetStatus::connected) {
        loginGameServer();
        if (getModel().isFirstLoginServer()) guide().firstLoadingRecord();
    } else if (status == NetStatus::reconnected) {
        reConnectCallback();
    } else if (!_isInServer) {
        // Only an attempt whose login is not yet accepted is called off. Once in the game, other
        // statuses change nothing here.
        getModel().updateEnterGame(false);
    }
}

void LoginCtrl::loginGameServer() {
    _firstCreateRole = false;
    const std::string& account = getModel().getAccountName();
    // Sent without a reply handler: the login below does not wait for it or depend on its outcome.
    postSigned(globalSettings().AUTH_URL, "setLastLoginInfo",
               {{"sid", std::to_string(*_serverId)}, {"accountName", account}});

    const auto [pid, channelId] = getPidChannelId();
    const M_Auth::LoginRequest login{.uid = account,
                                     .signTime = _signTime,
                                     .token = _token,
                                     .sid = *_serverId,
                                     .imeiOrIdfa = device().getImeiOrIdfa(),
                                     .pid = pid,
                                     .channel_id = channelId};
    const auto onAccepted = [this](const M_Auth::LoginResponse& reply) {
        _isInServer = true;
        // It is the absence of a role id, not its value, that sends the player to create a role.
        reply.roleId.has() ? loadGame() : onCreateNewRole();
    };
    request(M_Auth::login, login, onAccepted, [this](ErrorCode code) { onLoginRefused(code); });
}

void LoginCtrl::onLoginRefused(ErrorCode code) {
    // The session is closed whatever the code is, so even after a renewed token the player has to
    // go through connectServer again.
    giveUpEntering();
    if (code == AuthError::tokenIsInvalid || code == AuthError::tokenIsTimeout) {
        // A reply is still being handled, at whose end the spinner of the renewal would be hidden.
        timerAfter(0, [this] { renewAuth(); });
    } else {
        showErrorMsg(code);
    }
}

void LoginCtrl::onCreateNewRole() {
    _firstCreateRole = true;
    audio().setMusicOpen(true);
    audio().setSoundOpen(true);
    // The music and the prologue's resources load side by side, and whichever ends last announces
    // the new role.
    const Callback<> loaded = afterBoth(guard([this] { getModel().updateCreateNewRole(); }));
    audio().preloadMusic(kOpeningMusic, loaded);
    cacheMgr().preloadRes("xu_zhang_pre", loaded);
}

void LoginCtrl::createRole(LoginConst::Gender gender, Callback<> onRefused) {
    const auto refused = [onRefused](ErrorCode code) {
        showErrorMsg(code);
        onRefused();
    };
    request(
        M_Auth::createRole, {.gender = gender}, [this] { loadGame(); }, refused);
}

// The game starts when two things are done, in either order: the "main" resources are loaded, and
// the loading window has called `loaded`. That window opens only after the role's details have
// arrived, since loadTheRest is their success callback. A failure of the details or of the start
// leads to giveUpRole.
void LoginCtrl::loadGame() {
    const Callback<> onFailed = guard([this] { giveUpRole(); });
    const Callback<> loaded = afterBoth(guard([this, onFailed] {
        gameFlow().start(onFailed);
        getModel().updateEnterGame(true);
    }));
    cacheMgr().preloadRes("main", loaded);
    const auto loadTheRest = [loaded] {
        // The controllers are set up before their requests go out. requestAll returns how many
        // there are, which the window gets as its total, while addLoadNum passes on the messages
        // by name.
        gameFlow().initCtrls();
        const int total = gameFlow().requestAll([](std::string_view message) { addLoadNum(message); });
        viewMgr().showUI(pop_load_data, {total, loaded});
    };
    ctrl<RoleCtrl>().getDetailInfo(guard(loadTheRest), onFailed);
}

// Logs in again over the new connection with the token and server id of the last connectServer,
// not with what the model may hold by now.
void LoginCtrl::reConnectCallback() {
    const M_Auth::LoginRequest login{
        .uid = getModel().getAccountName(), .token = _token, .sid = *_serverId, .pid = getPidChannelId().pid};
    // A refusal before the login was accepted lets the player try again. After that the session is
    // ended and the dialog's button restarts the client.
    const auto onRefused = [this] {
        if (!_isInServer) {
            giveUpEntering();
            return viewMgr().showTip("服务器连接失败,请重试");
        }
        session().close();
        session().reset();
        viewMgr().showUI(pop_reconnect, {.desc = "网络连接失败,请检查网络后重试", .cb1 = [] { app().reboot(); }});
    };
    // One that an earlier connection left unanswered must not be sent again among the pending requests.
    service<NetMsg>().removeNoUseCacheMsg(M_Auth::reconnect);
    service<NetMsg>().resumeNumbering();
    request(
        M_Auth::reconnect, login, [] { ctrl<NetCtrl>().onAuthReconnectSuc(); }, onRefused);
}

void LoginCtrl::giveUpEntering() {
    _isInServer = false;
    session().close();
    session().reset();
    getModel().updateEnterGame(false);
}

// Every feature has begun to take in the role, and would keep what the next role's loads do not name: a relogin, and
// with it the next role, starts the client afresh. The screen goes on waiting until the refusal's toast is out of the
// dialog's way.
void LoginCtrl::giveUpRole() {
    _isInServer = false;
    session().close();
    session().reset();
    timerAfter(kToastGone, [] {
        viewMgr().showUI(pop_reconnect, {.desc = "游戏已断开,请重新登录游戏。", .cb1 = [] { app().reboot(); }});
    });
}

Callback<> LoginCtrl::afterBoth(Callback<> work) const {
    // Only the second call runs the work; the first and any after it do nothing. Each of the two
    // tasks must therefore call back once, as two calls from one task would pass for both.
    return guard([work, calls = 0]() mutable {
        if (++calls == 2) work();
    });
}

void LoginCtrl::onSdkStaticsAction() const {
    if (!globalSettings().USE_SDK) return;
    const RoleModel& role = model<RoleModel>();
    sdk().statisAction(
        {role.getRoleId(), role.getName(), role.getLv(), getModel().getServerId(), getModel().getServerName()});
}

void LoginCtrl::onEnterGame() const {
    if (!globalSettings().USE_SDK) return;
    const RoleModel& role = model<RoleModel>();
    SdkRoleData data{.dataType = SdkRoleData::Occasion::Created,
                     .roleId = role.getRoleId(),
                     .roleName = role.getName(),
                     .serverID = getModel().getServerId(),
                     .serverName = getModel().getServerName(),
                     .createTime = role.getCreateTime()};
    // A role created in this run is reported as Created, without level, VIP level or alliance. Any
    // other is reported as Login with them.
    if (!_firstCreateRole) {
        data.dataType = SdkRoleData::Occasion::Login;
        data.roleLevel = role.getLv();
        data.vipLv = role.getVipLv();
        // The hook is empty until another feature fills it in, and calling an empty std::function
        // would throw.
        if (hooks.getGuildName) data.unionName = hooks.getGuildName();
    }
    // Covers a new role, an unset hook and a role outside an alliance alike.
    if (data.unionName.empty()) data.unionName = "无";
    sdk().submitExtraData(data);
}

void LoginCtrl::switchAccount() const {
    // With the SDK only its logout is called here; the relogin event is fired directly only
    // without it.
    globalSettings().USE_SDK ? sdk().logout() : model<GameModel>().EVENT_RELOGIN.fire();
}

bool LoginCtrl::mustUseSdkExit() const {
    return device().isAndroid() && globalSettings().USE_SDK && sdk().isShowExitDialog();
}

}  // namespace cloudstep
