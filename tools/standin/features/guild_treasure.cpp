// The god treasures. A role that has looked at the alliance's treasures finds one on its next campaign win, which
// stands in the alliance's list for a day. An alliance starts with two that made-up members found, one with two holes
// held. A made-up member who is online takes the first free hole when invited; a role is told by a push. Once every
// hole is held, a holder with tries breaks the formation, and the made-up holders open their holes at once; opening
// one's own spends a try.
#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "game/base/number_const.h"
#include "game/base/res_type.h"
#include "game/social/guild_treasure/guild_treasure_config.h"
#include "game/social/guild_treasure/guild_treasure_model.h"
#include "pb/errors/godtreasure.h"
#include "pb/errors/guild.h"
#include "pb/errors/number.h"
#include "pb/god_treasure.h"
#include "pb/levelgame.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/guild.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/features/relation.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

constexpr std::int64_t kGuildTreasureLasts = kSecondsPerDay;
// Positions run from 1 to this number, and freeSlot uses 0 to say that none is left.
constexpr int kGuildTreasureSlots = 8;

// What one hole gave and to whom. A roleId of 0 means that the hole has not been opened yet, and
// breakTreasure relies on that to refuse a second opening.
struct Opened {
    std::int64_t roleId = 0;
    GoodsId goodsId;
    std::int64_t count = 0;
};

// The two vectors run side by side: index 0 is hole 1, and both get their length from the config
// row when the treasure is made. A holder of 0 is a free hole. Holes must all be held before a
// treasure is broken, and nothing empties a hole afterwards.
struct Treasure {
    std::int64_t id = 0;
    int tId = 1;
    std::int64_t guildId = 0;
    int pos = 1;
    std::int64_t finder = 0;
    std::vector<std::int64_t> holders;
    std::vector<Opened> opened;
    bool broken = false;
    std::int64_t expireTime = 0;
};

// Expired treasures stay in byId, so whoever walks the map has to test expireTime or go through
// live. The map also keeps references to its treasures valid while others are added, which
// seedGuildTreasure needs.
struct Treasures {
    std::map<std::int64_t, Treasure> byId;
    std::int64_t nextId = 5001;
    std::set<std::int64_t> seeded;
};

// When the role last invited each member of its alliance.
struct TreasureInvites {
    std::map<std::int64_t, std::int64_t> at;
};

// A winsSeen of -1 means that no count has been read yet, so the first count read is a starting
// point and not a win.
struct Finds {
    std::int64_t winsSeen = -1;
    bool looked = false;  // at the treasures, since the last find
    int found = 0;
};

Treasures& treasures() {
    return service<Treasures>();
}

// What hole n gives.
GoodsAmount prizeOf(int hole) {
    static const std::array<GoodsAmount, 5> prizes{{{ResType::YUANBAO, 60},
                                                    {ResType::SILBER, 50000},
                                                    {ResType::YUANBAO, 120},
                                                    {ResType::SILBER, 80000},
                                                    {ResType::YUANBAO, 88}}};
    // Holes count from 1 and the prizes repeat after the fifth: hole 6 gives index 5 % 5 = 0, the
    // 60 YUANBAO of hole 1 again.
    return prizes[static_cast<size_t>(hole - 1) % prizes.size()];
}

// Gives the lowest position that no unexpired treasure of the alliance stands on. With 1, 2 and 4
// taken it gives 3; with all of them taken it gives 0. An expired treasure gives its position back
// without being removed.
int freeSlot(std::int64_t guildId) {
    std::set<int> taken;
    for (const Treasure& t : treasures().byId | std::views::values) {
        if (t.guildId == guildId && t.expireTime > now()) taken.insert(t.pos);
    }
    for (int pos = 1; pos <= kGuildTreasureSlots; ++pos) {
        if (!taken.contains(pos)) return pos;
    }
    return 0;
}

