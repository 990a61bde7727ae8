// Ghost catching, shared by every role of a server: each day the preview opens at the first time of catchghost_conf,
// and at the second twelve ghosts come out into the made-up players' homelands for `bossEscapeTime` seconds. Each ghost
// shows three monsters, the later ones stronger; beating any of them drives the ghost off. A fight takes a try and a
// win brings spirits of the ghost's quality; twelve spirits of one quality activate their page of the spectrum.
#include <algorithm>
#include <map>

#include "game/base/fuben_config.h"
#include "game/base/goods/bag_config.h"
#include "game/homeland/ghost/ghost_config.h"
#include "pb/errors/bag.h"
#include "pb/errors/homeland.h"
#include "pb/zhuogui.h"
#include "platform/random.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/homeland.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

// Works out the day's timetable from config and keeps one set of ghosts per server, which ghostDay
// builds on the first call of each day. Requests, homeland views and fights read that shared set,
// so a win by one role changes what the others of its server see. What a role has won today is
// kept apart, in its own player state. Both kinds of state carry a day number and are replaced
// when it no longer matches today(), so no timer has to clear them.
constexpr int kGhosts = 12;
constexpr int kMonstersPerGhost = 3;
constexpr int kZhuoguiFirstGroup = 8600;
constexpr int kGhostGoods = 159000;  // Quality q's spirits are (159 + q) * 1000 + 1 to 12.
constexpr int kBuffs = 3;

struct Schedule {
    std::int64_t preview = 0;  // Today's.
    std::int64_t open = 0;
    std::int64_t end = 0;
};

// The argument is a moment within the day, and callers pass now(); it isn't the day number that
// GhostDay and Catch hold. A time of day that can't be parsed counts as midnight.
Schedule scheduleOf(std::int64_t day) {
    const CatchGhostRow& row = config<CatchGhostRow>().at(1);
    const std::int64_t midnight = serverTime().getDayTime(0, 0, 0, day);
    const std::int64_t open = midnight + parseTimeOfDay(row.openTime).value_or(0);
    return {
        .preview = midnight + parseTimeOfDay(row.showTime).value_or(0), .open = open, .end = open + row.bossEscapeTime};
}

// The same ghosts are held twice: as a list for the ghost screen, and by host role id for the
// homelands. Flag 1 means the ghost is out and 2 that it was driven off, and both copies must
// change together. The day of -1 makes the first call to ghostDay fill the record.
struct GhostDay {
    std::int64_t day = -1;
    std::vector<M_ZhuoGui::Ghost> ghosts;
    std::map<std::int64_t, M_Homeland::ZhuoGuiData> byOwner;
    int buffIdx = 2;
};

struct Catch {
    std::int64_t day = -1;
    // Holds one entry per goods id; fightGhost adds to the amount of an entry that is already
    // there.
    GoodsAmounts totals;
};

// The day's ghosts of the server, made when the day is first asked about there: the homelands they come out in are
// the server's, so those of one are driven off by its roles alone.
GhostDay& ghostDay(std::int64_t serverId) {
    struct GhostDays {
        std::map<std::int64_t, GhostDay> byServer;
    };
    GhostDay& day = service<GhostDays>().byServer[serverId];
    if (day.day == today()) return day;
    // Assigning a whole new record drops yesterday's ghosts and owners too. The buff index runs
    // through 1, 2 and 3 by day: day 10 gives 1 + 10 % 3 = 2.
    day = {.day = today(), .buffIdx = 1 + static_cast<int>(today() % kBuffs)};
    // Ghost idx lives with stranger idx - 1, so fewer than twelve strangers means fewer ghosts.
    // Qualities repeat from 2 to 5: idx 1 has 2, idx 4 has 5 and idx 5 has 2 again, with monster
    // group 8605.
    for (int idx = 1; idx <= kGhosts && idx <= static_cast<int>(strangers().size()); ++idx) {
        const PlayerData& host = strangers()[static_cast<size_t>(idx - 1)].player;
        const std::int64_t owner = host.roleId->value();
        day.ghosts.push_back({.idx = idx,
                              .roleId = RoleId(owner),
                              .roleData = homelandRoleInfo(owner),
                              .nickname = *host.nickname,
                              .quality = 2 + (idx - 1) % 4,
                              .flag = 1});
        M_Homeland::ZhuoGuiData part{.idx = idx, .flag = 1};
        for (int index = 1; index <= kMonstersPerGhost; ++index) {
            part.monsters.push_back({.index = index,
                                     .monsterGroup = kZhuoguiFirstGroup + idx,
                                     .quality = 2 + (idx - 1) % 4,
                                     .isDead = false});
        }
        day.byOwner[owner] = part;
    }
    return day;
}

