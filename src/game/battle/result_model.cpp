/*
 * Holds copies of levels and experience from before a fight, to compare with the live models once
 * it is over. The result slot must be filled before a window is chosen. An old snapshot and its
 * getDiscipleNewExp counterpart together feed gainedExp.
 */
#include "game/battle/result_model.h"

#include "game/base/windows/result_windows.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

DiscipleSnapshot snapshotOf(const Item& item) {
    return {.itemId = item.itemId,
            .goodsId = item.goodsId,
            .level = static_cast<int>(item.discipleData.level),
            .exp = item.discipleData.exp,
            .quality = static_cast<int>(item.discipleData.quality)};
}

}  // namespace

std::string_view ResultModel::resultWindowOf(GAME_TYPED gameType) const {
    if (gameType == GAME_TYPED::PUPPET_GAME ? _result.point > 0 : isWon()) return pop_fuben_win;
    return gameType == GAME_TYPED::BLOODY ? "pop_bloody_failure" : pop_fuben_failure.name;
}

void ResultModel::saveOldRoleInfo() {
    _role = {model<RoleModel>().getLv(), model<RoleModel>().getResNum(ResType::EXP)};
}

void ResultModel::saveOldDisData() {
    _disciples.clear();
    const std::vector<LineupGrid>& grids = model<LineupModel>().grids();
    // Place 0 is the leader's; a place whose disciple the bag does not hold is skipped.
    for (size_t place = 1; place < grids.size(); ++place) {
        const Item* item = model<BagModel>().getGoodsInfoByItemId(grids[place].discItemId);
        if (item) _disciples.push_back(snapshotOf(*item));
    }
}

DiscipleSnapshot ResultModel::getDiscipleNewExp(const DiscipleSnapshot& before) {
    const Item* item = model<BagModel>().getGoodsInfoByItemId(before.itemId);
    return item ? snapshotOf(*item) : before;
}

Amount ResultModel::gainedExp(const DiscipleSnapshot& before, const DiscipleSnapshot& after) {
    Amount gained = after.exp - before.exp;
    // Experience counts within a level, so each level passed adds what it needed. From level 3
    // with 50 to level 5 with 20, if levels 3 and 4 need 100 and 120: 20 - 50 + 100 + 120 = 190.
    for (int level = before.level; level < after.level; ++level) {
        gained += DiscipleModel::getDisCipleNeedExp(level, before.quality);
    }
    return gained;
}

}  // namespace cloudstep
