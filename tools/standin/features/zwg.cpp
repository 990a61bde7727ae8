// The Ziwei palace: each role's three monster slots with their refresh clock, the token board, searches and one-key
// challenges, and the hunting teams that all roles share, with their room codes, joins, kicks and invitations.
#include "standin/features/zwg.h"

#include <algorithm>
#include <map>

#include "game/base/res_type.h"
#include "game/base/unit_config.h"
#include "game/challenges/ziwei/ziwei_model.h"
#include "pb/errors/number.h"
#include "pb/errors/relation.h"
#include "pb/errors/zwg.h"
#include "pb/zwg.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/features/relation.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

// Keeps a role's slots, token board and search count in its player state, and the teams with their
// id counters in one service shared by the roles. A role and its team are tied from both sides, by
// teamUid in the role's state and by the role's id in the team's members, and palaceTeamOf goes
// from the first to the second. A role creates or joins a team, then fights the monster that was
// copied into it; a win marks the role finished and frees it for another team. Handlers run their
// require checks before they spend or pay. The functions after the unnamed namespace set up or
// read the same state.
constexpr int kZwgSlots = 3;
constexpr int kPlaces = TokenBoard::kPlaces;
constexpr std::size_t kMostMembers = 3;
constexpr std::int64_t kZwgWon = 2;
constexpr std::int64_t kZwgLost = 1;
constexpr int kMonsterLevel = 30;
// The groups of each branch, plain then orange.
constexpr int kPlain[] = {3501, 3502, 3503};
constexpr int kZwgOrange[] = {3504, 3505, 3506};

struct ZwgSlot {
    std::int64_t monsterId = 0;
    std::int64_t refreshId = 0;
};

struct ZwgState {
    // Empty until seedZwg has run, which is how it tells a new role. Positions count from 0 here,
    // but from 1 in requests and in ZwgTeam::slot.
    std::vector<ZwgSlot> slots;
    std::vector<M_ZWG::Xinwu> board;
    std::int64_t lastRefTime = 0;
    std::int64_t searchCount = 0;
    // Empty when the role is in no team. It must change along with the team's members, or
    // palaceTeamOf finds a team that doesn't list the role.
    std::string teamUid;
    // Counts the monsters picked without a branch, so that the three kinds come round in turn.
    int turn = 0;
    // When the role last invited each player: the client locks an invitation to the same player for a while.
    std::map<std::int64_t, std::int64_t> invitedAt;
};

// A team is of one server: only its roles see it, join it and are invited into it.
struct ZwgTeam {
    std::string uid;
    std::int64_t serverId = 0;
    std::int64_t monsterId = 0;
    std::int64_t refreshId = 0;
    // The leader's slot that the monster came from, counted from 1. It stays 0 in teams made by
    // zwgOpenTeams, which come from no slot.
    int slot = 0;
    std::int64_t leader = 0;
    std::vector<std::int64_t> members;
    // Those who have beaten the monster. They stay in members and still take up a place, though
    // their own teamUid is already cleared.
    std::vector<std::int64_t> finished;
    std::string pwd;
};

struct Teams {
    // Pointers and references to a team stay valid while others are added or erased, as std::map
    // guarantees; leaveZwg and joinZwg rely on that.
    std::map<std::string, ZwgTeam> byUid;
    int next = 0;
    // One counter for the monsters of every role, so no two refresh ids made by newMonster are
    // alike.
    std::int64_t refreshIds = 0;
};

Teams& teams() {
    return service<Teams>();
}

ZwgState& stateOfZwg(Player& player) {
    return player.state<ZwgState>();
}

const ZwgBaseRow& base() {
    return ZiweiModel::getZwgBaseConfig();
}

ZwgSlot newMonster(Player& player, bool orange, int branch = 0) {
    ZwgState& state = stateOfZwg(player);
    // A branch from 1 to 3 fixes the kind and leaves the turn alone; any other value takes the
    // next kind in turn. A new role gets 3501, 3502 and 3503, and its turn then stands at 3, which
    // starts again at the first kind.
    const int kind = branch >= 1 && branch <= 3 ? branch - 1 : (state.turn++) % 3;
    return {.monsterId = orange ? kZwgOrange[kind] : kPlain[kind], .refreshId = ++teams().refreshIds};
}