// The position is worked out before the treasure enters the map, so it does not count itself. The
// position is 0 when none is free, which is why maybeFindGuildTreasure asks freeSlot first. The
// returned reference points into the map and outlives later additions.
Treasure& makeGuildTreasure(std::int64_t guildId, int tId, std::int64_t finder) {
    Treasures& all = treasures();
    Treasure treasure{.id = all.nextId++, .tId = tId, .guildId = guildId, .pos = freeSlot(guildId), .finder = finder};
    const int holes = config<GodTreasureRow>().at(tId).holeNum;
    treasure.holders.assign(static_cast<size_t>(holes), 0);
    treasure.opened.assign(static_cast<size_t>(holes), {});
    treasure.expireTime = now() + kGuildTreasureLasts;
    return all.byId[treasure.id] = std::move(treasure);
}

bool isMadeUp(std::int64_t roleId) {
    return findPlayer(roleId) == nullptr;
}

std::vector<std::int64_t> madeUpMembersGuildTreasure(std::int64_t guildId) {
    std::vector<std::int64_t> members;
    for (const AllianceSeat& seat : seatsOf(guildId)) {
        if (isMadeUp(seat.roleId)) members.push_back(seat.roleId);
    }
    return members;
}

// The members away hold holes already; those in the game are left free to be invited.
void seedGuildTreasure(std::int64_t guildId) {
    // The alliance is marked before its members are counted, so one with fewer than two made-up
    // members gets no starting treasures on a later call either.
    if (!treasures().seeded.insert(guildId).second) return;
    std::vector<std::int64_t> members = madeUpMembersGuildTreasure(guildId);
    if (members.size() < 2) return;
    // Members who are away come first, in seat order: with A online and B and C away, the order
    // becomes B, C, A, and B and C take the holes. If all are online, members[0] still holds the
    // first hole as the finder.
    std::ranges::stable_partition(members, [](std::int64_t roleId) { return !isOnline(roleId); });
    Treasure& four = makeGuildTreasure(guildId, 2, members[0]);
    four.holders[0] = members[0];
    if (!isOnline(members[1])) four.holders[1] = members[1];
    makeGuildTreasure(guildId, 1, members[1]);
}

// Ask only with a real role id: 0 would match any free hole.
bool holdsGuildTreasure(const Treasure& t, std::int64_t roleId) {
    return std::ranges::count(t.holders, roleId) > 0;
}

bool full(const Treasure& t) {
    return std::ranges::count(t.holders, 0) == 0;
}

bool picked(const Treasure& t, std::int64_t roleId) {
    return std::ranges::any_of(t.opened, [roleId](const Opened& o) { return o.roleId == roleId; });
}

// Either push has the client look at the treasure's holes anew, so the newest takes the place of any still waiting:
// however often one member goes in and out, another away is left one of them.
void tellHolders(const Treasure& t, std::int64_t except, bool entered) {
    const std::string about = fmt::format("treasure {} holes", t.id);
    for (Player* member : players()) {
        if (member->roleId() == except || allianceOfRole(member->roleId()) != t.guildId) continue;
        member->pushLatest(entered ? M_GodTreasure::onEnter : M_GodTreasure::onLeave, about, t.id);
    }
}

// A treasure is its alliance's: one who left the alliance, or was expelled, holds none of its holes that are still to
// be broken, so that its members may fill them.
void freeHolesOfThoseGone(Treasure& t) {
    // A broken treasure keeps its holders as they were, since breakTreasure and reqBreak go by
    // that list to tell who may open a hole and who is told.
    if (t.broken) return;
    const std::vector<AllianceSeat> seats = seatsOf(t.guildId);
    for (std::int64_t& holder : t.holders) {
        if (holder == 0 || std::ranges::any_of(seats, [&](const AllianceSeat& seat) { return seat.roleId == holder; }))
            continue;
        // The hole is emptied before the push, and the old id is kept only to leave that role out
        // of it.
        const std::int64_t gone = std::exchange(holder, 0);
        tellHolders(t, gone, false);
    }
}

// Looking a treasure up also tidies it: holes of those gone are freed before the caller sees it,
// so checks such as full work on current members. Gives null for an unknown id, another alliance's
// treasure or one whose time is up; expireTime equal to now already counts as up.
Treasure* live(std::int64_t id, std::int64_t guildId) {
    const auto found = treasures().byId.find(id);
    if (found == treasures().byId.end()) return nullptr;
    Treasure& t = found->second;
    if (t.guildId != guildId || t.expireTime <= now()) return nullptr;
    freeHolesOfThoseGone(t);
    return &t;
}

