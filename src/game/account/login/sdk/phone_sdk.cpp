/*
 * Connects the game with the phone's native SDK. Every call to it goes through send, which fills
 * in the native class and gives a default Json when no result comes back. At init a callback is
 * registered for each of eight types, and what the SDK reports arrives as text, is parsed and goes
 * to onCallback with its type. The remaining functions convert between Json and the game's own
 * values, in both directions.
 */
#include "game/account/login/sdk/phone_sdk.h"

#include "game/base/game_flow.h"
#include "runtime/config.h"
#include "runtime/log.h"
#include "runtime/text_format.h"

namespace cloudstep {

void PhoneSdk::init() {
    // Without a readable file this is a default Json, and the loop adds no names.
    const Json operations = dbMgr().readLocalJson("interface.json", false).value_or(Json());
    for (const Json& operation : operations) _optional.insert(textOf(operation));

    for (const CallbackType type : {INIT, LOGIN, LOGOUT, SWITCH_ACCOUNT, PAY, DEFAULT_EXIT, RESULT, SHARE}) {
        NativeCall registration = callbackRegistration(type);
        registration.method = "setCallback";
        // The type is captured, since the text alone does not tell which registration it answers.
        registration.callback = guard([this, type](const std::string& text) {
            // The login's text holds the player's credentials.
            printDebug("sdk cb type:{} result:{}", static_cast<int>(type), type == LOGIN ? "" : text);
            // Text that does not parse still reaches onCallback, with a default Json, so a report
            // that matters only by its type is not lost.
            contain("SDK callback", [&] { onCallback(type, Json::tryParse(text).value_or(Json())); });
        });
        send(std::move(registration));
    }
}

// Acts on three of the registered types by the type alone; the others pass through without effect
// here.
void PhoneSdk::onCallback(CallbackType type, const Json& /*record*/) {
    if (type == LOGOUT) model<GameModel>().EVENT_RELOGIN.fire();
    if (type == DEFAULT_EXIT) gameFlow().exitGameTips();
    // The callback is taken out before it runs, so it answers one share only, and one that is set
    // while it runs is kept for the next.
    if (type == SHARE) std::exchange(_onShared, {})();
}

Json PhoneSdk::call(std::string method, Json args, std::string signature) const {
    return send({.method = std::move(method), .args = std::move(args), .signature = std::move(signature)});
}

// Overwrites whatever class name the caller has set. The log tells only whether there was a
// result, not what it holds.
Json PhoneSdk::send(NativeCall call) const {
    call.className = _nativeClass;
    const std::optional<Json> result = service<NativeBridge>().call(call);
    printDebug("{} call {} result : {}", _name, call.method, result.has_value());
    return result.value_or(Json());
}

// A string comes back without the quotes that dump would add, so the number 12 and the string "12"
// both give 12. Null gives an empty text.
std::string PhoneSdk::textOf(const Json& value) {
    if (value.isNull()) return {};
    return value.isString() ? value.asString() : value.dump();
}

// Goes through the text, so 7 and "7" both give 7; null and text that is no integer give 0.
int PhoneSdk::numberOf(const Json& value) {
    return static_cast<int>(parseInteger(textOf(value)).value_or(0));
}

// Each member becomes one field in the order of the record; a nested object goes in as its JSON
// text.
HttpFields PhoneSdk::fieldsOf(const Json& record) {
    HttpFields fields;
    for (const Json& member : record) fields.emplace_back(member.key(), textOf(member));
    return fields;
}

// The key names are not those of the payment below: serverID and vipLv here, serverId and vip
// there.
Json PhoneSdk::toJson(const SdkRoleData& role) {
    return Json::object({{"dataType", static_cast<int>(role.dataType)},
                         {"roleId", role.roleId.value()},
                         {"roleName", role.roleName},
                         {"roleLevel", role.roleLevel},
                         {"serverID", role.serverID},
                         {"serverName", role.serverName},
                         {"vipLv", role.vipLv},
                         {"createTime", role.createTime},
                         {"unionName", role.unionName}});
}

// Each payment is for a single item, so buyNum is fixed at 1. The charge id travels as productId.
Json PhoneSdk::toJson(const SdkPayment& payment) {
    return Json::object({{"buyNum", 1},
                         {"coinNum", 0},
                         {"productId", payment.chargeId},
                         {"productName", payment.productName},
                         {"productDesc", payment.productDesc},
                         {"price", payment.price},
                         {"serverId", payment.serverId},
                         {"serverName", payment.serverName},
                         {"roleId", payment.roleId.value()},
                         {"roleName", payment.roleName},
                         {"roleLevel", payment.roleLevel},
                         {"vip", payment.vip},
                         {"extension", payment.extension},
                         {"union", payment.unionName},
                         {"createTime", payment.createTime}});
}

}  // namespace cloudstep
