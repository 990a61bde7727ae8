// The god-farm hint: the player has no god seed out, and goes to choose a friend whose god farm to plant.
#include "game/homeland/farmland/farmland_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopFamlandShenNongTip : public View<> {
    void initEventFunc() override {
        onClick("btnGo", [this] {
            if (!model<XuanJingModel>().getXjFriendData()) {
                viewMgr().showTip("您还没有好友,添加好友后在种植吧！");
            } else {
                viewMgr().updateData(sys_xuanjing_farmland, FriendSidebarShow{});
            }
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_farmland_shenong_tip, PopFamlandShenNongTip, {.desc = "神农田提示", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