void seedZwg(Player& player) {
    ZwgState& state = stateOfZwg(player);
    // Further calls do nothing, so handlers that need the slots can call this first without losing
    // monsters.
    if (!state.slots.empty()) return;
    for (int slot = 0; slot < kZwgSlots; ++slot) state.slots.push_back(newMonster(player, false));
    state.lastRefTime = now();
}

std::vector<M_ZWG::Monster> monstersOf(const ZwgState& state) {
    std::vector<M_ZWG::Monster> list;
    for (const ZwgSlot& slot : state.slots) list.push_back({.monsterId = slot.monsterId, .refreshId = slot.refreshId});
    return list;
}

// The pointer leads into the shared map and is dead once endIfOver erases the team. Null means no
// team, either because teamUid is empty or because its team is gone.
ZwgTeam* palaceTeamOf(Player& player) {
    const auto found = teams().byUid.find(stateOfZwg(player).teamUid);
    return found == teams().byUid.end() ? nullptr : &found->second;
}

M_ZWG::Team teamRecord(const ZwgTeam& team) {
    M_ZWG::Team record{.teamUid = team.uid,
                       .monsterId = team.monsterId,
                       .level = kMonsterLevel,
                       .teamLeader = team.leader,
                       .refreshId = team.refreshId};
    for (const std::int64_t roleId : team.members) {
        const std::optional<PlayerData> data = anyoneById(roleId);
        // A member whom anyoneById can't find is left out of the record, though it still counts in
        // team.members.
        if (!data) continue;
        M_ZWG::Member member{.roleId = roleId,
                             .nickname = *data->nickname,
                             .quality = *data->quality,
                             .level = *data->level,
                             .fightPoint = *data->fightPoint,
                             .finish = std::ranges::find(team.finished, roleId) != team.finished.end(),
                             .discipleId = GoodsId(321001)};
        // The cast's players have taken up a unique skill of their own; a client's player shows its disciple.
        const bool client =
            std::ranges::any_of(players(), [roleId](Player* other) { return other->roleId() == roleId; });
        // The id follows from the role id, so it is the same in each record: role 7 gives 101 + 7
        // % 3 = 102.
        if (!client) member.xianFaId = 101 + roleId % 3;
        record.members.edit().push_back(member);
    }
    // The code goes out to whoever gets this record, so a handler that answers someone outside the
    // team has to unset it.
    if (!team.pwd.empty()) record.pwd = team.pwd;
    return record;
}

M_ZWG::Palace palaceOfZwg(Player& player) {
    seedZwg(player);
    ZwgState& state = stateOfZwg(player);
    M_ZWG::Palace palace{.monsterList = monstersOf(state),
                         .xinwuList = state.board,
                         .lastRefTime = state.lastRefTime,
                         .searchCount = state.searchCount};
    if (ZwgTeam* team = palaceTeamOf(player)) palace.teamData = teamRecord(*team);
    return palace;
}

// A join tells the members the whole team, which the changes that a leave or a finish tell, still waiting, are a part
// of: a member away is left the newest team and the changes since, however often others come and go.
std::string aboutTeam(const ZwgTeam& team) {
    return "palace team " + team.uid;
}

void toOthers(const ZwgTeam& team, std::int64_t except, const std::function<void(Player&)>& send) {
    for (const std::int64_t roleId : team.members) {
        if (roleId == except) continue;
        // Members who aren't found as players, such as the cast's, are passed over.
        if (Player* other = findPlayer(roleId)) send(*other);
    }
}

// A team whose members have all fought its monster, or left, is over: no one sees it any more.
bool endIfOver(const ZwgTeam& team) {
    // A team without members counts as over too, since all_of is true for an empty range. After a
    // true result the caller must not touch the team again, because the reference points to an
    // erased entry.
    const bool over = std::ranges::all_of(
        team.members, [&](std::int64_t member) { return std::ranges::count(team.finished, member) > 0; });
    if (over) teams().byUid.erase(team.uid);
    return over;
}

