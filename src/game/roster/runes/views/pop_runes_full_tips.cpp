// The warning that the rune bag is full, with the way to make room.
#include "game/base/windows/runes_windows.h"
#include "game/stores/open/jump_ctrl.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopRunesFullTips : public View<> {
    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnSure", [this] {
            // The runes are the fifth tab of the recycling screen.
            ctrl<JumpCtrl>().jumpToFunction(Functions::recycle, JumpParam{.index = 5});
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_runes_full_tips, PopRunesFullTips, {.desc = "符纹已满", .wtype = VC::POPUP})

}  // namespace cloudstep
