// What a jump carries to the window it opens, and the event that names an inner page.
#pragma once

#include <optional>
#include <string>

#include "game/base/ids.h"
#include "runtime/model_base.h"

namespace cloudstep {

// What the sender of a jump can say about where to arrive. A table's `showParam1` and `showParam2` are an `index`.
struct JumpParam {
    int index = 0;  // A tab, counted from 1.
    std::string titleStr;
    int chapterId = 0;
    int levelId = 0;
};

struct SecondJump {
    FunctionId functionId;
    std::optional<JumpParam> param;
};

class JumpModel : public ModelBase {
public:
    // The function's window is open and should show the page meant. Listeners ask `ifMineJunpEvent` first.
    Event<SecondJump> EVENT_JUMP_SECOND;

    void dispatchJumpId(const SecondJump& jump) { EVENT_JUMP_SECOND.fire(jump); }
    static bool ifMineJunpEvent(FunctionId function, std::string_view viewName);
    // The inner page that the function names: its `btnIndex` as text, or its `btnName`.
    static std::string getBtnName(FunctionId function);
    // Whether item-source lists show the function.
    static bool isShow(FunctionId function);
};

}  // namespace cloudstep
