// The brewery's traffic with the server: brewing and combining liquor, a disciple's affinity and liquor capacity,
// raising that capacity, swapping or resetting a disciple's drinking, banquets held and attended, and the push of the
// banquet invitations waiting.
#pragma once

#include <array>

#include "engine/scene/geometry.h"
#include "game/base/ctrl_base.h"
#include "game/homeland/brewery/brewliquor_model.h"

namespace cloudstep {

struct BrewOrder {
    int times = 0;
    GoodsId mateialsId;
    GoodsId waterId;
};

struct DrinkOrder {
    GoodsId discipleId;
    GoodsId liquorId;
};
// Where the drink floaters stand: the liquor's, then the level-up's.
using DrinkTipPoints = std::array<Vec2, 2>;

class BrewliquorCtrl : public Ctrl<BrewliquorModel> {
public:
    void init();

    void reqMakeBrew(const BrewOrder& order);
    void reqCombineLiquor(GoodsId liquorId, int times, Callback<> onRefused = {});
    void reqGetFeastInfo();

    // What a disciple has drunk, which a reset gives back; and the reset itself.
    void getDrinksInfo(GoodsId goodsId);
    void reqDrinkBrewReset(GoodsId discipleId);
    void reqDrinkingLiquorSwop(GoodsId discipleId, GoodsId swopDiscipleId, Callback<> onRefused = {});
    void reqGetAffinityList();

    // The friends entertained already, a banquet held for a friend, and a feast attended.
    void reqGetEntertainRole();
    // `onHeld` takes the host's banquet rewards, `onJoined` the host and the guest's rewards when the reply names a
    // host; `onRefused` runs after a refusal has been told.
    void reqLiquorSwop(RoleId roleId, Callback<GoodsAmounts> onHeld = {}, Callback<> onRefused = {});
    void reqPartygoing(Callback<PartyJoined> onJoined, Callback<> onRefused = {});

    // A refusal is toasted and then told to `onRefused`, so that the screen that waits on the floaters goes on.
    void reqDrinkingLiquor(const DrinkOrder& order, const DrinkTipPoints& posList, DrinkSteps steps,
                           Callback<> onRefused = {});
    // `onRaised` takes the capacity level that the disciple had before.
    void reqLiquorCapacityLvUp(GoodsId goodsId, Callback<int> onRaised, Callback<> onRefused = {});
    void reqGetLiquorCapacity(GoodsId goodsId);
    // With a callback the record is told to it alone.
    void reqGetAffinityInfo(GoodsId goodsId, Callback<> callback = {});

    // What a reply gave: nothing for none, one goods in the single popup, several in the list.
    static void showRewar(const GoodsAmounts& goods);

private:
    void afterDrinkTips(int drink, const DrinkAnswer& answer, Vec2 levelPoint);
    void closeDrinkTips(int drink, bool withoutLevelUp);

    // The drink whose floaters run; an earlier one's steps go quiet. Each step runs once, though a floater may call
    // back both when another window hides it and when it closes.
    int _drink = 0;
    enum class DrinkStage { drinking, levelShown, closed } _stage = DrinkStage::closed;
    DrinkSteps _steps;
};

}  // namespace cloudstep