// The role leaves its team: the others hear of it; the last one out ends the team.
void leaveZwg(Player& player) {
    ZwgTeam* team = palaceTeamOf(player);
    // The team is looked up first, because clearing teamUid cuts the way to it. Clearing it even
    // when no team was found removes a stale id.
    stateOfZwg(player).teamUid.clear();
    if (!team) return;
    std::erase(team->members, player.roleId());
    if (endIfOver(*team)) return;
    // A member is sure to be left here: an empty team was already ended by endIfOver. The one who
    // joined earliest takes over.
    if (team->leader == player.roleId()) team->leader = team->members.front();
    toOthers(*team, player.roleId(),
             [&](Player& other) { other.pushChange(M_ZWG::onMemberLeave, aboutTeam(*team), player.roleId()); });
}

int tokensOf(const std::vector<M_ZWG::Xinwu>& board) {
    return TokenBoard(board).tokens();
}

// Plain groups give tokens 125001 to 125003 and orange ones 125004 to 125006, in the same order of
// kinds: 3505 gives 125005. An unknown group gives the first plain token.
GoodsId tokenOf(std::int64_t monsterId) {
    for (int kind = 0; kind < 3; ++kind) {
        if (monsterId == kPlain[kind]) return GoodsId(125001 + kind);
        if (monsterId == kZwgOrange[kind]) return GoodsId(125004 + kind);
    }
    return GoodsId(125001);
}

void placeOn(ZwgState& state, GoodsId token) {
    TokenBoard::placeToken(state.board, token);
    // The flag is set again on the whole board after each placing, so that removeToken accepts
    // whatever token stands there.
    for (M_ZWG::Xinwu& entry : state.board) {
        if (entry.goodsId.has()) entry.canDel = true;
    }
}

M_ZWG::ChallengeReply challengeZwg(Player& player) {
    ZwgTeam* team = palaceTeamOf(player);
    require(team != nullptr, ZWGError::notInTeam);
    require(std::ranges::find(team->finished, player.roleId()) == team->finished.end(), ZWGError::hadFinish);
    ZwgState& state = stateOfZwg(player);
    // Checked before the fight, because a rewarded win places a token and needs room for it.
    require(tokensOf(state.board) < kPlaces, ZWGError::xinwuOverload);
    const bool alone = team->members.size() == 1;
    const bool personal = triesLeft(player, base().timesID) > 0;
    // A role without tries of its own may still fight if the team has another member. It then uses
    // a team try if it has one; with neither, it can win and finish but gets no reward.
    require(personal || !alone, NumberError::noFreeNumber);
    const bool teamReward = !personal && triesLeft(player, base().teamTimesID) > 0;
    const MonsterGroupRow& group = config<MonsterGroupRow>().at(static_cast<int>(team->monsterId));
    std::vector<reportmaker::Fighter> fighters;
    for (const int seat : group.seats) {
        if (seat != 0) fighters.push_back(monster(seat, kMonsterLevel, 0.4));
    }
    const auto outcome = fightMonsters(player, fighters);
    M_ZWG::ChallengeReply reply{.ret = outcome.won ? kZwgWon : kZwgLost, .report = recordOf(outcome)};
    // A defeat ends here: no try is used, and the role stays in the team unfinished, so it can
    // fight again.
    if (!outcome.won) return reply;
    if (personal) {
        useTries(player, base().timesID);
    } else if (teamReward) {
        useTries(player, base().teamTimesID);
    }
    if (personal || teamReward) {
        reply.rewards = grant(player, {{ResType::SILBER, 20000}, {ResType::XINGHE_ZISHA, 30}});
        const GoodsId token = tokenOf(team->monsterId);
        placeOn(state, token);
        reply.xinwu = token;
    }
    // The leader's slot gets a new monster once its monster is beaten.
    if (team->leader == player.roleId() && team->slot >= 1 && team->slot <= std::ssize(state.slots)) {
        const ZwgSlot next = newMonster(player, false);
        state.slots[static_cast<std::size_t>(team->slot - 1)] = next;
        reply.refData =
            M_ZWG::Replacement{.index = team->slot, .monsterId = next.monsterId, .refreshId = next.refreshId};
    }
    countTask(player, "zwgHunt");
    team->finished.push_back(player.roleId());
    // The order counts from here on: the others are told while the team still exists, and
    // endIfOver comes last because it may erase the team that the pointer leads to.
    toOthers(*team, player.roleId(),
             [&](Player& other) { other.pushChange(M_ZWG::onMemberFinish, aboutTeam(*team), player.roleId()); });
    stateOfZwg(player).teamUid.clear();
    endIfOver(*team);
    return reply;
}

