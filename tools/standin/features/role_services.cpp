// What the role's own windows ask for: names, gift codes, feedback and the settings kept on the server.
#include <algorithm>
#include <map>
#include <set>

#include "game/stores/role/role_config.h"
#include "pb/auth.h"
#include "pb/errors/auth.h"
#include "pb/errors/cdkey.h"
#include "pb/errors/role.h"
#include "pb/gamesetup.h"
#include "platform/random.h"
#include "platform/utf8.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/guild.h"
#include "standin/features/mail.h"
#include "standin/features/people.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

struct ServicesState {
    std::map<std::int64_t, M_GameSetup::Setup> setup;
    std::set<std::string> usedCodes;
};

// The client keeps its values with text keys as one JSON text under this setup key.
constexpr std::int64_t kTextKeysSetup = 100;
// What a role's settings may hold, far above the few keys and small values that the client keeps: a client that
// sent new keys or long values without end would otherwise grow the server with each.
constexpr size_t kMostSetupKeys = 256;
constexpr size_t kLongestSetup = 64 << 10;
// And what the roles of one account hold together, on every server, far above the few KiB that a role's settings
// come to in play: an account has a role on each server, so a role's bound alone lets one account take hundreds of
// MiB. A key counts what the server keeps for it beside its value, so the keys are bounded with it.
constexpr size_t kMostSetupOfAccount = 1 << 20;
constexpr size_t kKeyCost = 256;

struct SetupShares {
    std::map<std::string, size_t> byAccount;
};

size_t shareOf(const M_GameSetup::Setup& entry) {
    return encodeBody(entry).size() + kKeyCost;
}

// Keeps the entry in place of the one of its key, counting it in the account's share.
void storeSetup(Player& player, M_GameSetup::Setup entry, bool checked) {
    std::map<std::int64_t, M_GameSetup::Setup>& setup = player.state<ServicesState>().setup;
    size_t& share = service<SetupShares>().byAccount[player.account()];
    const auto kept = setup.find(entry.setupKey);
    const size_t after = share - (kept == setup.end() ? 0 : shareOf(kept->second)) + shareOf(entry);
    if (checked) require(after <= kMostSetupOfAccount, GameError::invalidGameSetupData);
    setup[entry.setupKey] = std::move(entry);
    share = after;
}

}  // namespace

// What the server sets itself is not held to the bound, though it counts towards it.
void setUserVar(Player& player, std::string_view key, Json value) {
    const auto kept = player.state<ServicesState>().setup.find(kTextKeysSetup);
    M_GameSetup::Setup entry = kept == player.state<ServicesState>().setup.end() ? M_GameSetup::Setup{} : kept->second;
    entry.setupKey = kTextKeysSetup;
    Json values = entry.stringParam.has() ? Json::parse(*entry.stringParam) : Json::object();
    values.set(key, std::move(value));
    entry.stringParam = values.dump();
    storeSetup(player, std::move(entry), false);
}

namespace {

GoodsAmounts renameCost(const M_Role::roleDetailInfo& role) {
    GoodsAmounts cost;
    if (role.freeNameCount > 0) return cost;
    for (const ChangeNameRow& row : config<ChangeNameRow>()) {
        if (row.countRange.front() <= role.changeNameCount + 1) cost = {row.consume};
    }
    return cost;
}

void changeName(Player& player, const std::string& name) {
    const std::u32string letters = utf8::decode(name);
    require(letters.size() >= 2 && letters.size() <= 5, AuthError::nicknameLenInvalid);
    require(std::ranges::all_of(letters, [](char32_t letter) { return letter >= U'一' && letter <= U'鿿'; }),
            AuthError::onlyChinese);
    require(!isNameTaken(name), AuthError::nicknameIsExists);

    const M_Role::roleDetailInfo& role = roleOf(player);
    spend(player, renameCost(role));
    changeRole(player, {.nickname = name,
                        .changeNameCount = role.changeNameCount + 1,
                        .freeNameCount = std::max<std::int64_t>(0, role.freeNameCount - 1)});
    nameChangedInAlliance(player);
}

M_Auth::RetRandomName randomNames(Player&, const M_Auth::GetRandomName& wish) {
    using Names = std::vector<std::string>;
    const Names families{"云", "沈", "陆", "苏", "叶", "顾", "白", "林", "慕容", "南宫", "上官", "东方"};
    const Names male{"长风", "青崖", "知秋", "无尘", "问天", "归舟", "星河", "远山", "听雷", "松涛"};
    const Names female{"月瑶", "若水", "清霜", "紫烟", "听雪", "晚晴", "灵犀", "素心", "映荷", "落霞"};
    M_Auth::RetRandomName reply;
    for (const std::string& given : wish.gender == 2 ? female : male) {
        reply.randomName.push_back(rng().pick(families) + given);
    }
    rng().shuffle(reply.randomName);
    return reply;
}

void exchangeGift(Player& player, const std::string& code) {
    const std::map<std::string, GoodsAmounts> gifts{
        {"CLOUDSTEP", {{ResType::YUANBAO, 200}, {ResType::SILBER, 50000}, {GoodsId(112001), 3}}},
        {"WELCOME", {{GoodsId(103001), 2}, {GoodsId(117003), 1}}}};
    const auto gift = gifts.find(code);
    require(gift != gifts.end(), CDKeyError::invalidCDKey);
    require(player.state<ServicesState>().usedCodes.insert(code).second, CDKeyError::hadUsed);
    sendReward(player, "礼包码奖励", "礼包码兑换成功，请上仙查收。", gift->second);
}

}  // namespace

STANDIN_FEATURE(role_services) {
    on(M_Role::changeName, changeName);
    on(M_Auth::getRandomName, randomNames);
    on(M_Role::exchangeGift, exchangeGift);
    on(M_Role::changeGender, [](Player& player) {
        spend(player, {commonConfig<GoodsAmount>("changeSexPrize")});
        changeRole(player, {.gender = roleOf(player).gender == 1 ? 2 : 1});
    });
    on(M_Role::problemFeedback, [](Player&, const std::string& text) {
        require(utf8::isValid(text), SystemError::invalidName);
        require(utf8::length(text) <= 500, RoleError::problemTooLong);
    });

    on(M_GameSetup::getGameSetup, [](const Player& player) {
        M_GameSetup::SetupList reply;
        for (const auto& [key, entry] : player.state<ServicesState>().setup) reply.setupList.push_back(entry);
        return reply;
    });
    on(M_GameSetup::setGameSetup, [](Player& player, const M_GameSetup::Setup& entry) {
        require(entry.setupKey.has(), GameError::invalidGameSetupData);
        require(encodeBody(entry).size() <= kLongestSetup, GameError::invalidGameSetupData);
        const std::map<std::int64_t, M_GameSetup::Setup>& setup = player.state<ServicesState>().setup;
        require(setup.contains(entry.setupKey) || setup.size() < kMostSetupKeys, GameError::invalidGameSetupData);
        storeSetup(player, entry, true);
    });
}

}  // namespace cloudstep::standin
