// The city defence's traffic with the server: the monster list and its push of a find, one monster's HP, a challenge,
// the reward targets and their claims, and the moral record. A reply that comes after the player has left the
// alliance that asked changes nothing. It also opens what follows a fight: the alert of a find, the monster repelled.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/social/guild_xiqi/guild_xiqi_model.h"

namespace cloudstep {

class XiQiCtrl : public Ctrl<XiQiModel> {
public:
    void init();

    void reqChapters();
    void reqMonsterInfo(std::int64_t id);
    // `onStarted` runs once the battle is under way; a refusal is toasted and starts nothing.
    void chalGuardMonster(const M_GuardCity::Challenge& challenge, Callback<> onStarted = {});
    void reqMoralReward(int id);
    void oneKeyMoralReward();
    void reqMoralRewardInfo();
    void reqMoralRecord();

    // After a won campaign fight or a sweep: the find waiting is announced when the city defence is open to the
    // player, and forgotten either way.
    void setPapPao();
    // After a city-defence fight's result windows: the monster repelled shows what that gives.
    void setXiQiSuccess();

private:
    bool answersFor(std::optional<std::int64_t> asked) const;
    void raiseBubble();

    bool _hadList = false;
    bool _bubbleRaised = false;
};

}  // namespace cloudstep
