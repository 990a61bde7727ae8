// The city defence. Each alliance's city holds the monsters its members found, whose HP the whole alliance wears
// down: made-up members found five and have fought some of them already, and a role that has looked at the city finds
// another on its next campaign win, pushed while that fight plays. A challenge takes one try, a full one three; the
// damage is the alliance's, the moral value the member's and its hall's. Each member claims once each target that the
// alliance's moral values reach. The city keeps every moral value: its record, its targets and both rankings read them.
#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "game/base/number_const.h"
#include "game/social/guild/guild_const.h"
#include "game/social/guild_xiqi/guild_xiqi_config.h"
#include "game/stores/open/open_config.h"
#include "pb/errors/guardcity.h"
#include "pb/guardcity.h"
#include "pb/levelgame.h"
#include "runtime/config.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/activity.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/campaign.h"
#include "standin/features/guild.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/features/rank.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

constexpr std::int64_t kGuildXiqiUnitHp = 400000;
constexpr std::int64_t kFullTries = 3;
constexpr std::int64_t kMoralOfChallenge = 150;

struct CityMonster {
    std::int64_t id = 0;
    std::int64_t mgId = 0;
    int branch = 1;
    std::int64_t level = 1;
    std::int64_t curHp = 0;
    std::int64_t totalHp = 0;
    std::int64_t findTime = 0;
    std::string finder;
    std::int64_t finderQuality = 1;
};

struct Moral {
    std::int64_t value = 0;
    std::int64_t times = 0;
};

struct City {
    std::vector<CityMonster> monsters;
    std::map<std::int64_t, Moral> morals;           // by role
    std::map<std::int64_t, std::set<int>> claimed;  // by role
};

struct Cities {
    std::map<std::int64_t, City> byAlliance;
    std::int64_t nextId = 1;
};

// Whether the role has looked at the city since its last find, and the campaign wins it has had.
struct CityFinds {
    bool looked = false;
    std::int64_t winsSeen = -1;
};

Cities& cities() {
    return service<Cities>();
}

std::int64_t lastTimeOf(std::int64_t quality) {
    const GuardCityRow* row = config<GuardCityRow>().find(static_cast<int>(quality));
    return row ? row->lastTime : 0;
}

CityMonster& addMonster(City& city, std::int64_t mgId, int branch, std::int64_t level, const PlayerData& finder,
                        std::int64_t foundAgo) {
    const std::int64_t hp = kGuildXiqiUnitHp * (1 + mgId % 10);
    city.monsters.push_back({.id = cities().nextId++,
                             .mgId = mgId,
                             .branch = branch,
                             .level = level,
                             .curHp = hp,
                             .totalHp = hp,
                             .findTime = now() - foundAgo,
                             .finder = *finder.nickname,
                             .finderQuality = finder.quality.orElse(1)});
    return city.monsters.back();
}

int hallOfGuildXiqi(std::int64_t guildId, std::int64_t roleId) {
    for (const AllianceSeat& seat : seatsOf(guildId)) {
        if (seat.roleId == roleId) return seat.branch;
    }
    return 1;
}

const SystemOpenRow* defenceRow() {
    const MainJumpRow* function = config<MainJumpRow>().findIf(
        [](const MainJumpRow& row) { return row.btnName == "btn_sys3" && row.viewName == "sys_xiqi_main"; });
    return function ? config<SystemOpenRow>().find(function->systemId) : nullptr;
}

// The city's defence opens with the alliance's level, as its button in the alliance says.
bool cityOpen(std::int64_t guildId) {
    const SystemOpenRow* row = defenceRow();
    return row && allianceLevelOf(guildId) >= row->guildLv.value_or(0);
}