Treasure& treasureOfGuildTreasure(Player& player, std::int64_t id) {
    Treasure* t = live(id, allianceIdOf(player));
    require(t != nullptr, GodTreasureError::treasureNotExist);
    return *t;
}

// The unbroken treasure the role holds a hole in, other than `except`.
Treasure* heldElsewhere(std::int64_t guildId, std::int64_t roleId, std::int64_t except) {
    // Broken treasures are passed over, so a role may still hold a hole in one of those while it
    // takes a hole in a new one. An `except` of 0 leaves nothing out, as ids start at 5001.
    for (Treasure& t : treasures().byId | std::views::values) {
        if (t.id != except && t.guildId == guildId && !t.broken && t.expireTime > now() &&
            holdsGuildTreasure(t, roleId))
            return &t;
    }
    return nullptr;
}

void takeGuildTreasure(Treasure& t, std::int64_t roleId, int hole) {
    // The old hole is given up first, so a role holds at most one hole among the alliance's
    // unbroken treasures. The caller must already have checked that the new hole exists and is
    // free.
    if (Treasure* old = heldElsewhere(t.guildId, roleId, t.id)) std::ranges::replace(old->holders, roleId, 0);
    t.holders[static_cast<size_t>(hole - 1)] = roleId;
    tellHolders(t, roleId, true);
}

M_GodTreasure::Treasure entryOfGuildTreasure(const Treasure& t, std::int64_t viewer) {
    return {.id = t.id,
            .tId = t.tId,
            .pos = t.pos,
            .enterCount = std::ssize(t.holders) - std::ranges::count(t.holders, 0),
            .isEnter = holdsGuildTreasure(t, viewer),
            .got = picked(t, viewer),
            .findRoleId = t.finder,
            .isBreak = t.broken,
            .hadBreak = t.broken};
}

M_GodTreasure::Detail detailOf(const Treasure& t) {
    M_GodTreasure::Detail detail{.findRoleId = t.finder, .expireTime = t.expireTime};
    // Adds a role to the map that the client takes names and icons from. Free holes and roles that
    // cannot be found are skipped, and one met twice just overwrites its own entry.
    const auto know = [&](std::int64_t roleId) {
        if (roleId == 0) return;
        const std::optional<PlayerData> who = anyoneById(roleId);
        if (!who) return;
        detail.roleInfoMap.edit()[roleId] = {
            .roleId = roleId, .nickname = *who->nickname, .quality = who->quality, .icon = who->icon};
    };
    know(t.finder);
    detail.enterList.edit();
    detail.treaList.edit();
    for (size_t hole = 0; hole < t.holders.size(); ++hole) {
        know(t.holders[hole]);
        // The opener is looked up apart from the holder, because a role may open a hole other than
        // the one it held.
        know(t.opened[hole].roleId);
        // Both lists get an entry for every hole, free or unopened ones included, so that the
        // place in the list tells the hole.
        detail.enterList.push_back(t.holders[hole]);
        detail.treaList.push_back(
            {.roleId = t.opened[hole].roleId, .goodsId = t.opened[hole].goodsId, .count = t.opened[hole].count});
    }
    return detail;
}

// Only writes the result down. Giving the goods is the caller's part, and breakTreasure does it
// for a role; for made-up holders the record is all there is.
void open(Treasure& t, std::int64_t roleId, int hole) {
    const GoodsAmount prize = prizeOf(hole);
    t.opened[static_cast<size_t>(hole - 1)] = {.roleId = roleId, .goodsId = prize.goodsId, .count = prize.amount};
}

