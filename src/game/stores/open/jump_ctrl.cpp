/*
 * Turns a function id into an open window. openRow first checks that the system is open and the
 * window can be shown; then the caller's data, or else the row's, goes to the window's converter
 * or out with the jump event.
 */
#include "game/stores/open/jump_ctrl.h"

#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

// The function's row, or null after a toast. Unlike a press, a jump needs the server's word that the system is open.
const MainJumpRow* openRow(FunctionId function) {
    const OpenModel& open = model<OpenModel>();
    if (!open.functionIsOpen(function)) {
        viewMgr().showTip(open.getNoOpenTip(OpenModel::getFucSystemId(function)));
        return nullptr;
    }
    const MainJumpRow& row = config<MainJumpRow>().at(function);
    return viewMgr().canShow(row.viewName) ? &row : nullptr;
}

// The caller's data is taken whole and not merged: a param with only a chapterId keeps index 0
// even if the row says 3.
std::optional<JumpParam> orFromRow(const std::optional<JumpParam>& param, std::optional<int> index) {
    if (param || !index) return param;
    return JumpParam{.index = *index};
}

}  // namespace

void JumpCtrl::jumpToFunction(FunctionId function, const std::optional<JumpParam>& param) {
    const MainJumpRow* row = openRow(function);
    if (!row) return;
    // A role without a guild gets the joining window instead, and the jump ends there without an
    // event.
    if (row->isGuildOrXuanjing == JumpGateType::guild && !model<RoleModel>().getGuildId()) {
        viewMgr().showUI(FunctionOpenModel::getViewNameByFunctionId(Functions::joinGuild));
        return;
    }
    constexpr std::string_view homeland = "sys_xuanjing";
    // The homeland goes up before the target window, and is not shown again if it is already
    // there.
    if (row->isGuildOrXuanjing == JumpGateType::homeland && !viewMgr().findUI(homeland)) viewMgr().showUI(homeland);
    openWindow(row->viewName, orFromRow(param, row->showParam1));
    // A missing jumpViewType counts as 1, so no event follows. The event comes after the window is
    // shown, so that listeners added by its opening can hear it.
    if (row->jumpViewType.value_or(1) != 1) getModel().dispatchJumpId({function, orFromRow(param, row->showParam2)});
}

void JumpCtrl::jumpToSecondFunction(FunctionId function, const std::optional<JumpParam>& param) {
    const MainJumpRow* row = openRow(function);
    if (!row) return;
    viewMgr().showUI(row->viewName);
    getModel().dispatchJumpId({function, orFromRow(param, row->showParam2)});
}

void JumpCtrl::openWindow(const std::string& viewName, const std::optional<JumpParam>& param) const {
    const auto target = _targets.find(viewName);
    if (param && target != _targets.end()) {
        target->second(*param);
    } else {
        viewMgr().showUI(viewName);
    }
}

}  // namespace cloudstep
