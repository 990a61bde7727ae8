#include "reportmaker/report_maker.h"
#include "reportmaker/stored_reports.h"

namespace cloudstep::reportmaker {
namespace {

Fighter ally(int goodsId, int level) {
    Fighter fighter = monster(goodsId, level);
    fighter.type = UNIT_CONF_TYPE::DISCIPLE;
    return fighter;
}

// The disciple on offer leads three companions of the first stages against a wave it outclasses, so that its skills
// show more than once before the end.
BattleReport showcase(int star) {
    Matchup matchup{.attacker = {.name = "首充道友"}, .waves = {{}}, .sceneId = 3002, .maxRounds = 6};
    Fighter lead = ally(star, 60);
    lead.attack *= 3;
    matchup.attacker.members.push_back(lead);
    for (const int goodsId : {350026, 350002, 320001}) matchup.attacker.members.push_back(ally(goodsId, 40));
    for (const int confId : {100007, 100004, 100005, 100007})
        matchup.waves.front().members.push_back(monster(confId, 36));
    return fight(matchup).report;
}

}  // namespace

std::vector<std::pair<std::string, BattleReport>> chargeReports() {
    // The first recharge's three disciples, in the order of its files: the second, the third, then the first.
    return {{"charge_battle_report_1", showcase(350013)},
            {"charge_battle_report_2", showcase(350025)},
            {"charge_battle_report_3", showcase(350001)}};
}

}  // namespace cloudstep::reportmaker
