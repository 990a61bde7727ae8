// The part of the victory window for a thief fight or a palace hunt: the rewards, each with the double mark when they
// were doubled.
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
        const BattleResult& result = model<ResultModel>().getSaveData();
        for (const GoodsAmount& reward : result.rewards) {
            Widget& slot = widget("pnlGoodsItem").cloneInto(row);
            slot.setVisible(true);
            slot.get<ItemCell>("cell").show({reward.goodsId, reward.amount});
            slot.get("imgDouble").setVisible(result.doubled);
        }
    }

    void initEventFunc() override {
        onClick("btnPlayBack", [] { ctrl<BattleCtrl>().restartBattle(); });
    }
};

}  // namespace

VIEW_CLASS(unit_wanted_win, UnitWantedWin, {.desc = "剿匪胜利"})

}  // namespace cloudstep