void maybeFindGuildTreasure(Player& player) {
    const std::int64_t guildId = allianceOfRole(player.roleId());
    const std::int64_t wins = counterOf(player, "clearStage");
    Finds& finds = player.state<Finds>();
    // A win is a rise in the count since the last look: 12 seen and 13 now is one. The new count
    // is stored before the other conditions are tested, so wins without a look at the treasures
    // are not saved up for later.
    const bool won = finds.winsSeen >= 0 && wins > finds.winsSeen;
    finds.winsSeen = wins;
    // When every position is taken, `looked` stays set and the next win tries again.
    if (!won || !finds.looked || guildId == 0 || freeSlot(guildId) == 0) return;
    finds.looked = false;
    // The kinds go round per role: found values 0, 1, 2, 3 give tId 1, 2, 3, 1.
    Treasure& found = makeGuildTreasure(guildId, finds.found++ % 3 + 1, player.roleId());
    player.push(M_GodTreasure::onFindTreasure, {.id = found.id});
}

}  // namespace

STANDIN_FEATURE(guild_treasure) {
    // Takes the count at login as the starting point, so that earlier wins do not pass for a new
    // one.
    onLogin([](Player& player) { player.state<Finds>().winsSeen = counterOf(player, "clearStage"); });
    afterAccepted(M_LevelGame::startBattle, maybeFindGuildTreasure);
    readsOthersLines(M_GodTreasure::reqGodTreasure);
    on(M_GodTreasure::reqGodTreasure, [](Player& player) {
        const std::int64_t guildId = allianceIdOf(player);
        // Seeding comes before the list is built, so the first reply already shows the starting
        // treasures.
        seedGuildTreasure(guildId);
        player.state<Finds>().looked = true;
        M_GodTreasure::TreasureList reply;
        reply.list.edit();
        for (const Treasure& t : treasures().byId | std::views::values) {
            // live both filters the entry and frees holes in the same object that `t` refers to,
            // so the entry made next counts only members still there. It adds and removes no
            // treasures, so the loop over the map stays valid.
            if (live(t.id, guildId)) reply.list.push_back(entryOfGuildTreasure(t, player.roleId()));
        }
        return reply;
    });
    on(M_GodTreasure::reqTreasureDetail, [](Player& player, std::int64_t id) {
        const Treasure* t = live(id, allianceOfRole(player.roleId()));
        return t ? detailOf(*t) : M_GodTreasure::Detail{};
    });
    on(M_GodTreasure::enterTreasure, [](Player& player, const M_GodTreasure::Place& place) {
        Treasure& t = treasureOfGuildTreasure(player, place.id);
        require(!t.broken && !holdsGuildTreasure(t, player.roleId()), GodTreasureError::overLimit);
        // No idx, or an idx of 0, asks for the first free hole: holders of 7, 0, 9, 0 give hole 2.
        int hole = place.idx.has() ? static_cast<int>(place.idx) : 0;
        if (hole == 0) {
            const auto free = std::ranges::find(t.holders, 0);
            require(free != t.holders.end(), GodTreasureError::overLimit);
            hole = static_cast<int>(free - t.holders.begin()) + 1;
        }
        // The range must be checked before the next line uses the hole as an index.
        require(hole >= 1 && hole <= std::ssize(t.holders), SystemError::argument);
        require(t.holders[static_cast<size_t>(hole - 1)] == 0, GodTreasureError::placeHadRole);
        takeGuildTreasure(t, player.roleId(), hole);
    });
    on(M_GodTreasure::leaveTreasure, [](Player& player, std::int64_t id) {
        Treasure& t = treasureOfGuildTreasure(player, id);
        require(holdsGuildTreasure(t, player.roleId()), GodTreasureError::notInTreasurePlace);
        require(!t.broken, GodTreasureError::cantLeave);
        std::ranges::replace(t.holders, player.roleId(), 0);
        tellHolders(t, player.roleId(), false);
    });
    on(M_GodTreasure::inviteFriend, [](Player& player, const M_GodTreasure::Invite& invite) {
        Treasure& t = treasureOfGuildTreasure(player, invite.id);
        require(allianceOfRole(invite.friendId, player.serverId()) == t.guildId && invite.friendId != player.roleId(),
                GuildError::memberNotExists);
        // The first test is needed beside the second because heldElsewhere passes over broken
        // treasures, this one included.
        require(!holdsGuildTreasure(t, invite.friendId) && !heldElsewhere(t.guildId, invite.friendId, 0),
                GodTreasureError::friendHadInTreasure);
        if (Player* friendly = findPlayer(invite.friendId)) {
            // One who keeps the inviter on his blacklist hears of it nowhere, as of his lines.
            if (blacklists(*friendly, player.roleId())) return;
            // The client offers to invite a member again a while after it last did.
            std::int64_t& invitedAt = player.state<TreasureInvites>().at[invite.friendId];
            require(cooldownHasRun(invitedAt, kInviteSeconds), GodTreasureError::hadInviteFriend);
            invitedAt = now();
            return friendly->pushInvitation(M_GodTreasure::onFriendInvited, {.id = t.id}, player.roleId());
        }
        const auto free = std::ranges::find(t.holders, 0);
        // A made-up member who is away, or a treasure with no free hole, leaves everything as it
        // was, and the request still succeeds.
        if (isOnline(invite.friendId) && free != t.holders.end()) {
            takeGuildTreasure(t, invite.friendId, static_cast<int>(free - t.holders.begin()) + 1);
        }
    });
    on(M_GodTreasure::reqBreak, [](Player& player, std::int64_t id) {
        Treasure& t = treasureOfGuildTreasure(player, id);
        require(holdsGuildTreasure(t, player.roleId()), GodTreasureError::notInTreasurePlace);
        require(full(t), GodTreasureError::notEnoughNum);
        require(!t.broken, GodTreasureError::cantLeave);
        // Breaking needs a try in hand but spends none; the try goes when the role opens its hole
        // in breakTreasure.
        require(triesLeft(player, NumberType::XWMB) > 0, NumberError::noFreeNumber);
        t.broken = true;
        for (size_t hole = 0; hole < t.holders.size(); ++hole) {
            // full was checked above, so no holder is 0 here, and a free hole cannot be taken for
            // a made-up role.
            if (isMadeUp(t.holders[hole])) open(t, t.holders[hole], static_cast<int>(hole) + 1);
        }
        for (Player* member : players()) {
            // The other roles holding a hole are told that they can now open one; the role that
            // broke it is left out.
            if (member->roleId() != player.roleId() && holdsGuildTreasure(t, member->roleId())) {
                member->pushLine(M_GodTreasure::synCompBubble, t.id);
            }
        }
    });
    on(M_GodTreasure::breakTreasure, [](Player& player, const M_GodTreasure::Place& place) {
        Treasure& t = treasureOfGuildTreasure(player, place.id);
        require(holdsGuildTreasure(t, player.roleId()) && t.broken, GodTreasureError::notInTreasurePlace);
        const int hole = static_cast<int>(place.idx);
        require(hole >= 1 && hole <= std::ssize(t.opened), SystemError::argument);
        // One opening for each role and one role for each hole. The hole need not be the one it
        // held, and since a role holds one hole of a treasure at most, there is a hole for
        // everyone.
        require(!picked(t, player.roleId()) && t.opened[static_cast<size_t>(hole - 1)].roleId == 0,
                GodTreasureError::palceGotReward);
        // The try is spent only after all the checks above, so a request they refuse costs
        // nothing.
        useTries(player, NumberType::XWMB);
        open(t, player.roleId(), hole);
        const Opened& got = t.opened[static_cast<size_t>(hole - 1)];
        grant(player, {{got.goodsId, got.count}});
        return M_GodTreasure::Gift{.goodsId = got.goodsId, .count = got.count};
    });
    on(M_GodTreasure::reqInviteList, [](Player& player) {
        const std::int64_t guildId = allianceIdOf(player);
        M_GodTreasure::InviteeList reply;
        reply.list.edit();
        // The whole alliance is listed, the asking role and present holders too; inviteFriend is
        // what turns those away.
        for (const AllianceSeat& seat : seatsOf(guildId)) {
            std::optional<PlayerData> who = anyoneById(seat.roleId);
            if (!who) continue;
            // The online mark is set from isOnline on this handler's own `who`, just before it
            // goes into the reply.
            who->online = isOnline(seat.roleId);
            reply.list.push_back({.roleId = seat.roleId, .playerData = *who});
        }
        return reply;
    });
}

}  // namespace cloudstep::standin
