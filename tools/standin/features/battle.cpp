/*
 * Turns the player's lineup into fighters, hands them to reportmaker and keeps the resulting
 * reports as text for a later replay. teamOf is the base of the other builders: robotTeamOf copies
 * the strength of its members, and fightMonsters sends the whole team against a single wave.
 * keepBattle stores a record in the player's own state under a new id, the reqBattleRecord handler
 * looks that id up, and forgetBattle removes it.
 */
#include "standin/features/battle.h"

#include <map>

#include "game/base/attr/attr.h"
#include "pb/errors/fight.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "standin/features/people.h"
#include "standin/features/xinfa.h"

namespace cloudstep::standin {
namespace {

constexpr BattlePosition kBattleAidPosition{7};

// The battles that the role's letters name, by their ids.
struct KeptBattles {
    std::map<std::string, M_Fight::BattleRecord> records;
    std::int64_t lastId = 1000;
};

reportmaker::Fighter fighterOf(Player& player, const LineupGrid& grid, const Item& disciple, std::int64_t xinfaType) {
    // An attribute that the grid's list lacks counts as 0, so an incomplete list still gives a
    // fighter.
    const auto valueOf = [&grid](int attrType) { return getAttrValue(attrType, grid.attrList).value_or(0); };
    return {.type = UNIT_CONF_TYPE::DISCIPLE,
            .confId = static_cast<int>(disciple.goodsId.value()),
            .level = static_cast<int>(disciple.discipleData.level),
            .quality = static_cast<int>(disciple.discipleData.quality),
            .attack = valueOf(AttrId::attack),
            .defence = valueOf(AttrId::defence),
            .hp = valueOf(AttrId::hpmax),
            .xinFa = learnedXinFa(player, xinfaType)};
}

}  // namespace

reportmaker::Team teamOf(Player& player, size_t places) {
    reportmaker::Team team{.name = shownNameOf(player)};
    size_t index = 0;
    for (const M_Lineup::OrderEntry& entry : lineupOf(player).embtlOrder) {
        if (index == places) break;
        // The index moves on for an entry without a matching grid too, so `places` limits entries
        // of the battle order, not fighters found.
        const bool isAid = numberAt<BattlePosition>(index++) == kBattleAidPosition;
        for (const LineupGrid* grid : fightersOf(player)) {
            if (grid->idx != entry.idx) continue;
            const auto fighter = fighterOf(player, *grid, itemOf(player, grid->discItemId), entry.xinfaType);
            (isAid ? team.aid : team.members).push_back(fighter);
        }
    }
    return team;
}

reportmaker::Team robotTeamOf(Player& player, std::string name, UNIT_CONF_TYPE type, const std::vector<int>& confIds) {
    const std::vector<reportmaker::Fighter> own = teamOf(player).members;
    reportmaker::Team team{.name = std::move(name)};
    for (size_t place = 0; place < confIds.size(); ++place) {
        // With three members and five ids, places 3 and 4 copy members 0 and 1 again. The aid is
        // not among those copied, and a player without members gives default fighters.
        const reportmaker::Fighter like = own.empty() ? reportmaker::Fighter{} : own[place % own.size()];
        team.members.push_back({.type = type,
                                .confId = confIds[place],
                                .level = like.level,
                                .attack = like.attack,
                                .defence = like.defence,
                                .hp = like.hp});
    }
    return team;
}

reportmaker::Outcome fightMonsters(Player& player, std::vector<reportmaker::Fighter> monsters, int sceneId) {
    return reportmaker::fight(
        {.attacker = teamOf(player), .waves = {{.members = std::move(monsters)}}, .sceneId = sceneId});
}

M_Fight::BattleRecord recordOf(const reportmaker::Outcome& outcome) {
    return {.report = outcome.text()};
}

std::string keepBattle(Player& player, const reportmaker::Outcome& outcome) {
    KeptBattles& kept = player.state<KeptBattles>();
    // The counter is raised before use, so the first id of a role is "r1001". Forgetting a battle
    // does not lower it, so an id is not given out twice.
    const std::string battleId = "r" + std::to_string(++kept.lastId);
    kept.records[battleId] = recordOf(outcome);
    return battleId;
}

void forgetBattle(Player& player, const std::string& battleId) {
    player.state<KeptBattles>().records.erase(battleId);
}

STANDIN_FEATURE(battle) {
    on(M_Fight::reqBattleRecord, [](Player& player, const std::string& battleId) {
        const std::map<std::string, M_Fight::BattleRecord>& records = player.state<KeptBattles>().records;
        const auto found = records.find(battleId);
        // Records lie in the state of the player who asks, so an id kept for another role is
        // refused here like an unknown one.
        require(found != records.end(), FightError::invalidWorldId);
        return found->second;
    });
}

}  // namespace cloudstep::standin
