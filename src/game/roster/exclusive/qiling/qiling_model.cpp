/*
 * Picks the config rows that concern the role: the challenges, narrowed by the leader's present
 * model, and the recast row ids, reached from a disciple through its equipment's goods row.
 */
#include "game/roster/exclusive/qiling/qiling_model.h"

#include "game/base/goods/bag_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"

namespace cloudstep {

std::vector<const QilingChallengeRow*> QilingModel::getAllChallengeConfig() {
    constexpr int leaderRows = 8;
    const int leadModel = model<RoleModel>().getLeadModelId();
    const auto& table = config<QilingChallengeRow>();
    // The position in the table decides, not the id: rows 0 to 7 must match leadModel, while those
    // from 8 on are kept whatever their model.
    return table.where(
        [&](const QilingChallengeRow& row) { return &row - table.begin() >= leaderRows || row.model == leadModel; });
}

std::vector<int> QilingModel::getRecastLevelIDsConfig(GoodsId discipleId) {
    if (!discipleId) {
        printDebug("discipleID为空");
        return {};
    }
    const GoodsRow* equip = config<GoodsRow>().find(config<GoodsRow>().at(discipleId).equipId);
    return equip ? equip->recastLvIds : std::vector<int>{};
}

}  // namespace cloudstep
