// The xinfa collection: every xinfa, owned or not, and how to get it.
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/list_view.h"
#include "game/base/guide.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/xinfa_windows.h"
#include "game/roster/xinfa/views/xinfa_card.h"
#include "game/roster/xinfa/xinfa_ctrl.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/task/task_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The number of condition slots that fillConditions fills in a row, pnlTask1 and pnlTask2. Further
// task ids get no slot.
constexpr size_t kMostConditions = 2;

class SysXinfaGet : public View<> {
    void initWidget() override { showList(); }

    void initEventFunc() override {
        // The box's new state isn't taken from the event: showList() reads it itself, since it is
        // also called after an update.
        child<CheckBox>("btnItem1").onEvent(guard([this] { showList(); }));
        addModelEvent(model<XinFaModel>().EVENT_XINFA_UPDAT, [this](const M_XinFa::XinFa& gained) {
            // An update without a typeId names no gained xinfa, so the list is redrawn at once and
            // no popup opens.
            if (!gained.typeId.has()) return showList();
            viewMgr().showUI(pop_xinfa_get, {.typeId = static_cast<int>(gained.typeId)});
            // The rows are rebuilt a moment after the popup is requested, not in the same step.
            timerAfter(0.3, "list", [this] { showList(); });
        });
    }

    // A guide that came to have a xinfa activated ends when there is none to activate.
    void onEnter() override {
        if (!guide().isInGuideInterval() || redDots().isLit(redDots().idOf(sys_main, "btnXinFa"))) return;
        timerAfter(0.3, [] { guide().endGuide(); });
    }

    void showList() {
        auto& list = child<ListView>("listView");
        list.removeAllItems();
        if (guide().getIsInGuide()) list.setScrollEnabled(false);
        const bool ownedOnly = child<CheckBox>("btnItem1").isSelected();
        int number = 0;
        for (const ListedXinFa& xinfa : model<XinFaModel>().getXinfaList()) {
            // Counted before the filter, so a row's number is its place in the full list: if the
            // first entry is filtered out, the second still gets btnGo2.
            ++number;
            const XinFaRow* level = model<XinFaModel>().getXinFaConfInfo(xinfa.typeId);
            if (!level || (ownedOnly && !xinfa.xinfaId)) continue;
            fill(list.pushBackClone(widget("pnlItem")), xinfa, *level, number);
        }
        widget("imgDes").setVisible(list.getItemCount() == 0);
    }

    void fill(Widget& row, const ListedXinFa& xinfa, const XinFaRow& level, int number) {
        const bool owned = xinfa.xinfaId != 0;
        // A learned level without a nextId is the last one. For it stateOf() never gives
        // canAdvance, so met is false and the button below stays hidden.
        const bool atTop = owned && !level.nextId;
        // canAdvance covers both a first activation and a step to the next level.
        const bool met = xinfa.sort == XinFaState::canAdvance;
        fillXinFaCard(row, level);
        // An owned xinfa shows both the seal and the state image, one ready for activation just
        // the seal, and one still locked just the state image.
        row.get("imgIcon2").setVisible(owned || met);
        image(row, "imgState").setVisible(owned || !met);
        image(row, "imgState")
            .loadTexture(owned ? "res/csbimages/common/xinfa_0007.png" : "res/csbimages/xinfa/xinfa_0008.png");
        onClick(row, "pnlSkill",
                [&level] { viewMgr().showUI(pop_xinfa_all_effect, {.typeId = level.typeId, .xinfaId = level.id}); });

        row.get("imgXueXi").setVisible(atTop);
        row.get("txtTop").setVisible(atTop);
        row.get("pnlCondition").setVisible(!atTop);
        // The conditions belong to the level to be gained: the next level's tasks for an owned
        // xinfa, the first level's own tasks otherwise. nextId can be read here because an owned
        // xinfa below the top has one.
        if (!atTop) fillConditions(row, owned ? config<XinFaRow>().at(*level.nextId).tasks : level.tasks);

        auto& activate = row.get<Button>("btnGo");
        // Renamed only after the lookup by "btnGo", and reached through the reference from here
        // on.
        activate.setName(fmt::format("btnGo{}", number));
        activate.setTitleText(owned ? "进  阶" : "激  活");
        activate.setVisible(met);
        showRedDian(activate, met, Vec2{0.95, 0.9});
        // Captures the id by value, since the listed entry doesn't outlive showList().
        onClick(activate, [typeId = xinfa.typeId] { ctrl<XinFaCtrl>().reqActiveXinFa(typeId); });
    }

    // One condition met is enough for the level, yet each shows whether it is met itself.
    void fillConditions(Widget& row, const std::vector<int>& tasks) {
        for (size_t index = 0; index < kMostConditions; ++index) {
            // Widget names count from 1, so index 0 gives pnlTask1, txtTask1 and so on.
            const auto part = [&](std::string_view name) { return fmt::format("{}{}", name, index + 1); };
            row.get(part("pnlTask")).setVisible(index < tasks.size());
            if (index >= tasks.size()) continue;
            const TaskConditionRow& condition = TaskModel::getTaskCondition(tasks[index]);
            const TaskRecord* task = model<TaskModel>().getTaskData(tasks[index]);
            const M_Task::Progress progress = task ? *task->progress : M_Task::Progress{};
            // A task without a record counts as done, with an empty progress in its place.
            // Otherwise the complete flag or a reached target is enough.
            const bool done = !task || task->complete || progress.num >= progress.targetNum;
            text(row, part("txtTask")).setString(condition.desc);
            text(row, part("txtNum")).setString(fillText("$1/$2", progress.num, progress.targetNum));
            // With two conditions, the count of a finished one is hidden. A sole condition keeps
            // it, so 5/5 stays visible.
            text(row, part("txtNum")).setVisible(!done || tasks.size() == 1);
            row.get(part("txtGo")).setVisible(done);
            // The way to the task is offered only while it is unfinished and its condition has a
            // jump target.
            row.get(part("btnGet")).setVisible(!done && condition.jumpId);
            onClick(row, part("btnGet"), [jumpId = condition.jumpId] { ctrl<JumpCtrl>().jumpToFunction(jumpId); });
        }
    }
};

}  // namespace

VIEW_CLASS(sys_xinfa_get, SysXinfaGet, {.desc = "心法", .wtype = VC::SYSTEM})

}  // namespace cloudstep
