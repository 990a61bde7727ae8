// The alliance salary: the salary tasks of the period with their progress, the points earned, what they would pay at
// the player's position, the bonus of each position, and the claim of a salary that waits.
#include "engine/widgets/image.h"
#include "engine/widgets/loading_bar.h"
#include "game/base/res_type.h"
#include "game/base/task_config.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_salary/guild_salary_rules.h"
#include "game/social/guild_salary/guild_salary_windows.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/task/task_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr SystemId kGuildFengluHelp{1018};

// Returns a reference, either into the task model or to `none`. The fallback is static because a
// local one would be gone when the caller reads it.
const M_Task::SalaryData& salaryData() {
    static const M_Task::SalaryData none;
    const M_Task::TaskList* group = model<TaskModel>().getTsDataGroup(TaskType::DMFL);
    return group && group->salaryData.has() ? *group->salaryData : none;
}

// Draws in two parts that are refreshed separately: the task list, and the top with the points,
// estimate and bonuses. Both read the task model anew at each event, but with the position and
// level fixed in initWidget. The claim button is the only thing redraw touches.
class SysGuildFenglu : public View<> {
    void initWidget() override {
        // The position and the level are taken once: a change while the screen is open changes neither.
        GuildModel& guild = model<GuildModel>();
        _position = salaryPosition(guild.getGuildSelfInfo());
        _level = guild.getGuildLevel();
        // The widgets are named by position number, txtAdd2 for the chief up to txtAdd5 for a
        // member. Pushing them in that order makes index 0 the chief, which drawTop relies on to
        // get back from index to position.
        for (int position = GuildConst::CHIEF; position <= GuildConst::MEMBER; ++position) {
            _bonuses.emplace_back(text("txtAdd" + std::to_string(position)));
        }
        // The list must be created before the first set, as create gives it its parent, its cell
        // and the function that fills a row.
        _tasks.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTask"), .interval = 8},
                      [](TableViewCell& row, const M_Task::TaskRecord& task, int) { fillTask(row, task); });
        _tasks.set(ordered());
        // The only call with `true`: the reduced estimate appears on opening and stays until
        // salary data arrives.
        drawTop(true);
    }

    void initEventFunc() override {
        onClick("btnHelper", [] { viewMgr().showUI(pop_game_tips, {.systemId = kGuildFengluHelp}); });
        onClick(*_btnGetFeng, [] { viewMgr().showUI(pop_guild_fenglu_receive); });
        TaskModel& tasks = model<TaskModel>();
        // This event redraws the tasks alone; the points and the estimate wait for
        // EVENT_SALARY_DATA.
        addModelEvent(tasks.EVENT_DAILY_TASK_REDDOT, [this] { _tasks.set(ordered()); });
        addModelEvent(tasks.EVENT_SALARY_DATA, [this] {
            _tasks.set(ordered(), true);
            drawTop(false);
        });
        // A claim that went through shows or hides the claim button again.
        refreshOn(tasks.EVENT_SALARY_PAID);
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    // Builds the list from the model's current group on each call, and gives an empty one while
    // there is no group.
    std::vector<M_Task::TaskRecord> ordered() const {
        const M_Task::TaskList* group = model<TaskModel>().getTsDataGroup(TaskType::DMFL);
        return group ? orderSalaryTasks(*group->list, _level) : std::vector<M_Task::TaskRecord>{};
    }

    // The same points can show two amounts: a base of 100 with a 10 percent bonus gives 88 on
    // opening (100 / 1.25 x 1.1) and 110 on a later draw.
    void drawTop(bool opening) {
        const std::int64_t points = salaryData().salaryPoint;
        const std::int64_t estimate = salaryEstimate(points, _position, opening);
        _cellSalary->show({ResType::YUANBAO, estimate});
        _txtEstimate->setString(estimate);
        _txtAdd->setString(fillText("(+$1%)", salaryAdd(_position)));
        for (size_t at = 0; at < _bonuses.size(); ++at) {
            // The index counts from the chief: entry 0 asks for position 2, entry 3 for position
            // 5.
            _bonuses[at]->setString(fillText("$1%", salaryAdd(GuildConst::CHIEF + static_cast<int>(at))));
        }
        const std::int64_t most = maxSalaryPoint();
        _txtPoint->setString(points);
        _txtMax->setString(most);
        _barPoint->setProgress(static_cast<double>(points), static_cast<double>(most));
    }

    // Any salary data that carries `canGet`, false too, offers the claim.
    void redraw() override { _btnGetFeng->setVisible(salaryData().canGet.has()); }

    // Sets every part of the row whether or not the table rows are found, so a cell filled again
    // keeps nothing of its former task. The task row gives just the icon; the text, the points and
    // the jump come from the condition row.
    static void fillTask(TableViewCell& row, const M_Task::TaskRecord& task) {
        const TaskRow* taskRow = config<TaskRow>().find(static_cast<int>(task.taskId));
        const TaskConditionRow* condition = config<TaskConditionRow>().find(static_cast<int>(task.condId));
        // Picture 1 stands in when the task has no row or its icon is not positive.
        const int icon = taskRow && taskRow->icon > 0 ? taskRow->icon : 1;
        row.image("imgIcon").loadTexture(fillText("res/csbimages/main_icon/$1.png", icon));
        row.text("txtDes").setString(condition ? condition->desc : std::string());
        row.text("txtProg").setString(fillText("进度:$1/$2", *task.progress->num, *task.progress->targetNum));
        row.text("txtReward").setString(fillText("俸禄积分x$1", condition ? condition->salaryPoint : 0));
        const bool finished = task.finish;
        // The finished mark takes the place of the progress text and the go button, so the two
        // sides must be switched together.
        row.widget("imgFinish").setVisible(finished);
        row.widget("txtProg").setVisible(!finished);
        row.widget("btnGo").setVisible(!finished);
        // Copied out as a plain id, since the click handler runs long after this call. Without a
        // condition row it is a default id, and the press does nothing.
        const FunctionId jump = condition ? condition->jumpId : FunctionId{};
        row.onClick("btnGo", [jump] {
            if (jump) ctrl<JumpCtrl>().jumpToFunction(jump);
        });
    }

    int _position = GuildConst::MEMBER;
    std::int64_t _level = 0;
    ListOf<M_Task::TaskRecord> _tasks;
    Found<ItemCell> _cellSalary{this, "cellSalary"};
    Found<Text> _txtEstimate{this, "txtEstimate"};
    Found<Text> _txtAdd{this, "txtAdd"};
    // Filled in initWidget, one entry for each position; drawTop needs it complete, so the first
    // draw comes after that loop.
    std::vector<Weak<Text>> _bonuses;
    Found<LoadingBar> _barPoint{this, "barPoint"};
    Found<Text> _txtPoint{this, "txtPoint"};
    Found<Text> _txtMax{this, "txtMax"};
    Found<Widget> _btnGetFeng{this, "btnGetFeng"};
};

}  // namespace

VIEW_CLASS(sys_guild_fenglu, SysGuildFenglu, {.desc = "道盟俸禄", .wtype = VC::SYSTEM})

}  // namespace cloudstep
