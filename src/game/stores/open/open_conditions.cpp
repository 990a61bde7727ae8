// The conditions of the main screen's buttons, as each states them (main_buttons.h), and those of the battle's.
#include "game/base/battle_guard.h"
#include "game/base/windows/battle_windows.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "platform/fault.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

SystemId requireSystem(std::string_view btnName, std::string_view viewName) {
    const SystemId system = systemOf(btnName, viewName);
    if (!system) fail("find err: main_jump_conf has no {} of {}", btnName, viewName);
    return system;
}

// The system behind a main-screen key. A button that no feature added has one that no row has, so that its rules
// stand idle.
SystemId mainSystem(std::string_view key) {
    if (!OpenConst::hasMainButton(key)) return SystemId(-1);
    const OpenConst::KeyedButton button = OpenConst::mainButton(key);
    return requireSystem(button.widget(), button.window);
}

// The system behind the key of a main-screen button or of one in the bottom bar.
SystemId buttonSystem(std::string_view key) {
    for (const OpenConst::KeyedButton& button : OpenConst::BottonBtn()) {
        if (button.key == key) return requireSystem(button.widget(), button.window);
    }
    return mainSystem(key);
}

}  // namespace

void OpenModel::init() {
    for (size_t row = 0; row < OpenConst::kMainRows; ++row) {
        for (const MainButton& button : mainStrip(static_cast<MainStrip>(row))) addButtonConditions(button);
    }
    addBattleConditions();
    _showConditions[mainSystem("XiaoShi")] = until(mainSystem("XiaoShi2"));
    findMainButtons();
}

std::function<bool()> OpenModel::until(SystemId successor) const {
    return [this, successor] { return !systemIsOpen(successor); };
}

void OpenModel::addButtonConditions(const MainButton& button) {
    if (!button.open && !button.shown && button.shownUntil.empty() && button.twin.empty()) return;
    const SystemId system = mainSystem(button.key);
    if (button.open) _openConditions[system] = button.open;
    if (!button.shownUntil.empty()) {
        const MainCondition shown = button.shown;
        _showConditions[system] = [alone = until(buttonSystem(button.shownUntil)), shown] {
            return alone() && (!shown || shown());
        };
    } else if (button.shown) {
        _showConditions[system] = button.shown;
    }
    // A timed event's twin stands in the "more" panel while the event is not on.
    if (!button.twin.empty()) {
        const MainCondition running = button.open;
        if (!running) fail("the main button {} has a twin but no condition", button.key);
        const SystemId twin = mainSystem(button.twin);
        _openConditions[twin] = running;
        _showConditions[twin] = [running] { return !running(); };
    }
}

// These go by the level before a rise, so that the battle which brings the rise does not yet show it.
void OpenModel::addBattleConditions() {
    const auto inBattleFrom = [](int level) {
        return battleGuard().getIsInBatter() && model<RoleModel>().getOldLv() >= level;
    };
    for (const std::string_view button : {"btnTwoSpeed", "btnThreeSpeed", "btnSkip"}) {
        const SystemId system = requireSystem(button, sys_battle);
        _openConditions[system] = [system, inBattleFrom] {
            const std::optional<int> level = getSystemOpenLv(system);
            if (!level) printErr("获取开放等级失败 systemId:{}", system);
            return inBattleFrom(level.value_or(0));
        };
    }
    for (const std::string_view button : {"btnTwoSpeed", "btnThreeSpeed", "btnSkip", "btnChat"}) {
        const SystemId system = requireSystem(button, sys_battle);
        _closedShowConditions[system] = [system, inBattleFrom] {
            const std::optional<int> level = getBtnVisibleLv(system);
            return level && inBattleFrom(*level);
        };
    }
}

void OpenModel::findMainButtons() {
    for (size_t row = 0; row < OpenConst::kMainRows; ++row) {
        for (const std::string_view key : OpenConst::UpBtnPos(row)) {
            if (OpenConst::mainButton(key).window.empty()) continue;
            if (!_mainSystems.emplace(key, mainSystem(key)).second)
                fail("find err: main button {} is placed twice", key);
        }
    }
}

}  // namespace cloudstep
