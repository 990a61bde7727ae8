/*
 * Sends the hall's requests to the server and writes the confirmed results into JuXianModel, whose
 * events then carry the change on. No request method touches the model before its reply arrives,
 * so an unanswered request leaves the local state as it was. Several replies carry no data; their
 * handlers replay the arguments that were sent, captured by value because the caller's own objects
 * may be gone by then. Clearing fatigue can also start from a prompt here, which checks the bag
 * before it lets the request go out.
 */
#include "game/homeland/juxian/juxian_ctrl.h"

#include <algorithm>
#include <utility>

#include "game/base/goods/goods_icons.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/task/task_model.h"
#include "runtime/text_format.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void JuXiaCtrl::init() {
    getModel().init();
    // The push only patches tasks already in the list, and a blank step is dropped before it can
    // fire an event.
    addEvent(M_Mercenary::onTaskStep, [this](const JuXianTask& step) {
        if (step.blank()) return;
        getModel().setOnData(step);
    });
}

void JuXiaCtrl::getMercenaryData() {
    request(M_Mercenary::getMercenaryData,
            [this](const M_Mercenary::MercenaryData& data) { getModel().setMercenaryData(data); });
}

void JuXiaCtrl::dispath(const std::vector<JuXianPlan>& dispathList) {
    M_Mercenary::DispatchList body;
    body.dispathList = dispathList;
    request(M_Mercenary::dispath, body, [this, dispathList] {
        // Rows of a saved plan name disciples, not copies: the server chose the copies, so the hall is read again.
        const bool byPlan =
            std::ranges::any_of(dispathList, [](const JuXianPlan& row) { return !row.discItemId.has(); });
        // One row without a copy is enough to reload everything: setDispatch could only write an
        // empty copy into that row's building.
        if (byPlan) {
            getMercenaryData();
        } else {
            getModel().setDispatch(dispathList);
        }
    });
}

void JuXiaCtrl::changeDisc(ItemId discItemId, int speciality) {
    request(M_Mercenary::changeDisc, {.discItemId = discItemId, .speciality = speciality},
            [this, discItemId, speciality] { getModel().setOnChangeDisc(discItemId, speciality); });
}

void JuXiaCtrl::succinct(ItemId discItemId) {
    // The reply's skill is only an offer: the model keeps it as newSkillId beside the current
    // skill until changeSkillId adopts it.
    request(M_Mercenary::succinct, discItemId,
            [this, discItemId](std::int64_t newSkillId) { getModel().setSuccinct(discItemId, newSkillId); });
}

void JuXiaCtrl::changeSkillId(ItemId discItemId) {
    request(M_Mercenary::changeSkillId, discItemId, [this, discItemId] { getModel().setChangeSkillId(discItemId); });
}

void JuXiaCtrl::clearTired(std::optional<int> speciality) {
    M_Mercenary::Clear body;
    // With no speciality given the field stays unset in the body, and the model then marks every
    // building as cleared.
    if (speciality) body.speciality = *speciality;
    request(M_Mercenary::clearTired, body, [this, speciality] { getModel().setclearTired(speciality); });
}

void JuXiaCtrl::refreshTask() {
    // A refresh costs yuanbao: a second press while the first is unanswered would pay twice.
    if (std::exchange(_refreshing, true)) return;
    request(
        M_Mercenary::refreshTask,
        [this](const M_Mercenary::TaskList& reply) {
            // Both callbacks must drop the flag, or no further refresh could be sent. A reply
            // without a list empties the local tasks instead of keeping the old ones.
            _refreshing = false;
            getModel().setUpDataTask(reply.taskList.has() ? *reply.taskList : std::vector<JuXianTask>());
        },
        [this](ErrorCode code) {
            _refreshing = false;
            showErrorMsg(code);
        });
}

void JuXiaCtrl::acceptTask(std::int64_t taskId) {
    request(M_Mercenary::acceptTask, taskId, [this, taskId] { getModel().setAcceptTask(taskId); });
}

void JuXiaCtrl::giveupTask(std::int64_t taskId) {
    request(M_Mercenary::giveupTask, taskId, [this, taskId] { getModel().setGiveupTask(taskId); });
}

void JuXiaCtrl::reqReward(std::int64_t taskId) {
    request(M_Mercenary::reqReward, taskId, [this, taskId] {
        // The reply does not list the goods, so the window shows the configured reward. With no
        // row or an empty reward the window is skipped, but the task is still marked as claimed.
        const TaskConditionRow* row = config<TaskConditionRow>().find(static_cast<int>(taskId));
        if (row && !row->reward.empty()) viewMgr().showUI(pop_tips_goods_list, {.goodsList = row->reward});
        getModel().setGetReward(taskId);
    });
}

void JuXiaCtrl::saveDispath(const std::vector<JuXianPlan>& dispathList) {
    M_Mercenary::DispatchList body;
    body.dispathList = dispathList;
    request(M_Mercenary::saveDispath, body, [this, dispathList] {
        getModel().setSaveDispath(dispathList);
        viewMgr().showTip("保存成功");
    });
}

void JuXiaCtrl::onSetFlag(int speciality) {
    if (!JuXianConst::isSpeciality(speciality)) return;
    askClearTired("您是否要花费<img scale=0.5 path='$1'/> <font color=$2 >x$3 </font>清除$4建筑的疲劳度吗？",
                  speciality, 1);
}

void JuXiaCtrl::askClearTired(std::string_view wording, std::optional<int> speciality, int buildings) {
    const GoodsAmount cost = JuXianModel::getTiredCost();
    // The configured cost is for one building: a cost of 20 with 3 buildings asks for 60.
    const Amount need = cost.amount * buildings;
    // As counted when the prompt opens.
    const bool short_ = model<BagModel>().getGoodsCountById(cost.goodsId) < need;
    const std::string_view building = speciality && JuXianConst::isSpeciality(*speciality)
                                          ? JuXianConst::SPECIALITYNAME[static_cast<size_t>(*speciality)]
                                          : std::string_view();
    const std::string desc =
        fillText(wording, iconMgr::getGoodsIconPath(cost.goodsId), short_ ? "#f90000" : "#211d29", need, building);
    // The shortage seen at opening also decides what confirming does: if short, it opens the
    // window for obtaining the goods and sends nothing.
    const auto confirm = [this, goodsId = cost.goodsId, short_, speciality] {
        if (short_) {
            viewMgr().showUI(pop_item_approach, {.goodsId = goodsId});
        } else {
            clearTired(speciality);
        }
    };
    viewMgr().showUI(pop_two_btn, {.desc = desc, .title = "温馨提示", .cb2 = guard(confirm), .textWidth = 400.0F});
}

}  // namespace cloudstep
