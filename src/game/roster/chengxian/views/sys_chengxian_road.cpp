// The road to immortality: a row of stages of each kind, their tasks and progress, and what can be claimed.
#include <algorithm>

#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/base/guide.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/roster/chengxian/chengxian_ctrl.h"
#include "game/roster/chengxian/chengxian_windows.h"
#include "game/roster/chengxian/views/road_figure.h"
#include "game/stores/task/task_model.h"
#include "runtime/log.h"
#include "ui/badges.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kHelpId = 1046;
constexpr Vec2 kBadgeAt{207, 215};
constexpr std::string_view kLockedText = "需完成上层修行条件";

// The text belongs to the task's condition row, so an unknown task and a task with an unknown
// condId both give an empty string and a warning.
std::string describeChengxianRoad(int taskId) {
    const TaskConditionRow* condition = nullptr;
    if (const TaskRow* task = config<TaskRow>().find(taskId)) condition = config<TaskConditionRow>().find(task->condId);
    if (!condition) log4sys.warn("road task {} has no row", taskId);
    return condition ? condition->desc : std::string();
}

// Both numbers stay 0 when a stage has no task data or no progress. `percent` is then 0 and `full`
// false, so such a stage cannot look ready to claim.
struct Progress {
    std::int64_t num = 0;
    std::int64_t target = 0;
    float percent() const {
        // 3 of 4 gives 75; 7 of 5 gives 140, which is clamped to 100. The test of the target
        // avoids a division by zero.
        return target > 0 ? std::clamp(100.0F * static_cast<float>(num) / static_cast<float>(target), 0.0F, 100.0F)
                          : 0.0F;
    }
    bool full() const { return target > 0 && num >= target; }
};

// Three lists, one for each stage type, are rebuilt from the model by `redraw`, which the reward
// and task removal events trigger again. `fill` sets what the types share and hands unique skill
// stages over to `fillSkill`. The view has no fields of its own, so what it shows comes from the
// model at the latest redraw.
class SysChengXianRoad : public View<> {
    void initWidget() override {
        // The three layers stay transparent for 0.2 s. The scroll that `redraw` schedules comes
        // after 0.1 s, so on opening the lists can jump to their place before they are seen.
        for (int type = 1; type <= 3; ++type) widget(fmt::format("pnlLay{}", type)).setOpacity(0);
        timerAfter(0.2, [this] {
            for (int type = 1; type <= 3; ++type) widget(fmt::format("pnlLay{}", type)).setOpacity(255);
        });
    }

