// The elite disciples collected and how far each reward row of the elite collection has come, and the order of its
// tabs: the fourth leads while it has a reward not yet claimed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/roster/elites/elites_config.h"
#include "pb/sjjy.h"
#include "runtime/model_base.h"

namespace cloudstep {

struct ElitesTab {
    std::vector<const SjjyRewardRow*> rows;
    const SjjyConfigRow* tab = nullptr;
};

class ElitesModel : public ModelBase {
public:
    // After a push or a claim.
    Event<> UPDATE_UPDATEUI;
    // A claim has succeeded: the reward row's id.
    Event<int> UPDATE_SUCCEED_REWARDS;

    void setDiscipleInfo(std::vector<GoodsId> disciples) { _disciples = std::move(disciples); }
    const std::vector<GoodsId>& getDiscipleInfo() const { return _disciples; }
    void setRewardsInfo(std::vector<M_SJJY::Reward> rewards) { _rewards = std::move(rewards); }
    const std::vector<M_SJJY::Reward>& getRewardsInfo() const { return _rewards; }
    // Null when the server sent no record for the row.
    const M_SJJY::Reward* rewardOf(int rewardId) const;

    // Collected by the server's word, or held in the bag.
    bool checkDiscipleInfoByGoodsId(GoodsId goodsId) const;
    void succeedGetRewards(const M_SJJY::Reward& claimed);
    void onSynData(const M_SJJY::CombineInfo& push);

    // Orders the tabs and gives their names in that order.
    std::vector<std::string> getSjjyConfig();
    bool checkAllReceive(int tabId) const;
    int getTitleIdByIndex(int position) const;
    ElitesTab getTitleConfByIndex(int position) const;
    static std::vector<const SjjyRewardRow*> getAllChapterCfgByBeType(int tabId);
    static const SjjyRewardRow* getSjjyRewardCfgById(int rewardId) { return config<SjjyRewardRow>().find(rewardId); }
    // Whether a reward of the tab waits to be claimed.
    bool checkTabAward(int tabId) const;

    static bool isClaimable(const M_SJJY::Reward& reward) { return !reward.finish && reward.progress >= 100; }

private:
    std::vector<GoodsId> _disciples;
    std::vector<M_SJJY::Reward> _rewards;
    std::vector<const SjjyConfigRow*> _tabs;
};

}  // namespace cloudstep
