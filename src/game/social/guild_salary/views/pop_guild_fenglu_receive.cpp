// The claim of the last period's salary: its points, the position then held and the yuanbao it pays.
#include "game/base/res_type.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/item/item_cell.h"
#include "game/social/guild/guild_const.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_salary/guild_salary_windows.h"
#include "game/stores/task/task_model.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Positions count from 1 while the array counts from 0. A position outside the names gives an
// empty text, so the index below stays in range.
std::string positionName(std::int64_t position) {
    if (position < 1 || position > std::ssize(GuildConst::PositionName)) return {};
    return GuildConst::PositionName[static_cast<size_t>(position - 1)];
}

// Reads the salary once when the window is built and claims it on a press. The reward popup waits
// for the server's reply, so a claim without one shows no reward and leaves the window open.
class PopGuildFengluReceive : public View<> {
    void initWidget() override {
        const M_Task::TaskList* group = model<TaskModel>().getTsDataGroup(TaskType::DMFL);
        // Without a task group or salary data a default record stands in, so the texts below still
        // have something to show.
        const M_Task::SalaryData salary = group && group->salaryData.has() ? *group->salaryData : M_Task::SalaryData{};
        _salary = salary.salary;
        text("txtPoint").setString(*salary.lastPoint);
        text("txtPos").setString(positionName(salary.lastPos));
        child<ItemCell>("cellSalary").show({ResType::YUANBAO, _salary});
    }

    void initEventFunc() override {
        onClick("btnGet", [this] {
            // A press the lock refuses ends here, before a request goes out.
            if (!_press.take()) return;
            service<TaskRequests>().reqGetSalary(guard([this](const M_Task::SalaryData&) {
                viewMgr().showUI(pop_tips_goods, {.goodsId = ResType::YUANBAO, .amount = _salary});
                close();
            }));
        });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    // Kept from initWidget because the reply's own data is not read: the popup shows this amount.
    Amount _salary = 0;
    PressLock _press{*this, "claim", 2};
};

}  // namespace

VIEW_CLASS(pop_guild_fenglu_receive, PopGuildFengluReceive,
           {.desc = "领取俸禄", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
