// The ghost fight's part of the defeat window: the ways to grow stronger, without a replay.
#include "game/campaign/result/result_parts.h"
#include "game/homeland/ghost/ghost_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class UnitGhostFailure : public View<> {
    void initWidget() override {
        Widget& unit = getUiNode();
        unit.get("btnPlayBack").setVisible(false);
        bindAdviceScreens(unit);
        // A tap beside the buttons reaches the defeat window, which closes.
        unit.setSwallowTouches(false);
    }
};

}  // namespace

VIEW_CLASS(unit_ghost_failure, UnitGhostFailure, {.desc = "驱灵失败"})

}  // namespace cloudstep
