// The login controller's calls to the account, log and notice services.
#include <sstream>

#include "game/account/login/login_ctrl.h"
#include "platform/try_decode.h"
#include "runtime/device.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "runtime/text_format.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// A letter before the version tells the systems apart: version 14.1 gives "a:14.1" on Android,
// "o:14.1" on a jailbroken iOS device and "i:14.1" on another. Elsewhere there is no value, and
// bootLog leaves the field out.
std::optional<std::string> phoneOs() {
    if (device().isAndroid()) return "a:" + device().getVersion();
    if (device().isIos()) return (device().isJailBreak() ? "o:" : "i:") + device().getVersion();
    return std::nullopt;
}

}  // namespace

void LoginCtrl::authLogin(const std::string& account, const std::string& psw) {
    getModel().setAccountName(account);
    _psw = psw;
    // Otherwise the server id of an earlier test login would still override the chosen server in
    // connectServer.
    _testServerId.reset();
    if (globalSettings().HOST_TYPE == "OUTWEB_TEST") {
        std::string name, pid, sid;
        std::istringstream words(account);
        std::getline(words >> name >> pid, sid);
        // Only a number as the second word switches the platform: "bob" or "bob smith" stays the
        // whole account name, while "bob 7 12" logs in as "bob" on platform 7.
        if (const std::optional<std::int64_t> platform = parseInteger(pid)) {
            getModel().setAccountName(name);
            // This changes the global setting, not just this call: without the SDK,
            // getPidChannelId uses it for every later call as well.
            globalSettings().PID = static_cast<int>(*platform);
            _testServerId = parseInteger(sid);
        }
    }
    httpRequestServerListByType("login");
}

// Serves both the first login and the renewal, which differ only in the method. The account name
// and password are kept from authLogin, so a renewal asks the player for nothing.
void LoginCtrl::httpRequestServerListByType(const std::string& method) {
    const HttpFields fields{{"noSdkLogin", "1"},
                            {"accountName", getModel().getAccountName()},
                            {"pwd", _psw},
                            {"imeiOrIdfa", device().getImeiOrIdfa()}};
    viewMgr().showRequest();
    postSigned(globalSettings().AUTH_URL, method, fields, guard([this](const HttpResponse& response) {
                   // The spinner goes before the reply is examined, so no failure below can leave
                   // it standing.
                   viewMgr().hideRequest();
                   const std::optional<Json> data = dataOf(response);
                   // A failed request and an unusable server list both end the attempt. On success
                   // the model's event carries the flow on.
                   if (!data || !takeAuthInfo(*data)) getModel().updateEnterGame(false);
               }));
}

void LoginCtrl::sdkLogin(HttpFields params) {
    // Kept so that renewAuth can repeat the login without going back to the SDK.
    _sdkLoginparams = std::move(params);
    sdkLoginSuc();
}

void LoginCtrl::sdkLoginSuc() {
    const std::string& url = globalSettings().AUTH_URL;
    HttpFields fields = _sdkLoginparams;
    // The client's own values replace any that the SDK gave under these names. Only the copy is
    // edited, so a repeated login starts from the same stored fields.
    std::erase_if(fields, [](const auto& field) {
        return field.first == "imeiOrIdfa" || field.first == "mac" || field.first == "url";
    });
    fields.insert(fields.end(),
                  {{"imeiOrIdfa", device().getImeiOrIdfa()}, {"mac", device().getMacAddress()}, {"url", url}});
    viewMgr().showRequest();
    postSigned(url, "login", fields, guard([this](const HttpResponse& response) { onSdkReply(response); }));
}

void LoginCtrl::onSdkReply(const HttpResponse& response) {
    viewMgr().hideRequest();
    const std::optional<Json> data = dataOf(response);
    // A successful envelope may still lack `data`, which dataOf returns as a null value inside a
    // filled optional, so both cases are tested.
    if (!data || data->isNull()) {
        // The fields and the body hold credentials, so neither is shown.
        return printErr("http post error url:{} method:login status:{}", globalSettings().AUTH_URL, response.status);
    }
    // The name is set before either event fires, so listeners find the new account. One that is
    // absent or not a string becomes empty.
    getModel().setAccountName(tryDecode<std::string>((*data)["accountName"]).value_or(""));
    getModel().EVENT_SDK_LOGIN_SUCCESS.fire();
    takeAuthInfo(*data);
}

