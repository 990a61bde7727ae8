// The account and log services. An account is registered by its first login, with the password given then.
#include "game/account/login/login_const.h"
#include "pb/errors/httpresultcode.h"
#include "platform/json.h"
#include "platform/md5.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "standin/feature.h"
#include "standin/game_server.h"
#include "standin/registry.h"
#include "standin/server.h"

namespace cloudstep::standin {
namespace {

constexpr std::int64_t kIdBase = kFirstServerId - 1;
constexpr std::int64_t kNewestNumber = kHomeServerId - kIdBase;
constexpr std::int64_t kStoppedNumber = kStoppedServerId - kIdBase;
constexpr std::int64_t kAreaSize = 30;
// Far more accounts than a stand-in's players and tests ever register, each of which may have a role on every
// server: logins with new names without end would otherwise grow it with each, a whole role for a long-time
// player's name. The developers' accounts are not counted, and always log in.
constexpr size_t kMostAccounts = 100;

struct Account {
    std::string passwordDigest;
    std::int64_t lastServerId = 0;
};

struct Accounts {
    std::map<std::string, Account> byName;
    // The newest server opened shortly before the stand-in was first asked.
    std::int64_t newestOpenTime = now() - kSecondsPerHour / 2;
};

Json serverEntry(std::int64_t number) {
    constexpr std::string_view places[] = {"蓬莱", "昆仑", "瑶池", "青丘", "紫霄", "碧游", "玉虚"};
    constexpr std::string_view sights[] = {"仙境", "云海", "问道", "揽月", "飞升", "听雪"};
    const SERVER_STATS_TYPE status = number == kStoppedNumber ? SERVER_STATS_TYPE::STOP
                                     : number % 3 == 1        ? SERVER_STATS_TYPE::HOT
                                                              : SERVER_STATS_TYPE::NORMAL;
    return Json::object(
        {{"sid", kIdBase + number},
         {"show_id", number},
         {"name", fmt::format("{}{}", places[number % std::size(places)], sights[number % std::size(sights)])},
         {"status", static_cast<int>(status)},
         {"open_time", service<Accounts>().newestOpenTime + (number - kNewestNumber) * 3 * kSecondsPerDay},
         {"addr", "127.0.0.1"},
         {"port", service<GameServer>().port()}});
}

// The highest number first.
Json areaFrom(std::int64_t first) {
    Json servers = Json::array();
    if (first < 1 || first > kNewestNumber) return servers;
    for (auto number = std::min(first + kAreaSize - 1, kNewestNumber); number >= first; --number) {
        servers.push(serverEntry(number));
    }
    return servers;
}

Json rolesOf(const std::string& account) {
    Json roles = Json::array();
    for (const Player* player : players()) {
        if (player->account() != account || player->serverId() <= kIdBase) continue;
        Json entry = serverEntry(player->serverId() - kIdBase);
        entry.set("level", player->summary.level).set("nickname", player->summary.nickname);
        roles.push(entry.set("lastLoginTime", player->summary.lastLoginTime));
    }
    return roles;
}

Json logIn(const HttpCall& call) {
    // A login through the platform SDK has been vouched for by the platform, which names the user.
    const bool withPassword = call.field("noSdkLogin") == "1";
    const std::string name = withPassword ? call.field("accountName") : call.field("uid");
    require(!name.empty(), HttpResultCode::userNotExist);
    const std::string digest = md5Hex(name + "/" + call.field("pwd"));
    std::map<std::string, Account>& accounts = service<Accounts>().byName;
    const auto others =
        std::ranges::count_if(accounts, [](const auto& account) { return !isDeveloper(account.first); });
    require(accounts.contains(name) || isDeveloper(name) || static_cast<size_t>(others) < kMostAccounts,
            HttpResultCode::userNotExist);
    const Account& account = accounts.try_emplace(name, Account{digest}).first->second;
    require(account.passwordDigest == digest, HttpResultCode::invalidPwd);
    if (name.starts_with("veteran")) service<GameServer>().role(name, kHomeServerId);

    Json info = Json::object({{"accountName", name},
                              {"serverList", areaFrom((kNewestNumber - 1) / kAreaSize * kAreaSize + 1)},
                              {"comingSoon", Json::array({serverEntry(kNewestNumber + 1)})},
                              {"roleInfoList", rolesOf(name)},
                              {"time", now()},
                              {"token", service<GameServer>().tokenFor(name, now())},
                              {"res_flag", 0},
                              {"res_flag2", "000"}});
    if (account.lastServerId > kIdBase) info.set("lastServer", serverEntry(account.lastServerId - kIdBase));
    return info;
}

Json answerAccount(const HttpCall& call) {
    const std::string method = call.field("method");
    if (const auto startId = parseInteger(call.field("startId")); startId && method == "getServerList") {
        return areaFrom(*startId);
    }
    if (method == "login" || method == "getServerList") return logIn(call);
    require(method == "setLastLoginInfo", HttpResultCode::functionNoExist);
    const auto account = service<Accounts>().byName.find(call.field("accountName"));
    require(account != service<Accounts>().byName.end(), HttpResultCode::userNotExist);
    account->second.lastServerId = parseInteger(call.field("sid")).value_or(0);
    return Json::object();
}

// Checks the signature and puts the method's result into the reply envelope.
HttpHandler signedService(Json (*answer)(const HttpCall&)) {
    return [answer](const HttpCall& call) {
        Json envelope = Json::object({{"errorCode", HttpResultCode::success}});
        try {
            require(!call.field("method").empty(), HttpResultCode::methodIsNull);
            const std::string sign = md5Hex(call.field("pid") + call.field("method") + service<Options>().apiKey);
            require(call.field("sign") == sign, HttpResultCode::signInvalid);
            envelope.set("data", answer(call));
        } catch (const Refusal& refusal) {
            envelope.set("errorCode", refusal.code).set("message", errmsg(refusal.code));
        }
        return HttpAnswer{.body = envelope.dump()};
    };
}

}  // namespace

STANDIN_FEATURE(account) {
    onHttp("/auth", signedService(&answerAccount));
    onHttp("/game", signedService([](const HttpCall&) { return Json::object(); }));
}

}  // namespace cloudstep::standin
