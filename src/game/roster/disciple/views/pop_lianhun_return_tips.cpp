// The question whether to leave soul forging or go on with it.
#include "game/roster/disciple/disciple_pages.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopLianhunReturnTips : public View<LeaveRefineArgs> {
    void initEventFunc() override {
        onClick("btnReturn", [this] { answer(true); });
        onClick("btnGoOn", [this] { answer(false); });
    }

    void answer(bool leave) {
        close();
        args().onAnswer(leave);
    }
};

}  // namespace

VIEW_CLASS(pop_lianhun_return_tips, PopLianhunReturnTips, {.desc = "离开炼魂", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
