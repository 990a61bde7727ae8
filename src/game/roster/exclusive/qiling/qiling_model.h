// Whose qiling, the spirit of a disciple's exclusive equipment, the role has beaten, and the boxes that this has
// earned.
#pragma once

#include <vector>

#include "game/base/qiling_config.h"
#include "pb/qiling.h"
#include "runtime/model_base.h"

namespace cloudstep {

class QilingModel : public ModelBase {
public:
    // The server took a challenge, or paid a box: what it keeps for the board has changed.
    Event<> EVENT_CHALLENGED;
    Event<> EVENT_BOX_CLAIMED;

    void setQilingData(const M_QiLing::QilingData& data) { _data = data; }
    const M_QiLing::QilingData& getQilingData() const { return _data; }

    // Of the leader's rows, only the one of its present look.
    static std::vector<const QilingChallengeRow*> getAllChallengeConfig();
    static const Table<QilingRewardRow>& getAllRewardConfig() { return config<QilingRewardRow>(); }
    // The recast rows of a disciple's exclusive equipment, from level 0; empty when it has none.
    static std::vector<int> getRecastLevelIDsConfig(GoodsId discipleId);

    // What winning the challenge under way gives, to be shown when its battle has ended.
    void setSaveRewards(GoodsAmounts rewards) { _rewards = std::move(rewards); }
    const GoodsAmounts& getSaveRewards() const { return _rewards; }

private:
    M_QiLing::QilingData _data;
    GoodsAmounts _rewards;
};

}  // namespace cloudstep
