/*
 * Indexes the jump table by button and window name at init, then answers lookups from that index.
 * The index holds pointers into the config table and copies no rows, so the table has to stay in
 * place while the index is used.
 */
#include "game/stores/open/function_open_model.h"

#include "game/stores/open/open_model.h"
#include "runtime/log.h"

namespace cloudstep {

void FunctionOpenModel::init() {
    for (const MainJumpRow& row : config<MainJumpRow>()) {
        if (row.btnName.empty() || row.viewName.empty()) continue;
        // The key is both names joined, button first, and findRow has to build it the same way.
        // For a repeated pair the later row wins and the error is logged.
        if (!_rows.insert_or_assign(row.btnName + row.viewName, &row).second) {
            log4misc.error("main_jump_conf配置数据错误 存在多份btn+view的映射 {} {}", row.btnName, row.viewName);
        }
    }
}

const MainJumpRow* FunctionOpenModel::findRow(std::string_view btnName, std::string_view viewName) const {
    const auto found = _rows.find(std::string(btnName).append(viewName));
    // An empty window name is refused, since a button name alone could equal some row's joined
    // key.
    return found == _rows.end() || viewName.empty() ? nullptr : found->second;
}

FunctionId FunctionOpenModel::getBtnFunctionId(std::string_view btnName, std::string_view viewName) const {
    const MainJumpRow* row = findRow(btnName, viewName);
    return row ? row->id : FunctionId();
}

SystemId FunctionOpenModel::getBtnSystemId(std::string_view btnName, std::string_view viewName) const {
    const MainJumpRow* row = findRow(btnName, viewName);
    return row ? row->systemId : SystemId();
}

bool FunctionOpenModel::IsOpenBtn(FunctionId function) const {
    return model<OpenModel>().functionIsOpen(function);
}

std::string FunctionOpenModel::getViewNameByFunctionId(FunctionId function) {
    const MainJumpRow* row = config<MainJumpRow>().find(function);
    return row ? row->viewName : "";
}

SystemId systemOf(std::string_view btnName, std::string_view viewName) {
    return model<FunctionOpenModel>().getBtnSystemId(btnName, viewName);
}

}  // namespace cloudstep
