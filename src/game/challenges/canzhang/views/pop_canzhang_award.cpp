// The fragment raids' tasks with their progress and rewards, each claimable once complete.
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/challenges/canzhang/canzhang_reddots.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/task/task_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The list stays empty until the task list is answered. Requests carry this window's name, and
// only answers bearing that name redraw it.
class PopCanZhangAward : public View<> {
    void initWidget() override {
        // Created before the request is sent, so the list exists by the time the answer fills it.
        _tasks.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao1"), .interval = 16},
                      [this](TableViewCell& row, const TaskRecord& task, int) { fillRow(row, task); });
        service<TaskRequests>().reqTaskList(TaskType::CANZHUANG, getUiName());
    }

    void initEventFunc() override {
        addModelEvent(model<TaskModel>().EVENT_TASKS_ANSWERED, [this](const TasksAnswered& answered) {
            if (answered.uiName == getUiName()) refresh();
        });
    }

    void refresh() {
        // The badges read the same task list, so they are brought up to date together with the
        // rows.
        duoCanZangRd(true);
        std::vector<TaskRecord> tasks = model<TaskModel>().getSortTaskListByType(TaskType::CANZHUANG);
        // Moves the claimable tasks to the front and keeps the order within both groups: finished
        // A, claimable B, running C, claimable D become B, D, A, C.
        std::stable_partition(tasks.begin(), tasks.end(),
                              [](const TaskRecord& task) { return task.complete && !task.finish; });
        _tasks.set(std::move(tasks), true);
    }

    void fillRow(TableViewCell& row, const TaskRecord& task) {
        const TaskConditionRow* condition = config<TaskConditionRow>().find(static_cast<int>(*task.condId));
        row.text("txtTitle").setString(condition ? condition->desc : std::string());
        // A row has room for one reward, so only the first of the condition's list is shown. An
        // unknown condition or an empty list gives an empty reward, and an unknown condition an
        // empty title too.
        const GoodsAmount reward = condition && !condition->reward.empty() ? condition->reward.front() : GoodsAmount{};
        const Color colour = QualityNoOutlineColor(model<BagModel>().getGoodsQuality(reward.goodsId));
        for (const char* label : {"txtMiaoShu", "txt", "txtdesc1"}) row.text(label).setTextColor(colour);
        row.text("txtMiaoShu").setString(getGoodsName(reward.goodsId));
        row.text("txt").setString(fillText("x$1", reward.amount));
        Widget& icon = row.widget("imgIcon");
        // A row can be filled more than once. Its cell is found again by name and made only the
        // first time, so cells do not pile up on the icon.
        auto* cell = dynamic_cast<ItemCell*>(icon.getChildByName("cell"));
        if (!cell) {
            cell = &icon.add<ItemCell>();
            cell->setName("cell");
            cell->setPosition(icon.getContentSize().at({0.5F, 0.5F}));
        }
        cell->show(reward);
        // A row shows one of three things: the button when complete but not yet claimed, the end
        // mark when finished, otherwise the progress, such as 3/5.
        const bool claimable = task.complete && !task.finish;
        row.widget("btnGet").setVisible(claimable);
        row.widget("imgEnd").setVisible(*task.finish);
        row.widget("txtNum").setVisible(!claimable && !task.finish);
        row.text("txtNum").setString(fillText("$1/$2", *task.progress->num, *task.progress->targetNum));
        const M_Task::RewardRequest claim{
            .category = TaskType::CANZHUANG, .taskId = task.taskId, .condId = task.condId};
        // Set anew on each fill with its own copy of the claim, so a row that now shows another
        // task claims that one.
        row.widget("btnGet").setClickFunc(
            guard([this, claim] { service<TaskRequests>().reqTaskReward(claim, getUiName()); }));
    }

    ListOf<TaskRecord> _tasks;
};

}  // namespace

VIEW_CLASS(pop_canzhang_award, PopCanZhangAward,
           {.desc = "夺宝奖励", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
