// The daily tasks with the day's points and boxes, and on a second tab the achievements.
#include "engine/widgets/loading_bar.h"
#include "game/base/goods/bag_config.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/item/item_cell.h"
#include "game/hub/task/daily_box.h"
#include "game/hub/task/task_ctrl.h"
#include "game/hub/task/task_windows.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/effect.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kFallbackCondition = 100001;
constexpr int kTaskMainClaimableEffect = 5163;

// fillRow() takes the first reward without a check, so a task whose condition is unknown or has no
// reward borrows the fallback row. That row must therefore exist and have a reward itself.
const TaskConditionRow& conditionOfTaskMain(const TaskRecord& task) {
    const TaskConditionRow* row = config<TaskConditionRow>().find(task.condId);
    if (row && !row->reward.empty()) return *row;
    printDebug("task condition {} has no reward", *task.condId);
    return config<TaskConditionRow>().at(kFallbackCondition);
}

// Two pages share one row template and one fillRow(), and _page points at the page on show.
// Showing the window requests that page's list; the reply lands in TaskModel and comes back as
// EVENT_TASKS_ANSWERED under this window's name, which redraws the rows from the model.
class SysTaskMain : public View<> {
    struct Page {
        TaskType type;
        std::string_view panel;
        std::string_view listHolder;
        // Stays without a view until showPage() first opens the page.
        ListOf<TaskRecord> tasks = {};
    };

    void initWidget() override {
        const bool oneKey = model<OpenModel>().systemIsOpen(systemOf("btnOneKey", sys_task_main));
        // The layout has two point bars, one for when claiming all at once is open and one for
        // when it is not. The box buttons are looked up inside the chosen bar, so this must be set
        // before initBox() runs.
        _points = widget(oneKey ? "pnl_bar1" : "pnl_bar2");
        _points->setVisible(true);
        _rowTemplate = widget("pnl_model");
        for (int number = 1; number <= kDailyBoxes; ++number) initBox(number);

        auto& tabs = child<TabBar>("nodeTopBar");
        // Tabs count from 1: the first is the daily page, and any other value means the
        // achievements.
        tabs.setTabs({"每日任务", "上仙成就"}, guard([this](int tab) { showPage(tab == 1 ? _daily : _achievements); }));
        pushRedDot(tabs.tab(1));
        pushRedDot(tabs.tab(2));
    }

    void initEventFunc() override {
        onClick("btnOneKey", [this] {
            // With nothing to claim, the player gets a tip and no request is sent.
            if (!hasDailyRewards()) return viewMgr().showTip("暂无奖励可领取");
            ctrl<TaskCtrl>().reqAllTaskReward(TaskType::MRRW, getUiName());
        });
        addModelEvent(model<TaskModel>().EVENT_DAILY_TASK, [this](TaskType type) { refreshFor(type); });
        addModelEvent(model<TaskModel>().EVENT_TASKS_ANSWERED, [this](const TasksAnswered& answer) {
            // Replies meant for other windows are skipped, as are those that arrive while this one
            // is hidden; active() asks again at the next show.
            if (answer.uiName == getUiName() && isShown()) refreshFor(answer.taskType);
        });
    }

    void active(bool show) override {
        View::active(show);
        if (show) ctrl<TaskCtrl>().reqTaskList(_page->type, getUiName());
    }

    // A daily change redraws the daily page even behind the achievements, because the points and
    // boxes belong to it. The page on show is redrawn whatever the type, also when none is given.
    void refreshFor(std::optional<TaskType> type) {
        if (type == TaskType::MRRW && _page != &_daily) refresh(_daily);
        refresh(*_page);
    }

    void showPage(Page& page) {
        _page = &page;
        for (Page* each : {&_daily, &_achievements}) widget(each->panel).setVisible(each == &page);
        if (!page.tasks.view()) {
            // The row callback keeps a reference to the page, which is sound because both pages
            // are members of this view and never move within it.
            page.tasks.create(
                *this, {.parent = &widget(page.listHolder), .cell = &*_rowTemplate, .interval = 6},
                [this, &page](TableViewCell& row, const TaskRecord& task, int) { fillRow(row, page, task); });
        }
        refresh(page);
    }

    void refresh(Page& page) {
        // The rows are always taken from the model, so a refresh before the reply shows what was
        // last stored.
        page.tasks.set(model<TaskModel>().getTaskLsByType(page.type));
        if (&page == &_daily) showPoints();
    }

