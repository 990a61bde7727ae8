// Asks once more before something valuable is given up.
#include "game/roster/recycle/recycle_windows.h"
#include "runtime/log.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopRecycleSecondConfirm : public View<SecondConfirmArgs> {
    void initEventFunc() override {
        onClick("btnCancel", [] { viewMgr().closePopView(); });
        onClick("btnSure", [this] {
            if (!args().sureCbk) log4ui.warn("没有回调函数~~！！！！！！");
            args().sureCbk();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_recycle_second_confirm, PopRecycleSecondConfirm,
           {.desc = "回收二次确认", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
