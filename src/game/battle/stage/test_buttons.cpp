/*
 * Stacks the chosen buttons downward from the top row and ties each click to the manager through
 * its guard. A button that is not chosen leaves no gap, because the row position moves on only
 * when a row is added.
 */
#include "game/battle/stage/test_buttons.h"

#include "engine/widgets/button.h"
#include "game/battle/battle_mgr.h"
#include "runtime/text_format.h"
#include "runtime/timer.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr float kTestButtonsTopRow = 300;
constexpr float kTestButtonsRowHeight = 50;
constexpr double kTestButtonsRestartDelay = 0.1;
constexpr double kTestButtonsSpeedStep = 0.1;

Button& addButton(Node& parent, const std::string& title, Vec2 position, float width = 100) {
    Button& button = parent.add<Button>("theme/toast.png");
    button.setName(title);
    button.setTitleText(title);
    button.setTitleFontSize(30);
    button.setContentSize({width, kTestButtonsRowHeight - 4});
    button.setAnchorPoint(anchor::center);
    button.setPosition(position);
    return button;
}

// The battle is resumed before it is terminated, so the new one does not follow a paused one. The
// start waits on the general timer, not on the battle's clock.
void restart(Manager& manager) {
    manager.resumeBattle();
    manager.terminateBattle();
    timer().after(kTestButtonsRestartDelay, manager.guard([&manager] { manager.startBattle(); }));
}

void togglePause(Manager& manager, Button& button) {
    if (manager.isBattlePaused()) {
        manager.resumeBattle();
    } else {
        manager.pauseBattle();
    }
    // Asks the manager again instead of assuming that the call took effect, so the label matches
    // the real state.
    button.setTitleText(manager.isBattlePaused() ? "resume" : "pause");
}

void addSpeedButton(Node& parent, Manager& manager, const std::string& title, Vec2 position, double step) {
    addButton(parent, title, position, kTestButtonsRowHeight - 4).setClickFunc(manager.guard([&manager, step] {
        // Keeps the speed above zero. From 0.2 a step of -0.1 gives 0.1 and passes; from 0.1 it
        // gives 0 and is ignored. Comparing with half a step leaves room for rounding errors.
        if (manager.getOriginSpeed() + step > kTestButtonsSpeedStep / 2) manager.alterOirginSpeed(step);
        viewMgr().showTip(numberText(manager.getOriginSpeed()));
    }));
}

}  // namespace

void addTestButtons(Node& parent, Manager& manager, const TestButtons& which) {
    float y = kTestButtonsTopRow;
    const auto addRow = [&](const std::string& title) -> Button& {
        // Uses the current y and then lowers it: the first row lands at 300, the next at 250.
        return addButton(parent, title, {50, std::exchange(y, y - kTestButtonsRowHeight)});
    };
    if (which.restart) addRow("restart").setClickFunc(manager.guard([&manager] { restart(manager); }));
    if (which.pause) {
        Button& button = addRow("pause");
        button.setClickFunc(manager.guard([&manager, &button] { togglePause(manager, button); }));
    }
    if (which.skip) addRow("skip").setClickFunc(manager.guard([&manager] { manager.skipBattle(); }));
    if (which.speed) {
        addSpeedButton(parent, manager, "+", {30, y}, kTestButtonsSpeedStep);
        addSpeedButton(parent, manager, "-", {80, y}, -kTestButtonsSpeedStep);
    }
}

}  // namespace cloudstep
