// The monsters of a group as the embattle editor shows an opponent: one entry a filled seat, in seat order.
#pragma once

#include <vector>

#include "game/base/fuben_config.h"
#include "game/base/unit_config.h"
#include "game/base/windows/lineup_windows.h"

namespace cloudstep {

// Empty without such a group; a monster without a row is left out.
inline std::vector<EnemyPreview> enemySeatsOf(int monsterGroup) {
    std::vector<EnemyPreview> seats;
    const MonsterGroupRow* group = config<MonsterGroupRow>().find(monsterGroup);
    if (!group) return seats;
    for (const int monsterId : group->seats) {
        if (monsterId == 0) continue;
        const MonsterRow* monster = config<MonsterRow>().find(monsterId);
        if (!monster) continue;
        seats.push_back(
            {.model = monster->model, .nickname = monster->name, .quality = monster->quality ? monster->quality : 1});
    }
    return seats;
}

}  // namespace cloudstep