M_ZWG::Team createTeam(Player& player, std::int64_t slot) {
    seedZwg(player);
    ZwgState& state = stateOfZwg(player);
    require(slot >= 1 && slot <= std::ssize(state.slots), SystemError::argument);
    // A role is in one team at a time, so the old one is left before teamUid is overwritten. A
    // slot out of range is refused before that, and then the old team is kept.
    leaveZwg(player);
    // The monster is copied into the team, so a later refresh of the slots doesn't change what the
    // team fights.
    const ZwgSlot& monster = state.slots[static_cast<std::size_t>(slot - 1)];
    ZwgTeam team{.uid = fmt::format("zwg{}", ++teams().next),
                 .serverId = player.serverId(),
                 .monsterId = monster.monsterId,
                 .refreshId = monster.refreshId,
                 .slot = static_cast<int>(slot),
                 .leader = player.roleId(),
                 .members = {player.roleId()}};
    state.teamUid = team.uid;
    return teamRecord(teams().byUid[team.uid] = team);
}

M_ZWG::Team joinZwg(Player& player, const M_ZWG::JoinRequest& request) {
    const auto found = teams().byUid.find(*request.teamUid);
    require(found != teams().byUid.end() && found->second.serverId == player.serverId(), ZWGError::teamNotExist);
    ZwgTeam& team = found->second;
    require(std::ranges::find(team.members, player.roleId()) == team.members.end(), ZWGError::hasInTeam);
    require(team.members.size() < kMostMembers, ZWGError::taemOverload);
    // Once one member has won, nobody can join any more, even if there is a free place.
    require(team.finished.empty(), ZWGError::cantJoin);
    require(team.pwd.empty() || *request.pwd == team.pwd, ZWGError::pwdError);
    // Comes after all the checks, so a refused join keeps the old team. This may erase that old
    // team from the map, but the one being joined is a different entry, so the reference to it
    // holds.
    leaveZwg(player);
    team.members.push_back(player.roleId());
    stateOfZwg(player).teamUid = team.uid;
    const M_ZWG::Team record = teamRecord(team);
    toOthers(team, player.roleId(),
             [&](Player& other) { other.pushLatest(M_ZWG::onOtherJoinTeam, aboutTeam(team), record); });
    return record;
}

void kick(Player& player, std::int64_t roleId) {
    ZwgTeam* team = palaceTeamOf(player);
    require(team != nullptr, ZWGError::notInTeam);
    require(team->leader == player.roleId() && roleId != player.roleId(), ZWGError::permissionDenied);
    require(std::ranges::find(team->members, roleId) != team->members.end(), ZWGError::notInTeam);
    // A finisher can't be removed, which keeps each id in finished among the members.
    require(std::ranges::find(team->finished, roleId) == team->finished.end(), ZWGError::hadFinishCantKick);
    std::erase(team->members, roleId);
    // If the kicked role is found as a player, its own side of the tie is cleared as well;
    // otherwise it would still be led to this team.
    if (Player* kicked = findPlayer(roleId)) {
        stateOfZwg(*kicked).teamUid.clear();
        kicked->push(M_ZWG::onKickedTeam);
    }
    // The leader is told as well: an exception of 0 leaves out no member whose id isn't 0.
    toOthers(*team, 0, [&](Player& other) { other.pushChange(M_ZWG::onMemberLeave, aboutTeam(*team), roleId); });
}

