// The brewery's traffic with the server: brewing and combining liquor, a disciple's affinity and liquor capacity,
// raising that capacity, swapping or resetting a disciple's drinking, banquets held and attended, and the push of the
// banquet invitations waiting.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/homeland/brewery/brewliquor_model.h"

namespace cloudstep {

struct BrewOrder {
    int times = 0;
    GoodsId mateialsId;
    GoodsId waterId;
};

class BrewliquorCtrl : public Ctrl<BrewliquorModel> {
public:
    void init();

    void reqMakeBrew(const BrewOrder& order);
    void reqCombineLiquor(GoodsId liquorId, int times);
    void reqGetFeastInfo();

    // What a disciple has drunk, which a reset gives back; and the reset itself.
    void getDrinksInfo(GoodsId goodsId);
    void reqDrinkBrewReset(GoodsId discipleId);
    void reqDrinkingLiquorSwop(GoodsId discipleId, GoodsId swopDiscipleId);
    void reqGetAffinityList();

    // The friends entertained already, a banquet held for a friend, and a feast attended.
    void reqGetEntertainRole();
    void reqLiquorSwop(RoleId roleId);
    void reqPartygoing();

    // What a reply gave: nothing for none, one goods in the single popup, several in the list.
    static void showRewar(const GoodsAmounts& goods);
};

}  // namespace cloudstep