// The made-up members' finds and fights before the player came: five monsters, the first, third and fifth worn, and
// moral values that differ from one alliance to the next.
void seedGuildXiqi(std::int64_t guildId, City& city) {
    const std::int64_t level = allianceLevelOf(guildId);
    const std::int64_t seniority = std::max<std::int64_t>(0, level - 2);
    const std::int64_t youth = std::max<std::int64_t>(0, 2 - level);
    std::vector<std::pair<AllianceSeat, PlayerData>> members;
    for (const AllianceSeat& seat : seatsOf(guildId)) {
        if (findPlayer(seat.roleId)) continue;
        if (const std::optional<PlayerData> who = anyoneById(seat.roleId)) members.emplace_back(seat, *who);
    }
    if (members.empty()) return;
    for (size_t place = 0; place < members.size(); ++place) {
        const auto step = static_cast<std::int64_t>(place);
        city.morals[members[place].first.roleId] = {.value = 2400 + 600 * seniority - (380 - 40 * youth) * step,
                                                    .times = 16 + 4 * seniority - 2 * step};
    }
    for (int place = 0; place < 5; ++place) {
        const auto& [seat, who] = members[static_cast<size_t>(place) % members.size()];
        CityMonster& found = addMonster(city, 21001 + place, seat.branch, 40 + 5 * place, who, 600 * (place + 1));
        if (place % 2 == 0) found.curHp = found.totalHp * (7 - place) / 10;
    }
}

City& cityOf(std::int64_t guildId) {
    auto [found, made] = cities().byAlliance.try_emplace(guildId);
    if (made) seedGuildXiqi(guildId, found->second);
    City& city = found->second;
    std::erase_if(city.monsters,
                  [](const CityMonster& m) { return m.findTime + lastTimeOf(m.finderQuality) <= now(); });
    return city;
}

M_GuardCity::Monster recordOfGuildXiqi(const CityMonster& m) {
    return {.id = m.id,
            .mgId = m.mgId,
            .branch = m.branch,
            .level = m.level,
            .curHp = std::to_string(m.curHp),
            .totalHp = std::to_string(m.totalHp),
            .findTime = m.findTime,
            .findRoleName = m.finder,
            .findRoleQuality = m.finderQuality};
}

std::array<std::int64_t, 4> hallMorals(std::int64_t guildId, const City& city) {
    std::array<std::int64_t, 4> halls{};
    for (const auto& [roleId, moral] : city.morals) {
        const int hall = hallOfGuildXiqi(guildId, roleId);
        if (hall >= 1 && hall <= 4) halls[static_cast<size_t>(hall - 1)] += moral.value;
    }
    return halls;
}

std::int64_t totalOf(const std::array<std::int64_t, 4>& halls) {
    std::int64_t total = 0;
    for (const std::int64_t hall : halls) total += hall;
    return total;
}

bool reachedGuildXiqi(const GuardCityRewardRow& row, const std::array<std::int64_t, 4>& halls) {
    return (row.type == 1 ? totalOf(halls) : *std::ranges::min_element(halls)) >= row.moralVal;
}

// A role's moral value is the one its alliance's city keeps; the alliance's is the sum of its halls.
std::int64_t moralOfRole(std::int64_t roleId) {
    const std::int64_t guildId = allianceOfRole(roleId);
    if (guildId == 0) return 0;
    const City& city = cityOf(guildId);
    const auto own = city.morals.find(roleId);
    return own == city.morals.end() ? 0 : own->second.value;
}

std::int64_t moralOfAlliance(std::int64_t guildId) {
    return totalOf(hallMorals(guildId, cityOf(guildId)));
}

M_GuardCity::Fight challengeGuildXiqi(Player& player, const M_GuardCity::Challenge& asked) {
    const std::int64_t guildId = allianceIdOf(player);
    City& city = cityOf(guildId);
    const auto target = std::ranges::find(city.monsters, asked.mId.orElse(0), &CityMonster::id);
    require(target != city.monsters.end(), GuardCityError::monsterNotExist);
    const bool full = asked.chalType == 2;
    useTries(player, NumberType::NUM_SHXQ, full ? kFullTries : 1);
    const reportmaker::Outcome outcome = fightGroup(player, static_cast<int>(target->mgId), 40, 0.6, 5005);
    // A fight takes a share of the monster's full HP, so that a few members bring it down.
    const std::int64_t hurt =
        std::min(target->curHp, std::max(target->totalHp / (full ? 3 : 9), outcome.damageDealt * 20));
    target->curHp -= hurt;
    const std::optional<std::int64_t> oldRank = rankPlaceOf(player, RankType::GUARD_CITY_ROLE);
    Moral& moral = city.morals[player.roleId()];
    const std::int64_t gained = kMoralOfChallenge * (full ? kFullTries : 1);
    moral.value += gained;
    ++moral.times;
    const GuardCityRow* row = config<GuardCityRow>().find(static_cast<int>(target->finderQuality));
    GoodsAmounts paid = row ? (full ? row->fullChallengeReward : row->normalChallengeReward) : GoodsAmounts{};
    const bool repelled = target->curHp <= 0;
    if (repelled && row) {
        for (const GoodsAmounts* part : {&row->defeatRewardPrestige, &row->defeatRewardEXP}) {
            paid.insert(paid.end(), part->begin(), part->end());
        }
        if (hallOfGuildXiqi(guildId, player.roleId()) == target->branch) {
            paid.insert(paid.end(), row->sameAsFindReward.begin(), row->sameAsFindReward.end());
        }
    }
    grant(player, mergeGoods(paid));
    M_GuardCity::Fight reply{.report = standin::recordOf(outcome),
                             .ret = repelled ? 2 : 3,
                             .leftHp = std::to_string(target->curHp),
                             .moralVal = gained};
    if (oldRank) reply.oldRank = *oldRank;
    if (const std::optional<std::int64_t> newRank = rankPlaceOf(player, RankType::GUARD_CITY_ROLE)) {
        reply.newRank = *newRank;
    }
    if (repelled) city.monsters.erase(target);
    return reply;
}

