// What a won guard fight shows in the victory window: its goods, one after the other, and a replay.
#include "engine/scene/action.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/challenges/xiuxing/xiuxing_windows.h"
#include "game/common/item/item_cell.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The horizontal distance between the centres of neighbouring cells, so the centring in onEnter
// depends on it too.
constexpr float kWinCellStep = 120;
constexpr double kRevealStep = 0.25;

class UnitXiuXingWin : public View<> {
    void initEventFunc() override {
        onClick("btnPlayBack", [] { ctrl<BattleCtrl>().restartBattle(); });
    }

    void onEnter() override {
        Widget& row = widget("pnlDropGood");
        // Emptied first, so that entering the view again doesn't add a second set of cells.
        row.removeAllChildren();
        const GoodsAmounts& rewards = model<ResultModel>().getSaveData().normalRewards;
        // Centres the cells: in a row 600 wide, three goods start at 300 - 120 * 2 / 2 = 180 and
        // stand at 180, 300 and 420. With no goods the loop below doesn't run and this value goes
        // unused.
        const float first = row.getContentSize().width / 2 - kWinCellStep * static_cast<float>(rewards.size() - 1) / 2;
        const float middle = row.getContentSize().height / 2 + 12;
        for (size_t place = 0; place < rewards.size(); ++place) {
            auto& cell = row.add<ItemCell>();
            cell.show(rewards[place]);
            cell.showGoodsName({.fontSize = 22});
            cell.setTouchEnabled(false);
            cell.setPosition({first + kWinCellStep * static_cast<float>(place), middle});
            cell.setVisible(false);
            // Each cell waits hidden for its turn: the first appears after 0.25 seconds, the third
            // after 0.75.
            cell.runAction(act::sequence(act::delay(kRevealStep * static_cast<double>(place + 1)), act::show()));
        }
    }
};

}  // namespace

VIEW_CLASS(unit_xiuxing_win, UnitXiuXingWin, {.desc = "修行胜利"})

}  // namespace cloudstep
