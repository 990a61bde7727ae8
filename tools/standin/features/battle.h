// Fights for the handlers of the modes:
//
//     const auto outcome = fightMonsters(player, {monster(101, 3), monster(102, 3)}, sceneId);
//     reply.report = recordOf(outcome);
//     reply.ret = retOf(outcome);
#pragma once

#include "game/base/lineup_const.h"
#include "pb/fight.h"
#include "reportmaker/report_maker.h"
#include "standin/player.h"

namespace cloudstep::standin {

using reportmaker::monster;

// The player's lineup as it stands, for a Matchup of one's own (several waves, another player). Given a count of
// places, only those who stand at the first places of his battle order fight: a mode's format of so many on so many.
reportmaker::Team teamOf(Player& player, size_t places = LineupConst::kGridCount);

// A robot's team of the disciples its lineup shows, one fighter for each, as strong as the fighter at that place of the
// player's lineup (round again when the robot has more); the caller weakens it as its mode does.
reportmaker::Team robotTeamOf(Player& player, std::string name, UNIT_CONF_TYPE type, const std::vector<int>& confIds);

reportmaker::Outcome fightMonsters(Player& player, std::vector<reportmaker::Fighter> monsters, int sceneId = 3018);

M_Fight::BattleRecord recordOf(const reportmaker::Outcome& outcome);

// Keeps the battle for a letter that names it by the id given, so that the letter's replay shows it as it was fought.
std::string keepBattle(Player& player, const reportmaker::Outcome& outcome);
// Once no letter names it any more; an unknown id is refused when it is asked for.
void forgetBattle(Player& player, const std::string& battleId);

inline int retOf(const reportmaker::Outcome& outcome) {
    return static_cast<int>(outcome.report.battleResult);
}

}  // namespace cloudstep::standin