    void initEventFunc() override {
        onClick("btnTip", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId(kHelpId)}); });
        for (int type = 1; type <= 3; ++type) onClick(fmt::format("btnNext{}", type), [this, type] { next(type); });
        ChengXianModel& road = model<ChengXianModel>();
        refreshOn(road.EVENT_GET_REWARD, road.EVENT_REMOVE_TASK);
    }

    ListView& list(int type) { return child<ListView>(fmt::format("listView{}", type)); }

    void redraw() override {
        const ChengXianModel& road = model<ChengXianModel>();
        const auto grouped = road.getCxzlCfg();
        for (int type = 1; type <= 3; ++type) {
            ListView& row = list(type);
            // Emptied before the lookup, so a type that has no stages ends with an empty list and
            // not with its old items.
            row.removeAllItems();
            const auto found = grouped.find(type);
            if (found == grouped.end()) continue;
            const Widget& itemTemplate = widget(fmt::format("pnlItem{}", type));
            for (std::size_t place = 0; place < found->second.size(); ++place) {
                Widget& item = row.pushBackClone(itemTemplate);
                const RoadStageRow& stage = *found->second[place];
                item.setName(fmt::format("pnlStage{}", stage.id));
                fill(item, stage, place == 0);
                // Hidden on the last item only: of four stages, places 0 to 2 show it.
                widget(item, "imIcon").setVisible(place + 1 < found->second.size());
            }
        }
        timerAfter(0.1, "scroll", [this] { scrollToNew(); });
    }

    void scrollToNew() {
        const ChengXianModel& road = model<ChengXianModel>();
        for (int type = 1; type <= 3; ++type) {
            ListView& row = list(type);
            const Widget* first = row.getItem(0);
            if (!first) continue;
            const float width = first->getContentSize().width;
            // Scrolling to the right means a negative x: index 3 with items 200 wide gives -600.
            // The first item's width stands for all of them, and the vertical offset is kept.
            row.setContentOffset({-static_cast<float>(road.getNewIndex(type)) * width, row.getContentOffset().y});
        }
    }

    void next(int type) {
        ListView& row = list(type);
        const Widget* first = row.getItem(0);
        if (!first) return;
        const float width = first->getContentSize().width;
        // An offset above 0 is treated as the left end. The test below asks whether more than one
        // item is still hidden on the right. With five items 200 wide in a view of 600, x = 0
        // gives 1000 > 800 and moves one item to -200; there 800 > 800 fails, and the list goes to
        // its right end.
        const float x = std::min(row.getContentOffset().x, 0.0F);
        if (static_cast<float>(row.getItemCount()) * width + x > row.getContentSize().width + width) {
            row.setContentOffset({x - width, row.getContentOffset().y}, 0.2);
        } else {
            row.scrollToRight(0.2);
        }
    }

    Progress progressOf(const RoadTask* task) const {
        if (!task || !task->progress.has()) return {};
        return {task->progress->num, task->progress->targetNum};
    }

    // Null if the stage lists no tasks or the model has no data for the task to be shown. Callers
    // must allow for it; `fill` then hides the bar, its text and the title.
    const RoadTask* shownTask(const RoadStageRow& stage) const {
        const ChengXianModel& road = model<ChengXianModel>();
        if (stage.tasks.empty()) {
            log4sys.debug("没有这个任务id检查是否为老号");
            return nullptr;
        }
        const int taskId = road.getTaskShowInfo(stage.id);
        const RoadTask* task = road.getTaskInfo(taskId);
        if (!task) log4sys.debug("没有这个任务数据taskId:{}", taskId);
        return task;
    }

    // Looks for a child named redDot before creating one, because `fillSkill` asks for the badge
    // of an item for which `fill` has already done so.
    static Node& badgeOf(Widget& item) {
        Node* badge = item.getChildByName("redDot");
        return badge ? *badge : createRedDian(item, kBadgeAt);
    }

    void fill(Widget& item, const RoadStageRow& stage, bool isFirst) {
        const ChengXianModel& road = model<ChengXianModel>();
        const RoadTask* task = shownTask(stage);
        const Progress progress = progressOf(task);
        const bool claimed = road.isActivity(stage.tasks, stage.id);
        Node& badge = badgeOf(item);
        for (const char* name : {"txtLoad", "loadBar"}) widget(item, name).setVisible(task);
        widget(item, "imgTitle").setVisible(task && claimed);
        badge.setVisible(false);
        if (task) {
            child<LoadingBar>(item, "loadBar").setPercent(progress.percent());
        }
        switch (static_cast<RoadType>(stage.type)) {
            case RoadType::theurgy:
                // The text is that of the stage's first task, while the bar and the count follow
                // the task chosen by `shownTask`.
                text(item, "txtDes").setString(describeChengxianRoad(stage.tasks.empty() ? 0 : stage.tasks.front()));
                text(item, "txtAdd").setString(fmt::format("+{}", stage.rewardQS));
                onClick(item, "pnlIcon",
                        [id = stage.id] { viewMgr().showUI(pop_chengxian_theurgy_tip, {.info = id}); });
                break;
            case RoadType::item:
                text(item, "txtDes")
                    .setString(task ? describeChengxianRoad(task->taskId)
                                    : describeChengxianRoad(road.getTaskShowInfo(stage.id)));
                // A stage without a reward item leaves the cell as cloned and sets no click on the
                // icon.
                if (stage.rewardItem) {
                    auto& cell = child<ItemCell>(item, "itemCell");
                    cell.show(*stage.rewardItem);
                    cell.setNumberString(fmt::format("x{}", stage.rewardItem->amount), 18);
                    onClick(item, "pnlIcon", [reward = *stage.rewardItem, id = stage.id] {
                        viewMgr().showUI(pop_chengxian_go_tip, {.rewardItem = reward, .id = id});
                    });
                }
                break;
            // Returns instead of breaking, because the lines after the switch would replace the
            // capped count with the raw one and show the badge without asking whether the stage
            // has been reached.
            case RoadType::uniqueSkill: return fillSkill(item, stage, task, progress, claimed, isFirst);
        }
        if (task) text(item, "txtLoad").setString(fmt::format("{}/{}", progress.num, progress.target));
        badge.setVisible(task && progress.full() && !claimed);
    }

    void fillSkill(Widget& item, const RoadStageRow& stage, const RoadTask* task, Progress progress, bool claimed,
                   bool isFirst) {
        const ChengXianModel& road = model<ChengXianModel>();
        if (const std::optional<int> skillId = road.getDwmgId(stage.id)) {
            showRoadFigure(widget(item, "pnlFigure"), *skillId, true);
            showSkillWord(image(item, "imgWord"), *skillId);
        }
        if (task) {
            text(item, "txtLoad")
                .setString(fmt::format("{}/{}", std::min(progress.num, progress.target), progress.target));
        }
        onClick(item, "pnlIcon", [id = stage.id, full = progress.full()] {
            viewMgr().showUI(pop_chengxian_person_tip, {.id = id, .isCompele = full});
        });
        // The stage is reached when its sort is not beyond the turn index: with index 2, sort 2 is
        // reached and sort 3 is still locked.
        const bool current = stage.sort <= road.getTurnIndex(stage.id);
        const bool claimable = task && progress.full() && !claimed;
        badgeOf(item).setVisible(claimable && current);
        if (claimable && isFirst && !guide().getIsInGuide()) {
            // The rename has to follow the `onClick` above, which finds the icon as pnlIcon. Only
            // the first stage of the list can take this name, and it has it before the guide is
            // asked to check the screen.
            widget(item, "pnlIcon").setName("guideTouchTag");
            guide().checkAppointUiGuide(getConfName());
        }
        const int shown = road.getTaskShowInfo(stage.id);
        // The second text belongs to the first task that is not the shown one: with tasks 11 and
        // 12 and 12 shown, that is 11. A stage with a single task has no second text.
        const auto other = std::ranges::find_if(stage.tasks, [shown](int taskId) { return taskId != shown; });
        const bool twoTasks = stage.tasks.size() > 1 && other != stage.tasks.end();
        if (twoTasks) text(item, "txtDes2").setString(describeChengxianRoad(*other));
        Text& description = text(item, "txtDes");
        bool showSecond = twoTasks;
        // A claimed stage is tested first, so it shows its task even if the turn index has not
        // reached it. A reached stage shows both texts until the shown task is full. The rest get
        // the locked text without the bar's background.
        if (claimed) {
            description.setString(describeChengxianRoad(shown));
            widget(item, "imgLoadBg").setVisible(true);
            showSecond = false;
        } else if (current) {
            description.setString(describeChengxianRoad(shown));
            widget(item, "imgLoadBg").setVisible(true);
            showSecond = twoTasks && !progress.full();
        } else {
            description.setString(std::string(kLockedText));
            widget(item, "imgLoadBg").setVisible(false);
            showSecond = false;
        }
        widget(item, "txtDes2").setVisible(showSecond);
        widget(item, "txtDes3").setVisible(showSecond);
    }
};

}  // namespace

VIEW_CLASS(sys_chengxian_road, SysChengXianRoad, {.desc = "成仙之路", .wtype = VC::SYSTEM})

}  // namespace cloudstep
