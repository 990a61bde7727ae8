// The boss campaign's traffic with the server: the campaign record and its push, a challenge of one monster, and a
// buff bought for a hall. A record that comes after the player has left the alliance that asked changes nothing.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/social/guild_dongzheng/guild_dongzheng_model.h"

namespace cloudstep {

class DongzhengCtrl : public Ctrl<DongzhengModel> {
public:
    void init();

    void reqDzzgData();
    // `totalHp` is the monster's full HP and `monsterNum` how many of its stage still stand. `onStarted` runs once
    // the battle is under way; a refusal is toasted and starts nothing.
    void chalDzzg(const M_GuildDzzg::Challenge& challenge, std::int64_t totalHp, size_t monsterNum,
                  Callback<> onStarted = {});
    // `onBought` runs once the server has taken the purchase; the record is asked for again.
    void buyShopBuff(const M_GuildDzzg::Purchase& purchase, Callback<> onBought = {});

private:
    void reqDzzgDataHandler(const DzzgRecord& record);
};

}  // namespace cloudstep
