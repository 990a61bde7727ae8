/*
 * Keeps one maker per game type and runs it to build that mode's unit. create returns false when
 * none is found, so a caller can use its own fallback.
 */
#include "game/base/windows/result_windows.h"

#include "ui/view.h"

namespace cloudstep {

bool ResultUnitTable::create(GAME_TYPED gameType, ViewBase& window, Node& parent) const {
    const auto found = _makers.find(gameType);
    if (found == _makers.end()) return false;
    found->second(window, parent);
    return true;
}

void ResultUnitTable::embed(ViewBase& window, std::string_view unit, Node& parent, AnyRef args) {
    window.createUnitView(unit, parent, args);
}

ResultUnits& resultUnits() {
    return service<ResultUnits>();
}

}  // namespace cloudstep