M_ZWG::Palace refreshZwg(Player& player, const M_ZWG::RefreshRequest& request) {
    seedZwg(player);
    const std::int64_t type = request.refType.orElse(1);
    require(type >= 1 && type <= 3, SystemError::argument);
    // Type 1 is the plain refresh, 2 makes the first slot orange with its kind in turn, and 3
    // makes it orange with the branch asked for. For a new role, type 3 with branch 2 gives 3505,
    // then 3501 and 3502.
    const std::int64_t price = type == 3   ? base().assignOrangeCost.second
                               : type == 2 ? base().orangeCost.second
                                           : base().refreshCost.second;
    spend(player, {{ResType::YUANBAO, price}});
    ZwgState& state = stateOfZwg(player);
    for (std::size_t slot = 0; slot < state.slots.size(); ++slot) {
        // A better refresh makes one slot orange; the others stay plain.
        const bool orange = type >= 2 && slot == 0;
        // The branch is read just for the orange slot of type 3, so the other types need not send
        // one.
        state.slots[slot] = newMonster(player, orange, orange && type == 3 ? static_cast<int>(*request.branch) : 0);
    }
    return {.monsterList = monstersOf(state)};
}

M_ZWG::Palace searchZwg(Player& player) {
    seedZwg(player);
    ZwgState& state = stateOfZwg(player);
    require(tokensOf(state.board) < kPlaces, ZWGError::xinwuOverload);
    const std::int64_t price = ZiweiModel::getZwgSearchCost(state.searchCount);
    if (price > 0) spend(player, {{ResType::YUANBAO, price}});
    // The count is used before it goes up, for the price and for the token alike: the fifth
    // search, with a count of 4, brings 125002.
    placeOn(state, GoodsId(125001 + static_cast<int>(state.searchCount % 3)));
    ++state.searchCount;
    return {.xinwuList = state.board};
}

M_ZWG::OneKeyReply oneKey(Player& player) {
    requireOpen(player, "btn_key", "sys_ziwei_main");
    seedZwg(player);
    ZwgState& state = stateOfZwg(player);
    const Amount tries = triesLeft(player, base().timesID);
    const int room = TokenBoard(state.board).room();
    // Limited by tries and by free places, whichever is smaller: 5 tries and room for 2 spend 2
    // tries, pay the orange price twice and place 125004 and 125005.
    const Amount spent = std::min<Amount>(tries, room);
    // Having no tries is reported ahead of a full board when both are true.
    require(spent > 0, tries == 0 ? ErrorCode(NumberError::noFreeNumber) : ErrorCode(ZWGError::xinwuOverload));
    const Amount price = spent * base().orangeCost.second;
    if (price > 0) spend(player, {{ResType::YUANBAO, price}});
    useTries(player, base().timesID, spent);
    for (Amount token = 0; token < spent; ++token) placeOn(state, GoodsId(125004 + static_cast<int>(token % 3)));
    M_ZWG::OneKeyReply reply{.xinwuList = state.board};
    reply.list = grant(player, {{ResType::SILBER, 20000 * spent}, {ResType::XINGHE_ZISHA, 30 * spent}});
    return reply;
}

M_ZWG::GoodsList combine(Player& player) {
    ZwgState& state = stateOfZwg(player);
    // Needs a full board, the very state in which searches and challenges are refused, so clearing
    // it opens them again.
    require(tokensOf(state.board) == kPlaces, ZWGError::xinwuNotEnough);
    state.board.clear();
    countTask(player, "zwgCombine");
    return {.list = grant(player, {{ResType::XINGHE_ZISHA, 500}, {ResType::YUANBAO, 100}})};
}

void removeToken(Player& player, std::int64_t place) {
    ZwgState& state = stateOfZwg(player);
    require(place >= 1 && place <= std::ssize(state.board), SystemError::argument);
    M_ZWG::Xinwu& entry = state.board[static_cast<std::size_t>(place - 1)];
    require(entry.goodsId.has() && entry.canDel.orElse(false), SystemError::illegalOperation);
    // The entry is blanked, not erased, so the tokens after it keep their places and the client's
    // numbering still fits.
    entry = M_ZWG::Xinwu{};
}

