// The evil invasion's traffic with the server: the event's data, the boss and player challenges, the players to
// challenge, the reward claim, the members who take part, and the push that opens or closes the event or calls the
// members to it.
#pragma once

#include "game/base/battle_const.h"
#include "game/base/ctrl_base.h"
#include "game/social/guild_puppet/guild_puppet_model.h"

namespace cloudstep {

class PuppetCtrl : public Ctrl<PuppetModel> {
public:
    void init();

    void reqClientData();
    // `onStarted` runs once the battle is under way; a refusal starts nothing.
    void challenge(Callback<> onStarted = {});
    void chalPlayer(RoleId roleId, Callback<> onStarted = {});
    void reqChallengePlayers();
    void reqRoleRewards();
    void reqGuildMembers();

private:
    void fight(GAME_TYPED gameType, std::optional<RoleId> target, Callback<> onStarted);
    void onShow(std::int64_t flag);
};

}  // namespace cloudstep
