/*
 * Keeps the latest record of each mode and announces changes by events. Records without data are
 * dropped before they are stored, so a blank reply cannot wipe what is known; others replace the
 * old record whole and are not merged into it. The store comes before the event, as listeners read
 * the model.
 */
#include "game/challenges/penglai/penglaixianyu_model.h"

#include "game/base/goods/bag_config.h"
#include "game/battle/result_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

bool isEmpty(const M_BaiGuDong::GridData& data) {
    return !data.placeInfo.has() && !data.sumScore.has() && !data.evaluat.has();
}

bool isEmpty(const M_QingLongGuan::PalaceData& data) {
    return !data.state.has() && !data.enemyHPRatio.has() && !data.evaluat.has();
}

}  // namespace

void PenglaixianyuModel::init() {
    _creationLevel = model<RoleModel>().getLv();
}

std::optional<GoodsAmounts> PenglaixianyuModel::getBoxAward(int cellType) const {
    const BgdTypeRow* row = config<BgdTypeRow>().find(cellType);
    if (!row) return std::nullopt;
    // The steps must rise by level, since the first that reaches the role's level wins. With steps
    // {30, 7} and {60, 8}, level 30 gets drop 7, level 45 gets drop 8 and level 61 gets nothing.
    for (const std::vector<std::int64_t>& step : row->param1) {
        if (step.size() < 2) {
            logw("bgd_type_config {}: a step without a level and a drop", cellType);
            continue;
        }
        if (step[0] >= _creationLevel) return getDropGoods(static_cast<int>(step[1]));
    }
    return std::nullopt;
}

void PenglaixianyuModel::updateUIBGJDG() {
    // The slot may hold another mode's reply; the pointer is then null and no event fires.
    if (const auto* reply = model<ResultModel>().getSaveData().as<M_BaiGuDong::Challenge>()) {
        EVENT_UPDATE_UPDATEBGJGD.fire({.fubenData = *reply});
    }
}

void PenglaixianyuModel::setData_baigudong(const M_BaiGuDong::GridData& data) {
    // The namespace has to be named: the class's own isEmpty, which takes island data, hides the
    // two functions above.
    if (!cloudstep::isEmpty(data)) _grid = data;
}

void PenglaixianyuModel::setData_biYouGong(const M_QingLongGuan::PalaceData& data) {
    if (cloudstep::isEmpty(data)) return;
    _palace = data;
    EVENT_UPDATE_CURRGATE.fire();
}

void PenglaixianyuModel::onSynData_biYouGong(const M_QingLongGuan::PalaceData& data) {
    if (cloudstep::isEmpty(data)) return;
    _palace = data;
    // A push fires its own event with the data, and not the one that fetched data fires.
    EVENT_UPDATE_ONSYNCBYG.fire(data);
}

void PenglaixianyuModel::setRewardInfo_biYouGong(const M_QingLongGuan::RewardInfo& info) {
    if (!info.rewardInfo.has() && !info.enemyHPRatio.has()) return;
    _rewards = info;
    EVENT_UPDATE_CURRGATE.fire();
}

bool PenglaixianyuModel::isEmpty(const M_Ebi::ChapterData& data) {
    return !data.chapter.has() && !data.teamList.has() && !data.surplusCount.has();
}

void PenglaixianyuModel::setDataCurrGateJAD(const M_Ebi::ChapterData& data) {
    // Also keeps the island's badge rule from looping: it asks for the chapter while there is
    // none, so an event for an empty reply would make it ask again at once.
    if (isEmpty(data)) return;
    _island = data;
    EVENT_UPDATE_CURRGATE.fire();
}

void PenglaixianyuModel::setTongGuanReward(const M_Ebi::Challenge& reply) {
    _clearance = IslandClearance{.evaluateLevel = *reply.evaluateLevel, .rewards = toAmounts(reply.evaluateRewards)};
}

std::optional<GoodsAmounts> PenglaixianyuModel::getRewardByRankPosition(std::int64_t place) {
    // Rows are tried in table order. With ranges 1 to 1 and 2 to 5, place 3 gets the second row's
    // rewards and place 6 gets nothing.
    for (const PhoenixRankRewardRow& row : getRewardConf()) {
        if (row.holds(place)) return row.rankReward;
    }
    return std::nullopt;
}

}  // namespace cloudstep
