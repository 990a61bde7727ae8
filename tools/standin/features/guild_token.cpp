// The alliance tokens. Each server's eight tokens are dealt out once, among its alliances alone: two to the first other
// alliance, placed in its first hall and guarded (one protected for a while, one that expires), two to the second (one
// placed), two to the player's own alliance, one that nobody holds since its first holder lost it, and one never in
// play. Each alliance has five slots: two in each of its first two halls and one in the third. A loot spends one of the
// day's loots of the looter's position; a won loot takes the token out of its hall into the looter's alliance,
// protected for two hours, and tells both alliances in their records. Half a minute after a role first looks at its
// halls, a made-up member of its alliance takes another alliance's unplaced token, and the role hears of it. A token
// placed in a hall gives its attribute to every disciple in the lineups of the holding alliance's members, for as long
// as the alliance holds it.
#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <utility>

#include "game/base/res_type.h"
#include "game/social/guild/guild_config.h"
#include "game/social/guild/guild_const.h"
#include "game/social/guild_token/guild_token_config.h"
#include "pb/errors/guild.h"
#include "pb/errors/lingfu.h"
#include "pb/guild.h"
#include "pb/lingfu.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/guild.h"
#include "standin/features/guild_token.h"
#include "standin/features/lineup.h"
#include "standin/features/people.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

constexpr std::int64_t kProtected = 2 * 3600;
constexpr std::int64_t kHeldFor = 3 * kSecondsPerDay;
constexpr double kMemberLootsAfter = 30;
constexpr std::array<int, 3> kSlotsOfHall{2, 2, 1};
constexpr std::array<int, 3> kGuardMonsters{580101, 580102, 580103};

struct Token {
    int id = 0;
    std::int64_t holder = 0;  // an alliance, or 0
    std::int64_t first = 0;   // the first alliance that held it; 0 while it was never in play
    std::int64_t protectTime = 0;
    std::int64_t expireTime = 0;  // 0: it does not expire
};

struct GuildTokenSlot {
    int branch = 1;
    int idx = 1;
    int lingfuId = 0;
    std::int64_t defender = 0;
};

struct GuildTokenAlliance {
    std::vector<GuildTokenSlot> slots;
    std::vector<M_Lingfu::Record> records;  // the newest first
};

// The tokens of one server, which its alliances alone hold and take.
struct ServerTokens {
    std::map<int, Token> byId;
    bool seeded = false;
};

struct Tokens {
    std::map<std::int64_t, ServerTokens> servers;
    std::map<std::int64_t, GuildTokenAlliance> alliances;  // by their ids, which no two servers share
};

struct Loots {
    std::int64_t day = 0;
    std::int64_t spent = 0;
    // The hall's info asked for: once as the game loads, then each time the hall is opened.
    int looks = 0;
};

Tokens& tokens() {
    return service<Tokens>();
}

std::map<int, Token>& tokensOn(std::int64_t serverId) {
    return tokens().servers[serverId].byId;
}

// Those of every server: what an alliance holds is found among them by its id alone.
std::vector<Token*> everyToken() {
    std::vector<Token*> all;
    for (ServerTokens& server : tokens().servers | std::views::values) {
        for (Token& token : server.byId | std::views::values) all.push_back(&token);
    }
    return all;
}

std::string nicknameOf(std::int64_t roleId) {
    const std::optional<PlayerData> who = anyoneById(roleId);
    return who ? *who->nickname : std::string();
}

GuildTokenAlliance& allianceOf(std::int64_t guildId) {
    GuildTokenAlliance& alliance = tokens().alliances[guildId];
    if (alliance.slots.empty()) {
        for (size_t hall = 0; hall < kSlotsOfHall.size(); ++hall) {
            for (int idx = 1; idx <= kSlotsOfHall[hall]; ++idx) {
                alliance.slots.push_back({.branch = static_cast<int>(hall) + 1, .idx = idx});
            }
        }
    }
    return alliance;
}

GuildTokenSlot* slotOfGuildToken(std::int64_t guildId, int branch, int idx) {
    for (GuildTokenSlot& slot : allianceOf(guildId).slots) {
        if (slot.branch == branch && slot.idx == idx) return &slot;
    }
    return nullptr;
}

GuildTokenSlot* slotHolding(std::int64_t guildId, int lingfuId) {
    for (GuildTokenSlot& slot : allianceOf(guildId).slots) {
        if (slot.lingfuId == lingfuId) return &slot;
    }
    return nullptr;
}

