// What windows need to be jumped into: the data that a jump carries, and the event that names an inner page.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/base/ids.h"
#include "runtime/model_base.h"
#include "ui/view_mgr.h"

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
    // A jump has just opened the homeland screen beneath its target.
    Event<> EVENT_HOMELAND_OPENED;

    void dispatchJumpId(const SecondJump& jump) { EVENT_JUMP_SECOND.fire(jump); }
    static bool ifMineJunpEvent(FunctionId function, std::string_view viewName);
    // The inner page that the function names: its `btnIndex` as text, or its `btnName`.
    static std::string getBtnName(FunctionId function);
    // Whether item-source lists show the function.
    static bool isShow(FunctionId function);

    // Says how a jump's data becomes a window's arguments. Other windows always open without any.
    template <class Args, class Convert>
    void addJumpTarget(const Window<Args>& window, Convert convert) {
        _targets[std::string(window.name)] = [window, convert](const JumpParam& param) {
            viewMgr().showUI(window, convert(param));
        };
    }
    void openWindow(const std::string& viewName, const std::optional<JumpParam>& param) const;

private:
    std::map<std::string, std::function<void(const JumpParam&)>> _targets;
};

}  // namespace cloudstep
