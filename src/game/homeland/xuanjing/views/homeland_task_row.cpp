/*
 * Fills one task cell by joining the task's record with its condition row and its look row, and
 * tells where the task's jump leads.
 */
#include "game/homeland/xuanjing/views/homeland_task_row.h"

#include "game/base/goods/goods_icons.h"
#include "game/homeland/xuanjing/xuanjing_config.h"
#include "game/homeland/xuanjing/xuanjing_const.h"
#include "runtime/text_format.h"
#include "ui/components/table_view_cell.h"

namespace cloudstep {

void showHomelandTask(TableViewCell& row, const TaskRecord& task) {
    const TaskConditionRow* condition = config<TaskConditionRow>().find(static_cast<int>(*task.condId));
    if (!condition) return;
    const HomelandTaskLookRow* look = config<HomelandTaskLookRow>().find(condition->id);
    // A missing look row affects only the icon; the texts and buttons are still filled.
    row.image("imgIcon").loadTexture(XuanJingConst::IconPath(look ? look->icon : std::string()));
    row.text("txtTitle").setString(fillText("进度：$1/$2", task.progress->num, condition->param1.value_or(0)));
    row.text("txtName").setString(condition->title);
    row.text("txtMiaoShu").setString(condition->desc);
    // Only the first reward is shown. Without one, the number is blanked and the icon hidden, so a
    // reused cell keeps nothing of its last task's reward.
    const bool rewarded = !condition->reward.empty();
    row.text("txtNum").setString(rewarded ? numberText(condition->reward.front().amount) : "");
    Image& reward = row.image("imgRewardIcon");
    reward.setVisible(rewarded);
    if (rewarded) reward.loadTexture(iconMgr::getGoodsSmallIconPath(condition->reward.front().goodsId));
    const bool complete = task.complete.orElse(false);
    const bool finish = task.finish.orElse(false);
    // Complete but not finished shows btnGet, both shows btnFinish, neither shows btnGo, so at
    // most one button is visible.
    row.widget("btnGet").setVisible(complete && !finish);
    row.widget("btnFinish").setVisible(complete && finish);
    row.widget("btnGo").setVisible(!complete && !finish);
    // Not swallowing lets a touch that lands on the button go on to what lies beneath it.
    row.widget("btnGet").setSwallowTouches(false);
    row.widget("btnGo").setSwallowTouches(false);
}

// A condition without a row gives a default FunctionId.
FunctionId homelandTaskJump(const TaskRecord& task) {
    const TaskConditionRow* condition = config<TaskConditionRow>().find(static_cast<int>(*task.condId));
    return condition ? condition->jumpId : FunctionId{};
}

}  // namespace cloudstep