// Returns true only when the model has accepted a list with at least one server. Data without the
// `serverList` key fails without a tip, whereas a malformed reply and an empty list each show one.
bool LoginCtrl::takeAuthInfo(const Json& data) {
    if (!data.has("serverList")) return false;
    std::optional<AuthInfo> info = tryDecode<AuthInfo>(data);
    if (!info) viewMgr().showTip("请求服务器失败");
    if (!info) return false;
    // The reply is moved into the model, which stores it even when the list is empty and false
    // comes back.
    if (getModel().onAuth(std::move(*info))) return true;
    viewMgr().showTip("获取的服务器列表为空");
    return false;
}

void LoginCtrl::renewAuth() {
    // The SDK route repeats the whole login with the stored fields; the other asks only for the
    // server list.
    globalSettings().USE_SDK ? sdkLoginSuc() : httpRequestServerListByType("getServerList");
}

void LoginCtrl::httpRequestChangeAreaForSerLs(std::int64_t startId) {
    const HttpFields fields{{"startId", std::to_string(startId)}, {"imeiOrIdfa", device().getImeiOrIdfa()}};
    postSigned(globalSettings().AUTH_URL, "getServerList", fields, guard([this, startId](const HttpResponse& response) {
                   const std::optional<Json> data = dataOf(response);
                   if (!data) return;
                   // Here `data` is itself the array of servers, not an object with a
                   // `serverList`. The startId goes along with it, so that listeners know which
                   // request the list answers.
                   const auto servers = tryDecode<std::vector<ServerEntry>>(*data);
                   if (!servers) return viewMgr().showTip("请求服务器失败");
                   getModel().updateChangeSerLs({startId, *servers});
               }));
}

void LoginCtrl::httpRequestNotice() {
    const auto [pid, channelId] = getPidChannelId();
    const HttpFields fields{
        {"method", "getNoticeInfo"}, {"channelId", std::to_string(channelId)}, {"pid", std::to_string(pid)}};
    // This call is posted unsigned, so it works without the cryptography library. Its reply
    // bypasses dataOf, and a failure leaves the earlier notices in place without a tip.
    http().post(globalSettings().NOTICE_URL, fields, guard([this](const HttpResponse& response) {
                    const std::optional<Json> envelope = Json::tryParse(response.body);
                    if (!envelope) return;
                    auto notices = tryDecode<std::vector<NoticeRecord>>((*envelope)["data"]);
                    if (notices) getModel().updateNoticeInfo(std::move(*notices));
                }));
}

void LoginCtrl::clientStepLog(StepFlag step) {
    // The step is marked before it is sent, so a failed report is not repeated, and a second
    // connectServer in the same run does not count CONNECT_SERVER again.
    if (!_stepsSent.insert(step).second) return;
    HttpFields fields{{"stepFlag", std::to_string(static_cast<int>(step))}};
    // Steps before the first connectServer have no server to name and go without the field.
    if (_serverId) fields.emplace_back("sid", std::to_string(*_serverId));
    postSigned(globalSettings().GAME_URL, "clientStepLog", fields, [](const HttpResponse& response) {
        if (response.ok()) return log4http.info("clientStepLog {}", response.body);
        printErr("LoginCtrl:clientStepLog 请求服务器失败(状态错误) {} {}", response.status, response.body);
    });
}

void LoginCtrl::bootLog() {
    // Desktop starts are not reported, with the exception of the Mac.
    if (device().isPC() && device().platform != Platform::Mac) return;
    const std::string& url = globalSettings().GAME_URL;
    HttpFields fields{{"mobileType", device().getBrand()},
                      {"gameQn", ""},
                      {"mac", device().getMacAddress()},
                      {"imeiOrIdfa", device().getImeiOrIdfa()},
                      {"url", url}};
    if (const std::optional<std::string> system = phoneOs()) fields.emplace_back("phoneOs", *system);
    postSigned(url, "bootLog", fields,
               [](const HttpResponse& response) { printDebug("bootLog {} {}", response.status, response.body); });
}

}  // namespace cloudstep