bool isCatching() {
    const Schedule today = scheduleOf(now());
    // Both ends count as open, which is why announceDay sends the closing push one second after
    // the end.
    return today.open <= now() && now() <= today.end;
}

Catch& catchOf(Player& player) {
    Catch& mine = player.state<Catch>();
    // The first call on a new day empties the totals, so callers must come through here and not
    // read the state directly.
    if (mine.day != today()) mine = {.day = today()};
    return mine;
}

// The reply depends on the stage of the day: the buff and the role's totals are in it at every
// stage, eTime and the ghosts just from open to end, and isOpen is set once the end has passed.
M_ZhuoGui::GhostData stateOfZhuogui(Player& player) {
    const Schedule today = scheduleOf(now());
    M_ZhuoGui::GhostData data{.buffIdx = ghostDay(player.serverId()).buffIdx};
    data.ghosts.edit();
    for (const Goods& goods : toGoods(catchOf(player).totals)) data.totalGoods.push_back(goods);
    data.totalGoods.edit();
    if (now() < today.preview) return data;
    if (now() > today.end) {
        data.isOpen = true;
        return data;
    }
    if (now() >= today.open) {
        data.eTime = today.end;
        data.ghosts = ghostDay(player.serverId()).ghosts;
    }
    return data;
}

M_ZhuoGui::FightResult fightGhost(Player& player, const M_ZhuoGui::Fight& fight) {
    require(isCatching(), HomelandError::notBeginGhost);
    GhostDay& day = ghostDay(player.serverId());
    const auto ghost =
        std::ranges::find_if(day.ghosts, [&](const M_ZhuoGui::Ghost& one) { return one.idx == fight.idx; });
    require(ghost != day.ghosts.end() && ghost->flag == 1, HomelandError::notGhost);
    // The entry exists because ghostDay fills the list and the map in the same loop. It is a
    // reference, so the changes below reach the shared record.
    M_Homeland::ZhuoGuiData& part = day.byOwner[ghost->roleId->value()];
    std::vector<M_Homeland::Monster>& monsters = part.monsters.edit();
    const auto target = std::ranges::find_if(monsters, [&](const auto& one) { return one.index == fight.mIndex; });
    require(target != monsters.end() && !target->isDead.orElse(false), HomelandError::notGhost);
    // The try is taken after the checks, so a refused request costs nothing, but before the fight,
    // so a defeat costs one too.
    useTries(player, config<CatchGhostRow>().at(1).timesID);
    std::vector<reportmaker::Fighter> enemies;
    const MonsterGroupRow& group = config<MonsterGroupRow>().at(static_cast<int>(*target->monsterGroup));
    for (size_t place = 0; place < group.seats.size(); ++place) {
        if (!group.seats[place]) continue;
        // The monster's level rises with its index: 20 for the first, 30 for the second and 40 for
        // the third.
        reportmaker::Fighter enemy = monster(group.seats[place], 10 + 10 * static_cast<int>(*target->index));
        // Each in a row of its own, in seat order.
        enemy.row = static_cast<int>(enemies.size() % 6) + 1;
        enemies.push_back(enemy);
    }
    const reportmaker::Outcome outcome = fightMonsters(player, enemies);
    M_ZhuoGui::FightResult reply{.ret = retOf(outcome), .report = recordOf(outcome), .damage = outcome.damageDealt};
    reply.rewards.edit();
    if (outcome.won) {
        // One win marks the ghost's other monsters dead as well, so none of them can be fought
        // afterwards.
        for (M_Homeland::Monster& one : monsters) one.isDead = true;
        const int quality = static_cast<int>(ghost->quality.orElse(3));
        // Two separate draws, which may give the same spirit twice. A ghost of quality 2 gives ids
        // from 161001 to 161012.
        const GoodsAmounts won{{GoodsId((kGhostGoods + quality * 1000) + rng().between(1, 12)), 1},
                               {GoodsId((kGhostGoods + quality * 1000) + rng().between(1, 12)), 1}};
        reply.rewards = grant(player, won);
        GoodsAmounts& totals = catchOf(player).totals;
        for (const GoodsAmount& goods : won) {
            const auto held = std::ranges::find(totals, goods.goodsId, &GoodsAmount::goodsId);
            if (held != totals.end()) {
                held->amount += goods.amount;
            } else {
                totals.push_back(goods);
            }
        }
    }
    // A lost fight takes off one point per 100 damage, but at most 99: 2500 damage leaves 75, and
    // 9900 or more leaves 1. So 0 is kept for a win.
    reply.hpRatio = outcome.won ? 0 : 100 - std::min<std::int64_t>(99, outcome.damageDealt / 100);
    if (outcome.won) {
        ghost->flag = 2;
        part.flag = 2;
    }
    // Sent after the flags are set, so that the client gets the ghost's final state; a defeat
    // sends it too, unchanged.
    player.push(M_ZhuoGui::synMonsterInfo, part);
    return reply;
}