std::vector<std::int64_t> madeUpMembersGuildToken(std::int64_t guildId) {
    std::vector<std::int64_t> members;
    for (const AllianceSeat& seat : seatsOf(guildId)) {
        if (!findPlayer(seat.roleId)) members.push_back(seat.roleId);
    }
    return members;
}

bool isHeld(const Token& token, std::int64_t guildId) {
    return token.holder == guildId && (token.expireTime == 0 || token.expireTime > now());
}

// Read without dealing the tokens out, which the first role that asks for them does.
AttrSums tokenGains(Player& player) {
    AttrSums gains;
    const std::int64_t guildId = allianceOfRole(player.roleId());
    const auto alliance = tokens().alliances.find(guildId);
    if (guildId == 0 || alliance == tokens().alliances.end()) return gains;
    for (const GuildTokenSlot& slot : alliance->second.slots) {
        const std::map<int, Token>& held = tokensOn(player.serverId());
        const auto token = held.find(slot.lingfuId);
        if (token == held.end() || !isHeld(token->second, guildId)) continue;
        const LingfuRow& row = config<LingfuRow>().at(slot.lingfuId);
        gains[row.attrID] += row.attrValue;
    }
    return gains;
}

void expire();

// The moment at which a member's lineup is next summed anew for a token that runs out, so that it is planned once.
struct PlannedExpiry {
    std::int64_t at = 0;
};

// The members' lineups are summed anew, and again once a token they hold runs out.
void refreshMembers(std::int64_t guildId) {
    if (guildId == 0) return;
    std::int64_t nextEnd = 0;
    for (const Token* token : everyToken()) {
        if (isHeld(*token, guildId) && token->expireTime != 0 && (nextEnd == 0 || token->expireTime < nextEnd))
            nextEnd = token->expireTime;
    }
    for (Player* member : players()) {
        if (allianceOfRole(member->roleId()) != guildId) continue;
        refreshLineupOwed(*member);
        if (nextEnd != 0 && std::exchange(member->state<PlannedExpiry>().at, nextEnd) != nextEnd) {
            member->after(static_cast<double>(nextEnd - now() + 1), [](Player&) { expire(); });
        }
    }
}

void hold(std::int64_t serverId, int id, std::int64_t guildId, std::int64_t protectTime = 0,
          std::int64_t expireTime = 0) {
    Token& token = tokensOn(serverId)[id];
    token = {.id = id, .holder = guildId, .first = guildId, .protectTime = protectTime, .expireTime = expireTime};
}

void placeGuildToken(std::int64_t guildId, int id, int branch, int idx, std::int64_t defender) {
    if (GuildTokenSlot* slot = slotOfGuildToken(guildId, branch, idx))
        *slot = {.branch = branch, .idx = idx, .lingfuId = id, .defender = defender};
}

void record(std::int64_t guildId, M_Lingfu::Record entry) {
    std::vector<M_Lingfu::Record>& records = allianceOf(guildId).records;
    records.insert(records.begin(), std::move(entry));
}

// Dealt relative to the first role that asks: its alliance and the others of its server in the order they were founded.
void deal(std::int64_t own, std::int64_t serverId);

void seedGuildToken(std::int64_t own, std::int64_t serverId) {
    if (std::exchange(tokens().servers[serverId].seeded, true)) return;
    deal(own, serverId);
    std::set<std::int64_t> holders;
    for (const Token& token : tokensOn(serverId) | std::views::values) holders.insert(token.holder);
    for (const std::int64_t holder : holders) refreshMembers(holder);
}