    void fillRow(TableViewCell& row, const Page& page, const TaskRecord& task) {
        const TaskConditionRow& condition = conditionOfTaskMain(task);
        const GoodsAmount& reward = condition.reward.front();
        row.get<ItemCell>("itemNode").show(reward);
        row.text("lbl_award1").setString(fillText("$1x$2", config<GoodsRow>().at(reward.goodsId).name, reward.amount));
        row.text("lbl_award2").setVisible(condition.dailyPoint > 0);
        row.text("lbl_award2").setString(fillText("积分x$1", condition.dailyPoint));
        row.text("lbl_desc").setString(condition.desc);
        const std::int64_t target = task.progress.targetNum;
        // A complete task shows at least its target: a recorded 3 of 5 reads 5/5 once complete,
        // while 7 of 5 stays 7/5.
        const std::int64_t count = std::max<std::int64_t>(task.progress.num, task.complete ? target : 0);
        row.text("lbl_cdtn").setString(fillText("$1/$2", count, target));

        // A finished task shows neither button; otherwise `complete` decides between claiming and
        // going there.
        row.widget("img_done").setVisible(task.finish);
        row.widget("btn_get").setVisible(task.complete && !task.finish);
        row.widget("btn_goto").setVisible(!task.complete && !task.finish);
        // The handler gets its own copy of the ids, since `task` is only a reference passed in for
        // this call.
        const M_Task::RewardRequest claim{.category = page.type, .taskId = task.taskId, .condId = task.condId};
        row.onClick("btn_get", [this, claim] { ctrl<TaskCtrl>().reqTaskReward(claim, getUiName()); });
        row.onClick("btn_goto", [jump = condition.jumpId] {
            // A condition without a jump target leaves the button without effect.
            if (jump) ctrl<JumpCtrl>().jumpToFunction(jump);
        });
    }

    Button& box(int number) { return button(*_points, "btn_box" + std::to_string(number)); }

    void initBox(int number) {
        const DailyBoxRow& row = dailyBox(number);
        text(box(number), "txtNeed").setString(row.needPoint);
        const float length = widget(*_points, "img_barBg").getContentSize().width;
        // Places the box along the bar in proportion to its points. On a bar 400 wide whose last
        // box needs 100 points, a box that needs 25 stands at 100. The last box must need the most
        // points, and more than zero, for all of them to fit on the bar.
        box(number).setPositionX(length * static_cast<float>(row.needPoint) /
                                 static_cast<float>(dailyBox(kDailyBoxes).needPoint));
        // showPoints() finds the dot again by this name.
        createRedDian(box(number), Vec2{0.9F, 0.85F}).setName("redNode");
        onClick(box(number), [id = row.id] { viewMgr().showUI(pop_task_reward, {id}); });
    }

    void showPoints() {
        text(*_points, "lbl_inter").setString(dailyPoints());
        // The bar is full at the points of the last box, the same scale by which initBox() places
        // the boxes.
        child<LoadingBar>(*_points, "loadingbar")
            .setProgress(static_cast<double>(dailyPoints()), dailyBox(kDailyBoxes).needPoint);
        for (int number = 1; number <= kDailyBoxes; ++number) {
            const DailyBoxState state = dailyBoxState(dailyBox(number));
            Button& chest = box(number);
            chest.loadTextureNormal(dailyBoxImage(number, state));
            // Removed before the state is tested, so that repeated refreshes do not pile up
            // effects and a box that has been claimed loses its glitter.
            chest.removeChildByName("rewardEff");
            widget(chest, "redNode").setVisible(state == DailyBoxState::claimable);
            if (state != DailyBoxState::claimable) continue;
            Effect& glitter = chest.add<Effect>(kTaskMainClaimableEffect);
            glitter.setName("rewardEff");
            glitter.setPosition(chest.getContentSize().at({0.43F, 0.9F}));
            glitter.play("effect", true);
        }
    }

    // These must be declared before _page, which takes the address of the daily one as its initial
    // value. That also gives active() a page to ask for before any tab has been chosen.
    Page _daily{TaskType::MRRW, "pnl_task", "pnl_list"};
    Page _achievements{TaskType::SXCJ, "pnl_achv", "pnl_achv"};
    Page* _page = &_daily;
    Weak<Widget> _points;
    Weak<Widget> _rowTemplate;
};

}  // namespace

VIEW_CLASS(sys_task_main, SysTaskMain, {.desc = "任务", .wtype = VC::SYSTEM})

}  // namespace cloudstep
