// The thief fight's part of the victory window: the rewards, each with the double mark when they were doubled.
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class UnitWantedWin : public View<> {
    void initWidget() override {
        Widget& row = widget("pnlReward");
        row.removeAllChildren();
        const auto* fight = model<ResultModel>().getSaveData().as<M_Homeland::ThiefFight>();
        if (!fight) return;
        for (const Goods& reward : *fight->rewardList) {
            Widget& slot = widget("pnlGoodsItem").cloneInto(row);
            slot.setVisible(true);
            slot.get<ItemCell>("cell").show({*reward.goodsId, *reward.count});
            slot.get("imgDouble").setVisible(fight->double_.orElse(false));
        }
    }

    void initEventFunc() override {
        onClick("btnPlayBack", [] { ctrl<BattleCtrl>().restartBattle(); });
    }
};

}  // namespace

VIEW_CLASS(unit_wanted_win, UnitWantedWin, {.desc = "剿匪胜利"})

}  // namespace cloudstep
