// What one of the daily boxes holds, and the button that claims it.
#include "game/common/widgets/reward_row.h"
#include "game/hub/task/daily_box.h"
#include "game/hub/task/task_ctrl.h"
#include "game/hub/task/task_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The picture for claimed, the one for too few points and the claim button exclude one another, so
// one of the three is visible. The state is read once when the window is built, and later changes
// to the points do not alter it.
class PopTaskReward : public View<TaskBoxArgs> {
    void initWidget() override {
        // The id must exist in the table, as at() is used without a check.
        const DailyBoxRow& box = config<DailyBoxRow>().at(args().boxId);
        text("txtNeed").setString(fillText("今日积分达到$1可领取", box.needPoint));
        child<RewardRow>("pnl_items").setGoods(box.rewards);
        const bool claimed = isDailyBoxClaimed(box);
        const bool reached = dailyPoints() >= box.needPoint;
        widget("img_done").setVisible(claimed);
        widget("img_nDone").setVisible(!claimed && !reached);
        widget("btn_get").setVisible(!claimed && reached);
    }

    void initEventFunc() override {
        // The handler keeps a reference to the config row, not a copy.
        onClick("btn_get", [this, &box = config<DailyBoxRow>().at(args().boxId)] {
            // reqDailyReward() copies the rewards into its callback, so the window can close
            // without waiting for the reply.
            ctrl<TaskCtrl>().reqDailyReward(box.id, box.rewards);
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_task_reward, PopTaskReward, {.desc = "积分宝箱", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