// A target of a limited activity is the player's only while that activity shows it: running, with more than a day of
// it left.
bool offered(Player& player, const GuardCityRewardRow& row) {
    if (!row.isActOpen) return true;
    const M_Activity::ConfRecord* record = limitedConfOf(player, *row.isActOpen);
    return limitedStateOf(player, *row.isActOpen) && record && record->eTime.has() &&
           now() < record->eTime - kSecondsPerDay;
}

void claimGuildXiqi(Player& player, int id) {
    const std::int64_t guildId = allianceIdOf(player);
    City& city = cityOf(guildId);
    const GuardCityRewardRow* row = config<GuardCityRewardRow>().find(id);
    require(row != nullptr, SystemError::argument);
    require(offered(player, *row), GuardCityError::ActNotOpen);
    std::set<int>& claimed = city.claimed[player.roleId()];
    require(!claimed.contains(id) && reachedGuildXiqi(*row, hallMorals(guildId, city)), GuardCityError::condNotEnough);
    claimed.insert(id);
    grant(player, {{row->goodsId, row->count}});
}

// The rewards that the alliance's moral value has reached and the player has not claimed.
std::vector<const GuardCityRewardRow*> waitingRewards(Player& player) {
    const std::int64_t guildId = allianceIdOf(player);
    City& city = cityOf(guildId);
    const std::array<std::int64_t, 4> halls = hallMorals(guildId, city);
    const std::set<int>& claimed = city.claimed[player.roleId()];
    std::vector<const GuardCityRewardRow*> waiting;
    for (const GuardCityRewardRow& row : config<GuardCityRewardRow>()) {
        if (offered(player, row) && !claimed.contains(row.id) && reachedGuildXiqi(row, halls)) waiting.push_back(&row);
    }
    return waiting;
}

GoodsAmounts paidBy(const std::vector<const GuardCityRewardRow*>& rewards) {
    GoodsAmounts paid;
    for (const GuardCityRewardRow* row : rewards) paid.push_back({row->goodsId, row->count});
    return mergeGoods(paid);
}

M_GuardCity::Claimed claimAllGuildXiqi(Player& player) {
    const std::vector<const GuardCityRewardRow*> waiting = waitingRewards(player);
    require(!waiting.empty(), GuardCityError::condNotEnough);
    City& city = cityOf(allianceIdOf(player));
    std::set<int>& claimed = city.claimed[player.roleId()];
    for (const GuardCityRewardRow* row : waiting) claimed.insert(row->id);
    return {.list = grant(player, paidBy(waiting))};
}

// The city's defence opens with the role's level too.
bool defenceOpenTo(Player& player, std::int64_t guildId) {
    const SystemOpenRow* row = defenceRow();
    return row && isOpen(player, row->id) && cityOpen(guildId);
}

