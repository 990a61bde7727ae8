/*
 * Signs and posts the calls to the account and log services and unpacks their replies. postSigned
 * completes the form and sends it, and a reply handler passes the response to dataOf, which yields
 * the envelope's `data` or reports the refusal. The two share the text of kUnsigned: a call that
 * cannot be signed is refused with it as the error, and dataOf recognises it by comparison.
 */
#include "game/account/login/http_ctrl.h"

#include "game/account/login/sdk/sdk.h"
#include "pb/errors/httpresultcode.h"
#include "platform/crypto_library.h"
#include "platform/md5.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "runtime/text_format.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Why a call that cannot be signed is not made, which its reply handling tells the player.
constexpr std::string_view kUnsigned = "the system's cryptography, libcrypto.so.3, is not there to sign the call";

// The code may come as a number or a string: 5 and "5" both give 5. One that is absent or not an
// integer gives 0.
std::int64_t codeOfHttpCtrl(const Json& envelope) {
    const Json code = envelope["errorCode"];
    return parseInteger(code.isString() ? code.asString() : code.dump()).value_or(0);
}

void showRefusal(const Json& envelope) {
    switch (codeOfHttpCtrl(envelope)) {
        case HttpResultCode::methodIsNull: return viewMgr().showTip("HTTP请求方法错误");
        case HttpResultCode::functionNoExist: return viewMgr().showTip("API方法名不支持");
        case HttpResultCode::paramInvalid: return viewMgr().showTip("参数错误");
        case HttpResultCode::userNotExist: return printPlain("{}", errmsg(HttpResultCode::userNotExist));
        case HttpResultCode::invalidPwd: return viewMgr().showTip("密码错误");
        default:
            // A code without a text of its own shows the server's message, and nothing at all if
            // that is not a string.
            if (envelope["message"].isString()) viewMgr().showTip(envelope["message"].asString());
    }
}

}  // namespace

PidChannelId HttpCtrl::getPidChannelId() {
    if (globalSettings().USE_SDK) return {sdk().getPId(), sdk().getChannelId()};
    return {globalSettings().PID, globalSettings().CHANNELID};
}

std::string HttpCtrl::getSign(int pid, std::string_view method) {
    // The three parts are joined without a separator, so pid 7 and method "login" give the digest
    // of "7login" followed by the key. The other fields of the call do not enter it.
    return md5Hex(fmt::format("{}{}{}", pid, method, globalSettings().API_KEY));
}

void HttpCtrl::postSigned(const std::string& url, const std::string& method, HttpFields fields,
                          HttpClient::OnDone onReply) {
    if (!cryptoLibrary()) {
        printErr("{} is not sent: {}", method, kUnsigned);
        // The callback is handed on rather than dropped, so that the caller's handling of a reply,
        // such as hiding its spinner, can still run.
        http().refuse(std::string(kUnsigned), std::move(onReply));
        return;
    }
    const auto [pid, channelId] = getPidChannelId();
    const HttpFields common{{"method", method},
                            {"pid", std::to_string(pid)},
                            {"channel_Id", std::to_string(channelId)},
                            {"sign", getSign(pid, method)}};
    for (const auto& field : common) {
        // Every given field of that name goes before the common one is added, so each of the four
        // names is sent once.
        std::erase_if(fields, [&](const auto& given) { return given.first == field.first; });
        fields.push_back(field);
    }
    http().post(url, fields, std::move(onReply));
}

std::optional<Json> HttpCtrl::dataOf(const HttpResponse& response) {
    // This comes before the status check, whose message would blame the server for a call that was
    // never sent.
    if (response.error == kUnsigned) {
        viewMgr().showTip("系统缺少加密库(libcrypto.so.3)，无法登录");
        return std::nullopt;
    }
    if (!response.ok()) {
        viewMgr().showTip(fmt::format("请求服务器失败(状态错误) E:{}", response.status));
        return std::nullopt;
    }
    const std::optional<Json> envelope = Json::tryParse(response.body);
    if (!envelope || !envelope->isObject()) {
        viewMgr().showTip("请求服务器失败");
        return std::nullopt;
    }
    if (codeOfHttpCtrl(*envelope) == HttpResultCode::success) return (*envelope)["data"];
    showRefusal(*envelope);
    return std::nullopt;
}

}  // namespace cloudstep