M_ZWG::TeamList listOfZwg(Player& player) {
    M_ZWG::TeamList reply;
    for (const auto& [uid, team] : teams().byUid) {
        if (team.serverId != player.serverId()) continue;
        reply.list.edit().push_back({.teamUid = uid,
                                     .confId = team.monsterId,
                                     .memberCount = std::ssize(team.members),
                                     .level = kMonsterLevel,
                                     .hasJoin = std::ranges::find(team.members, player.roleId()) != team.members.end(),
                                     .hasPwd = !team.pwd.empty(),
                                     .finish = team.members.size() >= kMostMembers && !team.finished.empty()});
    }
    return reply;
}

M_ZWG::Candidates candidatesOf(Player& player) {
    M_ZWG::Candidates reply;
    for (Player* other : playersOn(player.serverId())) {
        if (other->roleId() == player.roleId()) continue;
        const PlayerData data = playerDataOf(*other);
        M_ZWG::Candidate candidate{.roleId = other->roleId(),
                                   .nickname = *data.nickname,
                                   .quality = *data.quality,
                                   .level = *data.level,
                                   .fightPoint = *data.fightPoint,
                                   .godNameLv = *data.godNameLv,
                                   .icon = *data.icon,
                                   .border = *data.border};
        if (data.guildName.has()) candidate.guildname = *data.guildName;
        reply.list.edit().push_back(candidate);
    }
    // The cast's players follow the real ones. They are chosen by their online mark alone, with no
    // check of the server.
    for (const Stranger& stranger : strangers()) {
        if (!stranger.online) continue;
        const PlayerData& data = stranger.player;
        M_ZWG::Candidate candidate{.roleId = data.roleId->value(),
                                   .nickname = *data.nickname,
                                   .quality = *data.quality,
                                   .level = *data.level,
                                   .fightPoint = *data.fightPoint,
                                   .godNameLv = *data.godNameLv,
                                   .icon = *data.icon,
                                   .border = *data.border};
        if (data.guildName.has()) candidate.guildname = *data.guildName;
        reply.list.edit().push_back(candidate);
    }
    return reply;
}

void inviteZwg(Player& player, std::int64_t roleId) {
    ZwgTeam* team = palaceTeamOf(player);
    require(team != nullptr, ZWGError::notInTeam);
    require(team->finished.empty(), ZWGError::cantInvite);
    Player* friendOf = findPlayer(roleId);
    require(friendOf != nullptr && friendOf->serverId() == player.serverId(), RelationError::notFindRole);
    // One who is in a team can't be invited, but one who has beaten its monster can, since the win
    // has cleared teamUid.
    require(stateOfZwg(*friendOf).teamUid.empty(), ZWGError::isHaveTeam);
    // One who keeps the inviter on his blacklist hears of it nowhere, as of his lines.
    if (blacklists(*friendOf, player.roleId())) return;
    // The first invitation to a role creates its entry with 0. An invitation dropped because of
    // the blacklist returns before this point, so it starts no cooldown.
    std::int64_t& invitedAt = stateOfZwg(player).invitedAt[roleId];
    require(cooldownHasRun(invitedAt, ZiweiModel::kInviteLock), GameError::isInCoolDown);
    invitedAt = now();
    const PlayerData data = playerDataOf(player);
    friendOf->pushInvitation(M_ZWG::onFriendInvited,
                             {.teamUid = team->uid,
                              .confId = team->monsterId,
                              .level = kMonsterLevel,
                              .memberCount = std::ssize(team->members),
                              .members = {{.nickname = *data.nickname, .level = *data.level}}},
                             player.roleId());
}

void changePwd(Player& player, const M_ZWG::Password& pwd) {
    ZwgTeam* team = palaceTeamOf(player);
    require(team != nullptr, ZWGError::notInTeam);
    require(team->leader == player.roleId(), ZWGError::onlyLeaderChangePwd);
    const std::string code = pwd.value.has() ? *pwd.value : std::string();
    // An empty code, or none sent, opens the team to everyone on its server; otherwise it must be
    // exactly three digits.
    require(code.empty() || (code.size() == 3 && std::ranges::all_of(code, ::isdigit)), ZWGError::pwdLengthNotRight);
    team->pwd = code;
}

}  // namespace

