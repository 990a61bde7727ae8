// The way into the alliance: the hub for a member, the application screen for anyone else.
#include "game/social/guild/guild_windows.h"
#include "game/stores/role/role_model.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

class SysGuildMain : public View<> {
    void initWidget() override {
        bgAdaptive(widget("img_bg"));
        if (model<RoleModel>().getGuildId()) image("img_bg").loadTexture("res/csbimages/common/bg/dmzmb_0076.png");
        timerAfter(0.01, [this] {
            const bool member = model<RoleModel>().getGuildId().has_value();
            close();
            if (member) return void(viewMgr().showUI(sys_guild_info));
            viewMgr().showUI(sys_guild_apply);
        });
    }
};

}  // namespace

VIEW_CLASS(sys_guild_main, SysGuildMain, {.desc = "道盟", .wtype = VC::SYSTEM})

}  // namespace cloudstep
