// The palace's windows: the run to the boss through the palace lines, its damage rewards, a line's enemies and the
// lineup editor beside them.
#pragma once

#include <vector>

#include "game/base/ids.h"
#include "pb/qinglongguan.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_yongchuangbiyougong{"sys_yongchuangbiyougong"};
inline constexpr Window<> pop_yongchuangbiyougong_reward{"pop_yongchuangbiyougong_reward"};

// An enemy disciple of a palace line, with the player it belongs to.
struct PalaceEnemy {
    M_QingLongGuan::EnemyDisciple disciple;
    RoleId roleId;
    std::int64_t colum = 0;
};
using PalaceLine = std::vector<PalaceEnemy>;

struct PalaceSituationArgs {
    PalaceLine data;
};
inline constexpr Window<PalaceSituationArgs> pop_yongchuangbiyougong_situation{"pop_yongchuangbiyougong_situation"};

struct PalaceEmbattleArgs {
    std::vector<PalaceLine> enemyData;  // Lines 1 to 5; one without enemies yet is left out.
};
inline constexpr Window<PalaceEmbattleArgs> pop_yongchuangbiyougong_embattle{"pop_yongchuangbiyougong_embattle"};

}  // namespace cloudstep
