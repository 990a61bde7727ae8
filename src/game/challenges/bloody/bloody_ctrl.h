// The ten-formations tower's traffic: the day, the start of a run, the fights, the buffs, the group rewards and the
// revives; and the routing that keeps the one screen open that fits the run.
#pragma once

#include <optional>
#include <string_view>

#include "game/base/ctrl_base.h"
#include "game/challenges/bloody/bloody_model.h"

namespace cloudstep {

class BloodyCtrl : public Ctrl<BloodyModel> {
public:
    void init();

    void getData();
    void start();
    // The enemy's card, 1 to 3. Nothing is sent while a battle is under way.
    void startBattle(int index);
    void choseBuff(int index);
    void getStageReward();
    // The defeat popup has ended the battle display; the guard stays up until the reply.
    void revive();
    void getLastChalReward();
    void getCHapterReward();
    // The day's discounted goods, once the player accepted the offer.
    void buyDiscountGoods();

    // Closes the tower screens and opens the one given.
    static void route(std::optional<std::string_view> screen);

private:
    void afterPlayback();
    void afterBattle();
    void afterBattleStep();
};

}  // namespace cloudstep
