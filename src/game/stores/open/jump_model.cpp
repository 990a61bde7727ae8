/*
 * Answers from a function's table row which window it leads to, which inner page it names and
 * whether lists show it.
 */
#include "game/stores/open/jump_model.h"

#include "game/stores/open/function_open_model.h"

namespace cloudstep {

bool JumpModel::ifMineJunpEvent(FunctionId function, std::string_view viewName) {
    return FunctionOpenModel::getViewNameByFunctionId(function) == viewName;
}

std::string JumpModel::getBtnName(FunctionId function) {
    constexpr int byIndex = 2;
    const MainJumpRow& row = config<MainJumpRow>().at(function);
    // With openType 2 and btnIndex 3 this gives "3".
    return row.openType == byIndex ? std::to_string(row.btnIndex) : row.btnName;
}

bool JumpModel::isShow(FunctionId function) {
    return !config<MainJumpRow>().at(function).isShow;
}

}  // namespace cloudstep
