/*
 * Sets a layout or list row to its starting state and runs the action that brings it to its
 * resting one.
 */
#include "ui/view_action.h"

#include "engine/scene/node.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

constexpr int kOpenActionTag = 7001;

}  // namespace

void doOpenAction(Node& layout, VC::OpenAction action, Vec2 rest) {
    const auto growFrom = [&](float scale, const act::Action& growth) {
        layout.setScale(scale);
        layout.runAction(growth, kOpenActionTag);
    };
    const auto slideFrom = [&](Vec2 start) {
        layout.setPosition(start);
        layout.runAction(act::easeExpoInOut(act::moveTo(0.5, rest)), kOpenActionTag);
    };
    const Display& screen = display();
    // A motion still running from an earlier call would compete with the new one. For NONE and
    // MIDCLOSE this stop is all that happens.
    layout.stopActionByTag(kOpenActionTag);
    switch (action) {
        case VC::TOBIG: return growFrom(0, act::easeExpoInOut(act::scaleTo(0.5, gameSize().GetSceneScale())));
        case VC::MIDOPEN: return growFrom(0.1, act::sequence(act::scaleTo(0.25, 1.1), act::scaleTo(0.15, 1)));
        // On a screen 1000 wide the layout starts at x = 1500 and moves left to rest.x; TORIGHT
        // starts at -500.
        case VC::TOLEFT: return slideFrom({screen.width * 1.5, rest.y});
        case VC::TORIGHT: return slideFrom({screen.width * -0.5, rest.y});
        case VC::TOTOP: return slideFrom({rest.x, screen.height * -0.5});
        case VC::TOBOTTON: return slideFrom({rest.x, screen.height * 1.5});
        case VC::NONE:
        case VC::MIDCLOSE: return;
    }
}

void runListAction(Node& list, int count) {
    int index = 0;
    for (Node* row : list.getChildren()) {
        if (index == count) break;
        row->setOpacity(0);
        // Row 0 starts at once, row 1 after 0.06 s, row 5 after 0.3 s. Rows past the count keep
        // their opacity.
        row->runAction(act::sequence(act::delay(0.06 * index++), act::fadeIn(0.2)));
    }
}

}  // namespace cloudstep