void deal(std::int64_t own, std::int64_t serverId) {
    std::map<int, Token>& byId = tokensOn(serverId);
    std::vector<std::int64_t> others;
    for (const AllianceStanding& standing : allianceStandings(serverId)) {
        if (standing.guildId != own && !madeUpMembersGuildToken(standing.guildId).empty())
            others.push_back(standing.guildId);
    }
    std::ranges::sort(others);
    for (const LingfuRow& row : config<LingfuRow>()) byId[row.id] = {.id = row.id};
    if (others.size() < 2) return;
    const std::int64_t t = now();
    const std::vector<std::int64_t> first = madeUpMembersGuildToken(others[0]);
    const std::vector<std::int64_t> second = madeUpMembersGuildToken(others[1]);
    hold(serverId, 1, others[0], t + 65 * 60);
    placeGuildToken(others[0], 1, 1, 1, first[0]);
    hold(serverId, 2, others[0], 0, t + 26 * 3600 + 5 * 60);
    placeGuildToken(others[0], 2, 1, 2, first[first.size() > 1 ? 1 : 0]);
    hold(serverId, 3, others[1]);
    placeGuildToken(others[1], 3, 2, 1, second[0]);
    hold(serverId, 4, others[1]);
    hold(serverId, 7, others[1]);
    byId[7].holder = 0;
    if (own == 0) return;
    hold(serverId, 5, own);
    hold(serverId, 6, own, 0, t + 50 * 3600);
    const std::vector<std::int64_t> mates = madeUpMembersGuildToken(own);
    std::int64_t guard = mates.empty() ? 0 : mates[0];
    for (const AllianceSeat& seat : seatsOf(own)) {
        if (seat.branch == 2 && findPlayer(seat.roleId)) guard = seat.roleId;
    }
    placeGuildToken(own, 5, 2, 1, guard);
    if (GuildTokenSlot* slot = slotOfGuildToken(own, 1, 1)) slot->defender = mates.empty() ? 0 : mates[0];
    record(own, {.recordType = 2,
                 .roleName = nicknameOf(second[0]),
                 .guildName = allianceNameOf(others[1]),
                 .lingfuId = 3,
                 .time = t - 2 * kSecondsPerDay});
    if (!mates.empty()) {
        record(own, {.recordType = 1,
                     .roleName = nicknameOf(mates[0]),
                     .guildName = allianceNameOf(others[0]),
                     .lingfuId = 6,
                     .time = t - 3 * 3600 - 600});
    }
}

// A token whose time has run out leaves its holder and its hall.
void expire() {
    std::set<std::int64_t> losers;
    for (Token* token : everyToken()) {
        if (token->holder == 0 || token->expireTime == 0 || token->expireTime > now()) continue;
        if (GuildTokenSlot* slot = slotHolding(token->holder, token->id)) slot->lingfuId = 0;
        losers.insert(token->holder);
        token->holder = 0;
        token->expireTime = 0;
    }
    for (const std::int64_t loser : losers) refreshMembers(loser);
}

std::int64_t ownAllianceGuildToken(Player& player) {
    const std::int64_t guildId = allianceIdOf(player);
    seedGuildToken(guildId, player.serverId());
    expire();
    return guildId;
}

Loots& lootsOf(Player& player) {
    Loots& loots = player.state<Loots>();
    if (loots.day != today()) loots = {.day = today(), .looks = loots.looks};
    return loots;
}

std::int64_t allowance(const AllianceSeat& seat) {
    const int row = seat.leader      ? GuildConst::LEADER
                    : seat.chief     ? GuildConst::CHIEF
                    : seat.viceChief ? GuildConst::VICE_CHIEF
                    : seat.captain   ? GuildConst::CAPTION
                                     : GuildConst::MEMBER;
    const GuildAuthRow* auth = config<GuildAuthRow>().find(row);
    return auth ? auth->LingfuSnatch : 0;
}

void requireArranges(Player& player, int branch) {
    const AllianceSeat seat = seatIn(player);
    require(seat.chief || seat.viceChief || (seat.captain && seat.branch == branch), LingfuError::noSetAuth);
}

std::int64_t guardPower(const Token& token) {
    if (token.holder == 0) return 0;
    const GuildTokenSlot* slot = slotHolding(token.holder, token.id);
    if (!slot || slot->defender == 0) return 0;
    const std::optional<PlayerData> who = anyoneById(slot->defender);
    return who ? *who->fightPoint : 0;
}

M_Lingfu::Token entryOfGuildToken(const Token& token) {
    M_Lingfu::Token entry{.lingfuId = token.id, .protectTime = token.protectTime, .fightPoint = guardPower(token)};
    if (token.first != 0) entry.firstGuildName = allianceNameOf(token.first);
    if (token.holder == 0) return entry;
    entry.guildName = allianceNameOf(token.holder);
    const GuildTokenSlot* slot = slotHolding(token.holder, token.id);
    entry.branch = slot ? slot->branch : 0;
    if (token.expireTime != 0) entry.expireTime = token.expireTime;
    return entry;
}

