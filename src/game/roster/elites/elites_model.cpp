/*
 * Answers what has been collected and claimed by joining the configured rows with the server's
 * records by id. Claims and pushes update records already held and then fire the events that the
 * window listens to. Tab positions count from 1 and follow the order that getSjjyConfig last
 * built, so it must run before positions are turned into tab ids.
 */
#include "game/roster/elites/elites_model.h"

#include <algorithm>

#include "game/stores/bag/bag_model.h"

namespace cloudstep {
namespace {

constexpr int kLeadingTab = 4;

}  // namespace

const M_SJJY::Reward* ElitesModel::rewardOf(int rewardId) const {
    const auto found = std::find_if(_rewards.begin(), _rewards.end(),
                                    [rewardId](const M_SJJY::Reward& reward) { return reward.id == rewardId; });
    return found == _rewards.end() ? nullptr : &*found;
}

bool ElitesModel::checkDiscipleInfoByGoodsId(GoodsId goodsId) const {
    return std::find(_disciples.begin(), _disciples.end(), goodsId) != _disciples.end() ||
           !model<BagModel>().getGoodsById(goodsId).empty();
}

void ElitesModel::succeedGetRewards(const M_SJJY::Reward& claimed) {
    for (M_SJJY::Reward& reward : _rewards) {
        if (reward.id != claimed.id) continue;
        reward.finish = claimed.finish;
        reward.progress = claimed.progress;
    }
    // Listeners refresh their rows first and only then hear of the claim, on which the window
    // reorders its tabs.
    UPDATE_UPDATEUI.fire();
    UPDATE_SUCCEED_REWARDS.fire(static_cast<int>(claimed.id));
}

void ElitesModel::onSynData(const M_SJJY::CombineInfo& push) {
    // Ids may repeat after this; the lookup only asks whether one is present. Pushed rewards, by
    // contrast, change records already held, and an unknown id is passed over.
    _disciples.insert(_disciples.end(), push.discipleInfo.begin(), push.discipleInfo.end());
    for (const M_SJJY::Reward& pushed : push.rewardsInfo) {
        for (M_SJJY::Reward& reward : _rewards) {
            if (reward.id != pushed.id) continue;
            reward.finish = pushed.finish;
            reward.progress = pushed.progress;
        }
    }
    UPDATE_UPDATEUI.fire();
}

std::vector<std::string> ElitesModel::getSjjyConfig() {
    _tabs.clear();
    for (const SjjyConfigRow& row : config<SjjyConfigRow>()) _tabs.push_back(&row);
    // Worked out once, before the sort, so that the comparison stays consistent. While tab 4
    // leads, ids 1 to 4 come out as 4, 1, 2, 3.
    const bool leads = checkAllReceive(kLeadingTab);
    std::stable_sort(_tabs.begin(), _tabs.end(), [leads](const SjjyConfigRow* a, const SjjyConfigRow* b) {
        const bool aLeads = leads && a->id == kLeadingTab;
        const bool bLeads = leads && b->id == kLeadingTab;
        if (aLeads != bLeads) return aLeads;
        return a->id < b->id;
    });
    std::vector<std::string> names;
    for (const SjjyConfigRow* row : _tabs) names.push_back(row->name);
    return names;
}

// True as soon as one row of the tab has an unfinished record, whether or not it can be claimed
// yet. Rows without a record do not count.
bool ElitesModel::checkAllReceive(int tabId) const {
    for (const SjjyRewardRow* row : getAllChapterCfgByBeType(tabId)) {
        const M_SJJY::Reward* reward = rewardOf(row->id);
        if (reward && !reward->finish) return true;
    }
    return false;
}

int ElitesModel::getTitleIdByIndex(int position) const {
    // A position outside the built order, or asked before it is built, gives 0.
    return position >= 1 && position <= std::ssize(_tabs) ? _tabs[position - 1]->id : 0;
}

ElitesTab ElitesModel::getTitleConfByIndex(int position) const {
    const int tabId = getTitleIdByIndex(position);
    return {getAllChapterCfgByBeType(tabId), config<SjjyConfigRow>().find(tabId)};
}

std::vector<const SjjyRewardRow*> ElitesModel::getAllChapterCfgByBeType(int tabId) {
    std::vector<const SjjyRewardRow*> rows;
    for (const SjjyRewardRow& row : config<SjjyRewardRow>()) {
        if (row.beType == tabId) rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    return rows;
}

bool ElitesModel::checkTabAward(int tabId) const {
    for (const SjjyRewardRow* row : getAllChapterCfgByBeType(tabId)) {
        const M_SJJY::Reward* reward = rewardOf(row->id);
        if (reward && isClaimable(*reward)) return true;
    }
    return false;
}

}  // namespace cloudstep
