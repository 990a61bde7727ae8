// The call to raise the VIP level before a pack or a welfare of a higher level, which leads to the store.
#include "game/activities/welfare/welfare_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kVipUpPainting = 301705;

class PopVipUp : public View<> {
    void initWidget() override { image("imgPainting").loadTexture(iconMgr::getPaintingIconPath(kVipUpPainting)); }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnSure", [this] {
            viewMgr().showUI(sys_recharge, {});
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_vip_up, PopVipUp, {.desc = "提升VIP", .wtype = VC::POPUP})

}  // namespace cloudstep
