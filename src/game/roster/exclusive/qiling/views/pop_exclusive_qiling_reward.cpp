// What a box of the qiling score bar holds, and claiming it.
#include "game/base/windows/qiling_windows.h"
#include "game/common/widgets/reward_row.h"
#include "game/roster/exclusive/qiling/qiling_ctrl.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr float kExclusiveQilingRewardNameSize = 22;

// The box's state comes with the arguments and isn't followed afterwards. Exactly one of the three
// widgets is visible: done when claimed, not done when the score falls short, and the button when
// the box is reached but unclaimed.
class PopExclusiveQilingReward : public View<QilingBox> {
    void initWidget() override {
        auto& items = child<RewardRow>("pnl_items");
        items.setGoods(config<QilingRewardRow>().at(args().id).reward);
        for (ItemCell* cell : items.cells()) cell->showGoodsName({.fontSize = kExclusiveQilingRewardNameSize});
        widget("img_done").setVisible(args().isComplete);
        widget("img_nDone").setVisible(!args().isComplete && !args().isFinish);
        widget("btn_get").setVisible(!args().isComplete && args().isFinish);
    }

    void initEventFunc() override {
        onClick("btn_get", [this] {
            // The popup closes without waiting for the reply. On success QilingCtrl shows the
            // rewards, and EVENT_BOX_CLAIMED makes an open board redraw its boxes.
            ctrl<QilingCtrl>().reqReward(args().id);
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_exclusive_qiling_reward, PopExclusiveQilingReward,
           {.desc = "器灵宝箱", .file = "equip/pop_exclusive_qiling_reward", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
