// The homeland's level: its experience, the homeland tasks that earn it, and what the next level opens. A level
// gained while it is shown is announced.
#include "engine/widgets/loading_bar.h"
#include "game/base/task_const.h"
#include "game/homeland/xuanjing/views/homeland_task_row.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/open/jump_ctrl.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the homeland's level and its tasks, first from the data already held and again when fresh
// data comes. initWidget sends both requests; EVENT_HOMELAND_LOADED leads to showLevel and
// EVENT_TASKS_ANSWERED to readTasks. showLevel also compares the level with the last one it saw,
// opens the upgrade popup on a rise and lists the next level's openings.
class PopXuanJingLvUp : public View<> {
    void initWidget() override {
        _tasks.create(*this, {.parent = &widget("pnlTasks"), .cell = &widget("pnlTiao"), .interval = 5},
                      [this](TableViewCell& row, const TaskRecord& task, int) { fillTask(row, task); });
        ctrl<XuanJingCtrl>().reqHomelandData(HomelandKind::lvup);
        service<TaskRequests>().reqTaskList(TaskType::XUANJING, getUiName());
        showLevel();
        readTasks();
    }

    void initEventFunc() override {
        addModelEvent(model<XuanJingModel>().EVENT_HOMELAND_LOADED, [this](HomelandKind kind) {
            // Other kinds of homeland data raise the same event and are passed over.
            if (kind == HomelandKind::lvup) showLevel();
        });
        addModelEvent(model<TaskModel>().EVENT_TASKS_ANSWERED, [this](const TasksAnswered& answer) {
            // The task requests carry this window's name and the answer brings it back, so answers
            // meant for another window don't redraw this list.
            if (answer.uiName == getUiName()) readTasks();
        });
        onClick("btnXiaoGuo", [this] { showEffects(true); });
        onClick("pnlEffectBg", [this] { showEffects(false); });
    }

    // The next level's openings stand over the task list, which steps aside meanwhile.
    void showEffects(bool shown) {
        widget("pnlEffectBg").setVisible(shown);
        widget("pnlTasks").setVisible(!shown);
    }

    void showLevel() {
        const M_Homeland::BasicData& basic = model<XuanJingModel>().getData();
        const int level = static_cast<int>(basic.level.orElse(0));
        text("txtLv").setString(fillText("$1级", level));
        LoadingBar& bar = child<LoadingBar>("barExp");
        // The top level asks for no more experience: its bar stays full.
        const std::int64_t needed = basic.needExp.orElse(0);
        text("txtExp").setVisible(needed > 0);
        if (needed > 0) {
            text("txtExp").setString(fillText("$1/$2", *basic.exp, needed));
            // 150 of 200 gives 75 percent. The clamp keeps the bar full when more is held than
            // needed, as with 250 of 200. The division is reached with needed above 0.
            const double ratio = static_cast<double>(*basic.exp) / static_cast<double>(needed);
            bar.setPercent(static_cast<float>(std::clamp(ratio, 0.0, 1.0) * 100));
        } else {
            bar.setPercent(100);
        }
        // The first level seen is not announced, as _known is still empty. Later, a _known of 4
        // and a level of 5 open the popup with oldLv 4 and nowLv 5.
        if (_known && level > *_known) viewMgr().showUI(pop_xuanjing_upgrade, {.oldLv = *_known, .nowLv = level});
        // Level 0 stands for data without a level and is not remembered; otherwise the first real
        // level would be announced as a rise from 0. This must follow the comparison above, which
        // needs the old value.
        if (level > 0) _known = level;
        showNextLevel(level);
    }

    void showNextLevel(int level) {
        Widget& list = widget("vmDesc");
        list.removeAllChildren();
        for (const XuanJingModel::UpgradeOpening& opening : XuanJingModel::getUpgradeOpen(level + 1)) {
            // Rows for a level other than the very next one are left out.
            if (opening.row->homelandLv != level + 1) continue;
            // Each opening adds two labels, its name and then its description, with a stock text
            // when the description is empty.
            for (const std::string& line :
                 {opening.row->name, opening.row->showDesc.empty() ? std::string("无描述") : opening.row->showDesc}) {
                list.add<HTMLLabel>(
                    RichTextParams{.text = fillText("<font size=20 color=#FFFFFF outline=#000000,2>$1</font>", line),
                                   .textWidth = 450,
                                   .fontSize = 20,
                                   .space = 5});
            }
        }
        // Checked on the widgets, not the openings, so it also holds when the filter above dropped
        // every one of them.
        if (list.getChildren().empty()) {
            list.add<HTMLLabel>(
                RichTextParams{.text = "<font size=20 color=#FFFFFF>下一级暂无新的开启</font>", .fontSize = 20});
        }
    }

    void readTasks() { _tasks.set(model<TaskModel>().getSortTaskListByType(TaskType::XUANJING), true); }

    void fillTask(TableViewCell& row, const TaskRecord& task) {
        showHomelandTask(row, task);
        // Bound at each fill with the task's id copied in, so a row that comes to show another
        // task claims that one.
        onClick(row.widget("btnGet"), [this, taskId = *task.taskId] {
            service<TaskRequests>().reqTaskReward({.category = TaskType::XUANJING, .taskId = taskId}, getUiName());
        });
        // The target is worked out while filling. A task without one leaves the button doing
        // nothing, and the popup stays open.
        onClick(row.widget("btnGo"), [this, jump = homelandTaskJump(task)] {
            if (!jump) return;
            ctrl<JumpCtrl>().jumpToFunction(jump);
            close();
        });
    }

    ListOf<TaskRecord> _tasks;
    // The last level above zero that showLevel saw; empty until there is one.
    std::optional<int> _known;
};

}  // namespace

VIEW_CLASS(pop_xuanjing_lvup, PopXuanJingLvUp, {.desc = "玄境等级", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
