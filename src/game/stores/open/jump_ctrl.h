// Sends the player to the window of a function, if its system is open.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/base/ctrl_base.h"
#include "game/stores/open/jump_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {

// The functions that code names.
namespace Functions {
inline constexpr FunctionId recycle{1};
inline constexpr FunctionId joinGuild{11};
inline constexpr FunctionId campaign{19};
inline constexpr FunctionId sale{126};
}  // namespace Functions

class JumpCtrl : public Ctrl<JumpModel> {
public:
    // `param` wins over the data in the function's row.
    void jumpToFunction(FunctionId function, const std::optional<JumpParam>& param = {});
    // Opens the window without data and always tells it through EVENT_JUMP_SECOND.
    void jumpToSecondFunction(FunctionId function, const std::optional<JumpParam>& param = {});

    // Says how a jump's data becomes a window's arguments. Other windows always open without any.
    template <class Args, class Convert>
    void addJumpTarget(const Window<Args>& window, Convert convert) {
        _targets[std::string(window.name)] = [window, convert](const JumpParam& param) {
            viewMgr().showUI(window, convert(param));
        };
    }

    // By its name, with the data converted where the window has said how.
    void openWindow(const std::string& viewName, const std::optional<JumpParam>& param) const;

private:
    std::map<std::string, std::function<void(const JumpParam&)>> _targets;
};

}  // namespace cloudstep
