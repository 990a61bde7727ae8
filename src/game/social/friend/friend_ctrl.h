// The friend lists' traffic with the server, and what any feature may do to another player: spar, or look at their
// lineup.
#pragma once

#include <functional>

#include "game/base/ctrl_base.h"
#include "game/base/reading_again.h"
#include "game/social/friend/friend_model.h"
#include "pb/relation.h"

namespace cloudstep {

class FriendCtrl : public Ctrl<FriendModel> {
public:
    void init();

    void getFriendList();
    void getEnemyList();
    void getApplicationList();
    // Reads the applications again, without the spinner, once pushes were missed: one is lossy on the way, kept in
    // the list of applications.
    void readApplicationsAgain();
    void reqReceiveList();
    void getRecommendedFriend();
    void applicationFriend(RoleId roleId);
    void agreeApplicationFriend(RoleId roleId);
    void refusedFriend(RoleId roleId);
    void delFriend(RoleId roleId);
    // Calls back only once the player is on the blacklist.
    void addEnemy(RoleId roleId, std::function<void()> onAdded = {});
    void delEnemy(RoleId roleId);
    void searchRole(const std::string& friendName);
    void compete(RoleId roleId);
    void sendLingQi(RoleId roleId);
    void sendAllLingQi();
    void recvLingQi(RoleId roleId);
    void recvAllLingQi();
    // Without a callback, opens the lineup viewer when the player has a lineup to show.
    void reqPlayerLineupShow(RoleId roleId, std::function<void(const M_Relation::LineupShow&)> onShown = {});
    void reqSelfStageData();
    void reqStageReward(LingqiTrack type, int rewardId, const GoodsAmounts& rewardCfg);

private:
    ReadingAgain _applicationsAgain{M_Relation::getApplicationList};
};

}  // namespace cloudstep
