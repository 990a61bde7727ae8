// The god name: promotion needs the power of the present rank's row and spends its goods and resource. Each rank
// grants the leader the attributes of its row.
#include "game/stores/role/role_config.h"
#include "pb/errors/disciple.h"
#include "pb/errors/game.h"
#include "pb/role.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

void promote(Player& player) {
    const M_Role::roleDetailInfo& role = roleOf(player);
    const GodNameRow* row = getGodNameConfById(role.godNameLv);
    require(row && getGodNameConfById(role.godNameLv + 1), DiscipleError::godNameLvMax);
    require(!row->needFightPt || role.fightPoint >= *row->needFightPt, GameError::fightPointNotEnough);
    GoodsAmounts cost;
    if (!row->Consume.empty()) cost.push_back(row->Consume.front());
    if (!row->resConsume.empty()) cost.push_back(row->resConsume.front());
    spend(player, cost);
    changeRole(player, {.godNameLv = role.godNameLv + 1});
    // The new rank's attributes go to the leader, and the power with them.
    refreshLineup(player);
}

}  // namespace

STANDIN_FEATURE(xianming) {
    onVeteran([](Player& player) { grant(player, {{GoodsId(119301), 6}}); });
    on(M_Role::godNameUp, promote);
}

}  // namespace cloudstep::standin
