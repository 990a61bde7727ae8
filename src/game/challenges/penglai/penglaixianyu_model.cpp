#include "game/challenges/penglai/penglaixianyu_model.h"

namespace cloudstep {
namespace {

bool isEmpty(const M_BaiGuDong::GridData& data) {
    return !data.placeInfo.has() && !data.sumScore.has() && !data.evaluat.has();
}

bool isEmpty(const M_QingLongGuan::PalaceData& data) {
    return !data.state.has() && !data.enemyHPRatio.has() && !data.evaluat.has();
}

}  // namespace

void PenglaixianyuModel::setData_baigudong(const M_BaiGuDong::GridData& data) {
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
    if (isEmpty(data)) return;
    _island = data;
    EVENT_UPDATE_CURRGATE.fire();
}

void PenglaixianyuModel::setTongGuanReward(const M_Ebi::Challenge& reply) {
    _clearance = IslandClearance{.evaluateLevel = *reply.evaluateLevel, .rewards = toAmounts(reply.evaluateRewards)};
}

std::optional<GoodsAmounts> PenglaixianyuModel::getRewardByRankPosition(std::int64_t place) {
    for (const PhoenixRankRewardRow& row : getRewardConf()) {
        if (row.holds(place)) return row.rankReward;
    }
    return std::nullopt;
}

}  // namespace cloudstep
