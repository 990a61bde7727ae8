#include "standin/features/battle.h"

#include "game/base/attr/attr.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "standin/features/xinfa.h"

namespace cloudstep::standin {
namespace {

constexpr BattlePosition kAidPosition{7};

reportmaker::Fighter fighterOf(Player& player, const LineupGrid& grid, const Item& disciple, std::int64_t xinfaType) {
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

reportmaker::Team teamOf(Player& player) {
    reportmaker::Team team{.name = player.summary.nickname};
    size_t index = 0;
    for (const M_Lineup::OrderEntry& entry : lineupOf(player).embtlOrder) {
        const bool isAid = numberAt<BattlePosition>(index++) == kAidPosition;
        for (const LineupGrid* grid : fightersOf(player)) {
            if (grid->idx != entry.idx) continue;
            const auto fighter = fighterOf(player, *grid, itemOf(player, grid->discItemId), entry.xinfaType);
            (isAid ? team.aid : team.members).push_back(fighter);
        }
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

// No past battles are kept, so a letter's replay is fought anew.
STANDIN_FEATURE(battle) {
    on(M_Fight::reqBattleRecord, [](Player& player) {
        const int level = static_cast<int>(player.summary.level);
        return recordOf(fightMonsters(player, {monster(100005, level), monster(100006, level)}));
    });
}

}  // namespace cloudstep::standin