// A role that has looked at the city finds a monster on its next campaign win; it hears of it while the fight plays.
// No monster comes to a city whose defence is not open to the role yet.
void maybeFindGuildXiqi(Player& player) {
    const std::int64_t guildId = allianceOfRole(player.roleId());
    const std::int64_t wins = counterOf(player, "clearStage");
    CityFinds& finds = player.state<CityFinds>();
    const bool won = finds.winsSeen >= 0 && wins > finds.winsSeen;
    finds.winsSeen = wins;
    if (!won || !finds.looked || guildId == 0 || !defenceOpenTo(player, guildId)) return;
    finds.looked = false;
    player.after(0.3, [guildId](Player& finder) {
        if (allianceOfRole(finder.roleId()) != guildId) return;
        City& city = cityOf(guildId);
        const CityMonster& found =
            addMonster(city, 21006, hallOfGuildXiqi(guildId, finder.roleId()), 55, playerDataOf(finder), 0);
        finder.push(M_GuardCity::onFindMonster, recordOfGuildXiqi(found));
    });
}

}  // namespace

STANDIN_FEATURE(guild_xiqi) {
    onLogin([](Player& player) { player.state<CityFinds>().winsSeen = counterOf(player, "clearStage"); });
    afterAccepted(M_LevelGame::startBattle, maybeFindGuildXiqi);
    onUseGoods(GoodsId(101057), [](Player& player, Amount count) { addTries(player, NumberType::NUM_SHXQ, count); });
    onRoleRankScore(RankType::GUARD_CITY_ROLE, moralOfRole);
    onAllianceRankScore(RankType::GUARD_CITY_GUILD, moralOfAlliance);
    on(M_GuardCity::reqGuardMonsters, [](Player& player) {
        const std::int64_t guildId = allianceIdOf(player);
        City& city = cityOf(guildId);
        player.state<CityFinds>().looked = true;
        M_GuardCity::MonsterList reply{.moralVal = city.morals[player.roleId()].value};
        reply.list.edit();
        for (const CityMonster& monster : city.monsters) reply.list.push_back(recordOfGuildXiqi(monster));
        return reply;
    });
    on(M_GuardCity::reqMonsterInfo, [](Player& player, std::int64_t id) {
        City& city = cityOf(allianceIdOf(player));
        const auto found = std::ranges::find(city.monsters, id, &CityMonster::id);
        return found == city.monsters.end() ? M_GuardCity::Monster{}
                                            : M_GuardCity::Monster{.curHp = std::to_string(found->curHp)};
    });
    on(M_GuardCity::chalGuardMonster, challengeGuildXiqi);
    on(M_GuardCity::reqMoralReward,
       [](Player& player, std::int64_t id) { claimGuildXiqi(player, static_cast<int>(id)); });
    on(M_GuardCity::oneKeyMoralReward, claimAllGuildXiqi);
    addAidePlay(AideType::Shouhu, [](Player& player, const M_Role::Scheme&) {
        const Amount claims = std::ssize(waitingRewards(player));
        return aideRows(AideType::Shouhu, claims, toAmounts(*claimAllGuildXiqi(player).list));
    });
    addAidePending(AideType::Shouhu, [](Player& player) { return paidBy(waitingRewards(player)); });
    on(M_GuardCity::reqMoralRewardInfo, [](Player& player) {
        const std::int64_t guildId = allianceIdOf(player);
        City& city = cityOf(guildId);
        M_GuardCity::RewardInfo reply;
        reply.gotList.edit();
        for (const int id : city.claimed[player.roleId()]) reply.gotList.push_back(id);
        const std::array<std::int64_t, 4> halls = hallMorals(guildId, city);
        reply.branchMorals.edit();
        for (int hall = 1; hall <= 4; ++hall) {
            if (halls[static_cast<size_t>(hall - 1)] > 0) {
                reply.branchMorals.edit()[hall] = {.branch = hall, .moralVal = halls[static_cast<size_t>(hall - 1)]};
            }
        }
        return reply;
    });
    on(M_GuardCity::reqMoralRecord, [](Player& player) {
        const std::int64_t guildId = allianceIdOf(player);
        City& city = cityOf(guildId);
        M_GuardCity::RecordList reply;
        reply.list.edit();
        for (const auto& [roleId, moral] : city.morals) {
            const std::optional<PlayerData> who = anyoneById(roleId);
            if (!who) continue;
            reply.list.push_back({.nickname = *who->nickname,
                                  .quality = who->quality,
                                  .branch = hallOfGuildXiqi(guildId, roleId),
                                  .moralVal = moral.value,
                                  .moralTime = moral.times});
        }
        return reply;
    });
}

}  // namespace cloudstep::standin
