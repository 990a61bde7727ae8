// The hall tasks: each with its reward, its text in its quality's colour and what may be done with it now; the
// acceptances left today and the yuanbao price of a fresh offer.
#include <fmt/format.h>

#include "engine/widgets/text.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/task_config.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/buy/buy_hooks.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/juxian/juxian_ctrl.h"
#include "game/homeland/juxian/juxian_windows.h"
#include "game/homeland/juxian/views/manor_skill.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// A row has cells named cell1 to cell3, so a fourth reward in the config would not be shown.
constexpr int kJuxianTaskRewardCells = 3;

class PopJuXianTask : public View<> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 12},
                     [this](TableViewCell& row, const JuXianTask& task, int) { fillRow(row, task); });
        // The price and counter line is drawn apart from redraw(), which touches only the task
        // rows and the empty text.
        drawCost();
    }

    void initEventFunc() override {
        refreshOn(model<JuXianModel>().EVENT_UPDATA_TASK);
        // The balance and the counters can change while the tasks stay as they are, so these two
        // events redraw the cost line and leave the rows alone.
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, [this](const auto&) { drawCost(); });
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, [this](const auto&) { drawCost(); });
        onClick("btnRefresh", [this] { refresh(); });
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId{1053}}); });
    }

    void redraw() override {
        const std::vector<JuXianTask>& tasks = model<JuXianModel>().getTaskList();
        widget("txtEmpty").setVisible(tasks.empty());
        _rows.set(tasks, true);
    }

    void drawCost() {
        const std::vector<std::int64_t> price = JuXianModel::getFreshConsum();
        // The amount is the second entry of the price. A list with fewer than two entries counts
        // as 0, which also makes refresh() skip its recharge check.
        _price = price.size() > 1 ? price[1] : 0;
        Text& cost = text("txtCost");
        cost.setString(numberText(_price));
        // Red only when the balance is below the price: 50 yuanbao against a price of 50 keeps the
        // dark colour, 49 turns it red.
        cost.setTextColor(model<RoleModel>().getResNum(ResType::YUANBAO) < _price ? Color::hex(0xff0000)
                                                                                  : Color::hex(0x211d29));
        const NumberType counter{static_cast<int>(JuXianModel::getAccectNumberId())};
        const NumberModel& numbers = model<NumberModel>();
        text("txtCount")
            .setString(fillTemplate("剩余接受任务次数%s/%s", numbers.getCurCountByType(counter),
                                    numbers.getMaxCountByType(counter)));
    }

    void fillRow(TableViewCell& row, const JuXianTask& task) {
        const std::int64_t taskId = task.taskId.orElse(0);
        // The reward, the text and the target come from the config row, while the server's task
        // gives only id, states and step. An id without a row still fills the row, with no
        // rewards, an empty text and a target of 0.
        const TaskConditionRow* condition = config<TaskConditionRow>().find(static_cast<int>(taskId));
        const GoodsAmounts rewards = condition ? condition->reward : GoodsAmounts();
        for (int slot = 1; slot <= kJuxianTaskRewardCells; ++slot) {
            auto& cell = row.get<ItemCell>(fmt::format("cell{}", slot));
            // Cell names count from 1 and rewards from 0, so cell2 shows rewards[1]; with two
            // rewards cell3 is hidden. Visibility is set both ways, so the result does not depend
            // on what the row showed before.
            const bool shown = slot <= std::ssize(rewards);
            cell.setVisible(shown);
            if (shown) cell.show(rewards[static_cast<size_t>(slot - 1)]);
        }
        Text& desc = row.text("txtDesc");
        desc.setString(condition ? condition->desc : std::string());
        desc.setTextColor(qualityOnLight(JuXianModel::getTaskQuqlity(taskId)));
        const std::int64_t status = task.status.orElse(0);
        const std::int64_t award = task.awardStatus.orElse(0);
        const bool offered = status == JuXianConst::STATED1;
        const bool accepted = status == JuXianConst::STATED2;
        // The award state is read only for an accepted task: REWARDSTATE1 shows the progress,
        // REWARDSTATE2 the claim button and REWARDSTATE3 the stamp.
        const bool running = accepted && award == JuXianConst::REWARDSTATE1;
        row.get("btnAccept").setVisible(offered);
        row.get("pnlProgress").setVisible(running);
        row.get("btnClaim").setVisible(accepted && award == JuXianConst::REWARDSTATE2);
        const bool claimed = accepted && award == JuXianConst::REWARDSTATE3;
        // A status that is neither offered nor accepted is stamped as given up. A stamp therefore
        // stands for two endings, and only the claimed flag tells which text it bears.
        const bool stamped = claimed || (!offered && !accepted);
        row.get("imgStamp").setVisible(stamped);
        if (stamped) row.text("txtStamp").setString(claimed ? "已领取" : "已放弃");
        if (running) {
            const std::int64_t target = condition ? condition->param1.value_or(0) : 0;
            row.text("txtProgress").setString(fillText("$1/$2", task.step.orElse(0), target));
        }
        // The handlers capture the id by value and not the task, whose reference belongs to this
        // call, while a tap comes later.
        onClick(row, "btnAccept", [this, taskId] {
            if (_sendLock.take()) ctrl<JuXiaCtrl>().acceptTask(taskId);
        });
        onClick(row, "btnClaim", [this, taskId] {
            if (_sendLock.take()) ctrl<JuXiaCtrl>().reqReward(taskId);
        });
        // The tap only asks. The request sits in the dialog's second callback, because giving up
        // wipes the task's progress for good.
        onClick(row, "btnGiveUp", [this, taskId] {
            viewMgr().showUI(pop_two_btn, {.desc = "上仙，放弃该任务后将清空此任务进度且无法恢复哦!  ",
                                           .title = "任务提示",
                                           .btnStr = {"再想想", "确定"},
                                           .cb2 = guard([taskId] { ctrl<JuXiaCtrl>().giveupTask(taskId); }),
                                           .textWidth = 400.0F});
        });
    }

    void refresh() {
        // The lock is taken before the recharge check, so a press that finds it held does neither
        // the check nor the request.
        if (!_sendLock.take()) return;
        // A price of nothing asks for no recharge.
        if (_price > 0 && service<BuyHooks>().isShowChargeTip(_price, "pop_juxian_task", guard([this] { close(); })))
            return;
        // Reached with a price of 0 or when isShowChargeTip() answered false; a true answer ends
        // the refresh with nothing sent.
        ctrl<JuXiaCtrl>().refreshTask();
    }

    // Kept by drawCost(), so that refresh() checks the same amount the player sees on the button
    // line.
    Amount _price = 0;
    ListOf<JuXianTask> _rows;
    // Shared by accept, claim and refresh: while it is held, none of the three sends a request.
    PressLock _sendLock{*this, "sendLock", 0};
};

}  // namespace

VIEW_CLASS(pop_juxian_task, PopJuXianTask, {.desc = "聚仙阁任务", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