void setZwgBoard(Player& player, const std::vector<GoodsId>& tokens) {
    ZwgState& state = stateOfZwg(player);
    state.board.clear();
    // Goes through placeOn, so these tokens follow the placing rules of play and can be removed
    // like others.
    for (const GoodsId token : tokens) placeOn(state, token);
}

void zwgRefreshDue(Player& player) {
    seedZwg(player);
    ZwgState& state = stateOfZwg(player);
    // Replaces orange monsters by plain ones too. Teams already made keep the monster they copied.
    for (ZwgSlot& slot : state.slots) slot = newMonster(player, false);
    state.lastRefTime = now();
    player.push(M_ZWG::onAutoRefresh, {.monsterList = monstersOf(state), .lastRefTime = state.lastRefTime});
}

void zwgAddMember(Player& leader, std::int64_t roleId) {
    ZwgTeam* team = palaceTeamOf(leader);
    // Does nothing without a team or when it is full. Only the team's side is changed: the added
    // role's own teamUid isn't set, and the code and finish checks of joinZwg don't apply.
    if (!team || team->members.size() >= kMostMembers) return;
    team->members.push_back(roleId);
    leader.pushLatest(M_ZWG::onOtherJoinTeam, aboutTeam(*team), teamRecord(*team));
}

void zwgOpenTeams(std::int64_t serverId, int count) {
    const std::vector<Stranger>& cast = strangers();
    for (int made = 0; made < count && !cast.empty(); ++made) {
        ZwgTeam team{.uid = fmt::format("zwg{}", ++teams().next),
                     .serverId = serverId,
                     .monsterId = made % 2 == 0 ? kPlain[made % 3] : kZwgOrange[made % 3],
                     .leader = cast[static_cast<std::size_t>(made) % cast.size()].player.roleId->value()};
        team.members.push_back(team.leader);
        if (made % 3 == 1)
            team.members.push_back(cast[static_cast<std::size_t>(made + 1) % cast.size()].player.roleId->value());
        // Every fourth team, beginning with the third, has a room code, so the list shows both
        // locked and open teams.
        if (made % 4 == 2) team.pwd = "123";
        teams().byUid[team.uid] = team;
    }
}

std::string zwgTeamOf(Player& player) {
    return stateOfZwg(player).teamUid;
}

bool zwgTeamExists(const std::string& uid) {
    return teams().byUid.contains(uid);
}

STANDIN_FEATURE(zwg) {
    on(M_ZWG::reqZwgData, [](Player& player) { return palaceOfZwg(player); });
    on(M_ZWG::refresh, refreshZwg);
    on(M_ZWG::search, searchZwg);
    on(M_ZWG::oneKeyChal, oneKey);
    on(M_ZWG::challenge, challengeZwg);
    on(M_ZWG::combineXinwu, combine);
    on(M_ZWG::removeXinwu, removeToken);
    on(M_ZWG::createTeam, createTeam);
    on(M_ZWG::leaveTeam, [](Player& player) {
        // Leaving without a team is an error for the client, whereas leaveZwg itself accepts it,
        // as createTeam and joinZwg need.
        require(palaceTeamOf(player) != nullptr, ZWGError::notInTeam);
        leaveZwg(player);
    });
    on(M_ZWG::reqTeamData, [](Player& player, const std::string& uid) {
        const auto found = teams().byUid.find(uid);
        // A team of another server is answered just like one that doesn't exist.
        require(found != teams().byUid.end() && found->second.serverId == player.serverId(), ZWGError::teamNotExist);
        // The room code is the members' own: one who is shown the team to join it types it.
        M_ZWG::Team record = teamRecord(found->second);
        if (std::ranges::find(found->second.members, player.roleId()) == found->second.members.end()) {
            record.pwd.unset();
        }
        return record;
    });
    on(M_ZWG::reqTeamList, [](Player& player, const M_ZWG::TeamListRequest&) { return listOfZwg(player); });
    on(M_ZWG::joinTeam, joinZwg);
    on(M_ZWG::kickTeamMember, kick);
    on(M_ZWG::reqInviteList, candidatesOf);
    on(M_ZWG::inviteFriend, inviteZwg);
    on(M_ZWG::changePwd, changePwd);
}

}  // namespace cloudstep::standin
