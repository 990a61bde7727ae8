// A thief followed the harvest into the homeland: go to the homeland, where the map brings it into sight.
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopXuanJingDaoZeiTips : public View<> {
    void initEventFunc() override {
        onClick("btnGo", [this] {
            viewMgr().showUI(sys_xuanjing, {});
            viewMgr().updateData(sys_xuanjing, ThiefSought{});
            close();
        });
        onClick("btnNo", [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_xuanjing_daozei_tips, PopXuanJingDaoZeiTips, {.desc = "盗贼来袭", .wtype = VC::POPUP})

}  // namespace cloudstep
