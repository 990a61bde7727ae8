// The Penglai realm's state: each mode's latest data from the server, and the rewards of the realm's ranking.
#pragma once

#include <optional>

#include "game/base/goods.h"
#include "game/challenges/penglai/penglaixianyu_config.h"
#include "pb/baigudong.h"
#include "pb/qinglongguan.h"
#include "runtime/event.h"
#include "runtime/model_base.h"

namespace cloudstep {

class PenglaixianyuModel : public ModelBase {
public:
    // Fetched palace data or its rewards arrived: the realm's badges are worked out again.
    Event<> EVENT_UPDATE_CURRGATE;
    Event<M_QingLongGuan::PalaceData> EVENT_UPDATE_ONSYNCBYG;

    // A reply without data is passed over.
    void setData_baigudong(const M_BaiGuDong::GridData& data);
    const M_BaiGuDong::GridData& getData_baigudong() const { return _grid; }
    void setData_biYouGong(const M_QingLongGuan::PalaceData& data);
    void onSynData_biYouGong(const M_QingLongGuan::PalaceData& data);
    // Nothing before the first palace reply or push.
    const M_QingLongGuan::PalaceData* getData_biYouGong() const { return _palace ? &*_palace : nullptr; }
    void setRewardInfo_biYouGong(const M_QingLongGuan::RewardInfo& info);
    const M_QingLongGuan::RewardInfo* getRewardInfo_biYouGong() const { return _rewards ? &*_rewards : nullptr; }

    static const Table<PhoenixRankRewardRow>& getRewardConf() { return config<PhoenixRankRewardRow>(); }
    // The rewards of the first row whose range holds the place, or nothing.
    static std::optional<GoodsAmounts> getRewardByRankPosition(std::int64_t place);

private:
    M_BaiGuDong::GridData _grid;
    std::optional<M_QingLongGuan::PalaceData> _palace;
    std::optional<M_QingLongGuan::RewardInfo> _rewards;
};

}  // namespace cloudstep