M_Lingfu::Info infoOfGuildToken(std::int64_t guildId) {
    M_Lingfu::Info info;
    info.lingfuList.edit();
    info.loadList.edit();
    info.roleInfo.edit();
    for (const Token* token : everyToken()) {
        if (token->holder == guildId) info.lingfuList.push_back(token->id);
    }
    for (const GuildTokenSlot& slot : allianceOf(guildId).slots) {
        M_Lingfu::Slot entry{.branch = slot.branch, .idx = slot.idx};
        if (slot.lingfuId != 0) entry.lingfuId = slot.lingfuId;
        if (slot.defender != 0) {
            entry.defender = slot.defender;
            if (const std::optional<PlayerData> who = anyoneById(slot.defender)) {
                info.roleInfo.edit()[slot.defender] = {
                    .roleId = slot.defender, .nickname = *who->nickname, .quality = who->quality.orElse(1)};
            }
        }
        info.loadList.push_back(entry);
    }
    return info;
}

// One of the role's server: those of another are none of its alliance's concern.
Token& tokenInPlay(Player& player, std::int64_t id) {
    std::map<int, Token>& byId = tokensOn(player.serverId());
    const auto found = byId.find(static_cast<int>(id));
    require(found != byId.end() && found->second.first != 0, LingfuError::notHasLingfu);
    return found->second;
}

std::int64_t defenderOf(const Token& token) {
    const GuildTokenSlot* slot = token.holder ? slotHolding(token.holder, token.id) : nullptr;
    return slot ? slot->defender : 0;
}

M_Lingfu::Guards guardsOf(const Token& token) {
    M_Lingfu::Guards guards;
    guards.list.edit();
    if (const std::int64_t defender = defenderOf(token)) {
        guards.isMonster = false;
        for (const auto& [position, grid] : lineupSeatsOf(defender)) {
            guards.list.push_back({.index = position.value(),
                                   .confId = grid.discConfId->value(),
                                   .quality = grid.quality,
                                   .fightPoint = grid.fightPoint});
        }
        return guards;
    }
    guards.isMonster = true;
    for (size_t at = 0; at < kGuardMonsters.size(); ++at) {
        guards.list.push_back(
            {.index = static_cast<std::int64_t>(at) + 1, .confId = kGuardMonsters[at], .monsterLv = 40});
    }
    return guards;
}

// The token passes to the looter's alliance, out of any hall, and both alliances keep the record.
void takeToken(Token& token, std::int64_t taker, const std::string& takerName) {
    const std::int64_t loser = token.holder;
    if (loser != 0) {
        if (GuildTokenSlot* slot = slotHolding(loser, token.id)) slot->lingfuId = 0;
        record(loser, {.recordType = 2,
                       .roleName = takerName,
                       .guildName = allianceNameOf(taker),
                       .lingfuId = token.id,
                       .time = now()});
    }
    record(taker, {.recordType = 1,
                   .roleName = takerName,
                   .guildName = allianceNameOf(loser),
                   .lingfuId = token.id,
                   .time = now()});
    token.holder = taker;
    token.protectTime = now() + kProtected;
    token.expireTime = now() + kHeldFor;
    refreshMembers(loser);
}

void tellAlliance(std::int64_t guildId, int lingfuId, std::int64_t except) {
    for (Player* member : players()) {
        if (member->roleId() != except && allianceOfRole(member->roleId()) == guildId) {
            member->pushLine(M_Lingfu::synLingFuBubble, lingfuId);
        }
    }
}

M_Lingfu::Loot loot(Player& player, std::int64_t id) {
    const std::int64_t own = ownAllianceGuildToken(player);
    Token& token = tokenInPlay(player, id);
    require(token.holder != own, LingfuError::canLootSameGuild);
    require(token.protectTime <= now(), LingfuError::inProtectTime);
    Loots& loots = lootsOf(player);
    require(loots.spent < allowance(seatIn(player)), LingfuError::noLootTimes);
    ++loots.spent;
    player.push(M_Guild::onSynGuildData, M_Guild::GuildDetails{.lootTimes = loots.spent});
    const std::int64_t defender = defenderOf(token);
    reportmaker::Outcome outcome;
    if (defender != 0) {
        outcome = reportmaker::fight(
            {.attacker = teamOf(player), .waves = {teamOfAnyone(defender)}, .battleType = BATTLE_TYPE::RELATION});
    } else {
        std::vector<reportmaker::Fighter> guards;
        for (const int monster : kGuardMonsters) guards.push_back(reportmaker::monster(monster, 40));
        outcome = fightMonsters(player, guards);
    }
    M_Lingfu::Loot reply{.ret = retOf(outcome), .report = recordOf(outcome)};
    reply.rewards = grant(player, {{ResType::GONGXIAN, outcome.won ? 200 : 50}});
    if (outcome.won) {
        takeToken(token, own, shownNameOf(player));
        tellAlliance(own, token.id, player.roleId());
    }
    return reply;
}

}  // namespace

