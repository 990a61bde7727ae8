// The index from a button, known by its widget name and its window name, to the function and system behind it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "game/stores/open/open_config.h"
#include "runtime/model_base.h"

namespace cloudstep {

class FunctionOpenModel : public ModelBase {
public:
    void init();

    // Zero for a pair without a row.
    FunctionId getBtnFunctionId(std::string_view btnName, std::string_view viewName) const;
    SystemId getBtnSystemId(std::string_view btnName, std::string_view viewName) const;
    bool IsOpenBtn(FunctionId function) const;
    // Empty for a function without a row.
    static std::string getViewNameByFunctionId(FunctionId function);

private:
    const MainJumpRow* findRow(std::string_view btnName, std::string_view viewName) const;

    std::unordered_map<std::string, const MainJumpRow*> _rows;
};

// The system behind a button: `ctrl<OpenCtrl>().isFuncOpen(systemOf("btnOneKey", "sys_task_main"))`.
SystemId systemOf(std::string_view btnName, std::string_view viewName);

}  // namespace cloudstep
