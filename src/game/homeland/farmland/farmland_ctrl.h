// The farmland's traffic with the server: reclaiming, planting, harvesting and the god farm, friends' help and picks
// in their homelands, the friends who may be invited, and the pushes of plots and invitations.
#pragma once

#include <optional>

#include "game/base/ctrl_base.h"
#include "game/homeland/farmland/farmland_model.h"

namespace cloudstep {

class FarmLandCtr : public Ctrl<FarmLandModel> {
public:
    void init();
    void onEnterGame() { getModel().onEnterGame(); }

    void reclaim(int idx);
    void farming(GoodsId seedId, int idx);
    void godFarming(GoodsId seedId, int idx, RoleId friendId);
    // One harvest of the run that the caller started with setOnkeyNum.
    void harvest(GoodsId seedId, int idx);
    void helpFriendFarm(GoodsId seedId, int idx, RoleId friendId);
    void pickFriendFarm(GoodsId seedId, int idx, RoleId friendId);
    // With a friend's id, the player's own seed in that friend's god farm.
    void harvestGodFarm(GoodsId seedId, std::optional<RoleId> friendId);
    void removeGodFarm();
    void helpFarmFriendList();
    void inviteHelpFarm(RoleId roleId, FarmLandConst::HELP_TYPE helpType);
    void reqFriendGodFarm(RoleId friendId);
    // Harvests of a run that will not be sent after all: what the run gained so far is shown once the rest is in.
    void dropUnsentHarvests(int count);
    // A friend was removed: the lists and the homeland shown are read again.
    void setRemoveFreind();

private:
    // The shown homeland again: the own one, or the friend's without reopening anything.
    void refreshShown();
    void showHarvest(const std::optional<HarvestOutcome>& outcome);
};

}  // namespace cloudstep