M_ZhuoGui::Activated activateZhuogui(Player& player, std::int64_t spectrumId) {
    const CatchGhostRewardRow* reward = config<CatchGhostRewardRow>().find(static_cast<int>(spectrumId));
    require(reward != nullptr, SystemError::argument);
    // Pages count from 1 and qualities from 2: page 1 takes one each of 161001 to 161012.
    const int quality = static_cast<int>(spectrumId) + 1;
    GoodsAmounts set;
    for (int place = 1; place <= 12; ++place) set.push_back({GoodsId(kGhostGoods + quality * 1000 + place), 1});
    requireGoods(player, set);
    spend(player, set);
    M_ZhuoGui::Activated reply{.goodsList = grant(player, getDropGoods(reward->drop))};
    reply.goodsList.edit();
    return reply;
}

// The day's pushes reach a role that is in the game when they fall due.
void announceDay(Player& player) {
    const Schedule today = scheduleOf(now());
    atMoment(player, "ghosts' preview", today.preview, [](Player& role) { role.push(M_ZhuoGui::synOpen); });
    // The end is captured by value, because the local schedule is gone by the time the callback
    // runs.
    atMoment(player, "ghosts", today.open, [end = today.end](Player& role) { role.push(M_ZhuoGui::synStart, end); });
    atMoment(player, "ghosts gone", today.end + 1, [](Player& role) { role.push(M_ZhuoGui::synOver); });
}

}  // namespace

STANDIN_FEATURE(zhuogui) {
    onLogin(announceDay);
    onVeteran([](Player& player) {
        GoodsAmounts spirits;
        // Two full sets of quality 2, enough to activate page 1 twice, and seven of the twelve
        // spirits of quality 3, so page 2 is begun but not complete.
        for (int place = 1; place <= 12; ++place) spirits.push_back({GoodsId(kGhostGoods + 2000 + place), 2});
        for (int place = 1; place <= 7; ++place) spirits.push_back({GoodsId(kGhostGoods + 3000 + place), 1});
        grant(player, spirits);
    });
    addHomelandPart([](Player& viewer, std::int64_t owner, M_Homeland::HomelandData& data) {
        if (!isCatching()) return false;
        GhostDay& day = ghostDay(viewer.serverId());
        const auto found = day.byOwner.find(owner);
        // The result tells whether a part was added. A ghost driven off leaves the homeland view
        // at once, though its record stays for the day.
        if (found == day.byOwner.end() || found->second.flag != 1) return false;
        data.ZhuoGuiData = found->second;
        return true;
    });
    on(M_ZhuoGui::getGhostData, stateOfZhuogui);
    on(M_ZhuoGui::startBattle, fightGhost);
    on(M_ZhuoGui::active, activateZhuogui);
}

}  // namespace cloudstep::standin