void memberLoots(std::int64_t serverId, std::int64_t guildId) {
    const std::vector<std::int64_t> mates = madeUpMembersGuildToken(guildId);
    if (mates.empty()) return;
    for (Token& token : tokensOn(serverId) | std::views::values) {
        if (token.holder == 0 || token.holder == guildId || defenderOf(token) != 0 || token.protectTime > now())
            continue;
        takeToken(token, guildId, nicknameOf(mates.back()));
        tellAlliance(guildId, token.id, 0);
        return;
    }
}

STANDIN_FEATURE(guild_token) {
    onLineupGains(tokenGains);
    addAllianceDetails(
        [](Player& viewer, M_Guild::GuildDetails& details) { details.lootTimes = lootsOf(viewer).spent; });
    readsOthersLines(M_Lingfu::reqGuildLingfuInfo);
    on(M_Lingfu::reqGuildLingfuInfo, [](Player& player) {
        const std::int64_t guildId = ownAllianceGuildToken(player);
        Loots& loots = lootsOf(player);
        // A member loots a while after the player first opens the hall, not after the load that every game makes.
        if (++loots.looks == 2) {
            player.after(kMemberLootsAfter, [guildId](Player& later) {
                if (allianceOfRole(later.roleId()) == guildId) memberLoots(later.serverId(), guildId);
            });
        }
        return infoOfGuildToken(guildId);
    });
    on(M_Lingfu::reqAllLingfu, [](Player& player) {
        ownAllianceGuildToken(player);
        M_Lingfu::TokenList reply;
        reply.list.edit();
        for (const Token& token : tokensOn(player.serverId()) | std::views::values) {
            if (token.first != 0) reply.list.push_back(entryOfGuildToken(token));
        }
        return reply;
    });
    on(M_Lingfu::reqLingfuRecords, [](Player& player) {
        M_Lingfu::RecordList reply;
        reply.list = allianceOf(ownAllianceGuildToken(player)).records;
        return reply;
    });
    on(M_Lingfu::setLingfu, [](Player& player, const M_Lingfu::Placing& placing) {
        const std::int64_t own = ownAllianceGuildToken(player);
        requireArranges(player, static_cast<int>(placing.branch));
        GuildTokenSlot* slot = slotOfGuildToken(own, static_cast<int>(placing.branch), static_cast<int>(placing.idx));
        require(slot != nullptr, SystemError::argument);
        const Token& token = tokenInPlay(player, placing.lingfuId);
        require(token.holder == own, LingfuError::notHasLingfu);
        if (GuildTokenSlot* old = slotHolding(own, token.id)) old->lingfuId = 0;
        slot->lingfuId = token.id;
        refreshMembers(own);
    });
    on(M_Lingfu::setLingfuDefender, [](Player& player, const M_Lingfu::Defender& defender) {
        const std::int64_t own = ownAllianceGuildToken(player);
        const int branch = static_cast<int>(defender.branch);
        requireArranges(player, branch);
        GuildTokenSlot* slot = slotOfGuildToken(own, branch, static_cast<int>(defender.idx));
        require(slot != nullptr, SystemError::argument);
        const std::vector<AllianceSeat> seats = seatsOf(own);
        const auto seat = std::ranges::find(seats, *defender.memberId, &AllianceSeat::roleId);
        require(seat != seats.end(), GuildError::memberNotExists);
        require(seat->branch == branch, LingfuError::mustSameBranch);
        for (const GuildTokenSlot& other : allianceOf(own).slots) {
            require(&other == slot || other.defender != *defender.memberId, LingfuError::defenderOtherLingfu);
        }
        slot->defender = defender.memberId;
    });
    on(M_Lingfu::reqLootEmBattle, [](Player& player, std::int64_t id) {
        ownAllianceGuildToken(player);
        return guardsOf(tokenInPlay(player, id));
    });
    on(M_Lingfu::lootLingFu, loot);
}

}  // namespace cloudstep::standin
