// Takes the disciple out of a fate slot, or changes it for another.
#include "game/base/windows/lineup_windows.h"
#include "game/roster/lineup/fate_windows.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopYuanFenTip : public View<FateSlotArgs> {
    void initEventFunc() override {
        onClick("btnTakeOff", [this] {
            close();
            ctrl<LineupCtrl>().repFateDisciple({.idx = args().index});
        });
        onClick("btnChange", [this] {
            close();
            viewMgr().showUI(pop_lineup_add, {.fateSlot = args().index});
        });
    }
};

}  // namespace

VIEW_CLASS(pop_yuanfen_tip, PopYuanFenTip, {.desc = "缘分位", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
