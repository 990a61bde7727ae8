// Fights a battle by a few simple rules and writes its report. The same line-ups always give the same report, and the
// stronger one wins.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/report/battle_report.h"

namespace cloudstep::reportmaker {

struct Fighter {
    UNIT_CONF_TYPE type = UNIT_CONF_TYPE::MONSTER;
    int confId = 0;
    int level = 1;
    int quality = 0;  // 0 for the table's.
    std::int64_t attack = 100;
    std::int64_t defence = 0;
    std::int64_t hp = 500;
    int row = 0;  // 1 to 6; a team whose rows are 0 is centred.
    int xinFa = 0;
    std::vector<int> skills;  // Normal, spirit, combined (0 for none); empty for the table's.
    int uid = 0;              // 0 for the next free one.
    int chi = -1;             // Zhenqi at the start; -1 for the maker's own.
};

struct Team {
    std::string name;  // Its leader is shown under it.
    std::vector<Fighter> members;
    std::vector<Fighter> aid;      // They take the places of those who fall.
    std::vector<Fighter> helpers;  // They stand by and never fight.
};

struct Matchup {
    Team attacker;
    std::vector<Team> waves;  // The defenders, one team after another.
    int sceneId = 3018;
    BATTLE_TYPE battleType = BATTLE_TYPE::LEVEL_GAME;
    int maxRounds = 15;  // After these the attacker has lost.
};

struct Outcome {
    BattleReport report;
    bool won = false;
    int rounds = 0;
    int attackersLost = 0;
    std::int64_t damageDealt = 0;

    // The report as it travels.
    std::string text() const { return encodeReport(report).dump(); }
};

// A row of monster_conf, as strong as an unequipped disciple of that level times `strength`.
Fighter monster(int confId, int level, double strength = 1);

Outcome fight(const Matchup& matchup);

}  // namespace cloudstep::reportmaker
