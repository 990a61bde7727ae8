// The prompt after a campaign fight that found a god treasure: go and open it with the alliance.
#include "game/social/guild_treasure/guild_treasure_windows.h"
#include "ui/audio.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

class PopEventTips : public View<> {
    void initWidget() override {
        image("imgRole").loadTexture("res/images/icon/portrait/203507.png");
        text("txtDesc").setString("上仙，你在征战时发现了一处仙翁秘宝，是否前往道盟邀请其他道盟成员共同开启？");
        audio().playSound(6045);
    }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnGo", [this] {
            viewMgr().showUI("sys_guild_main");
            viewMgr().showUI(pop_mibao_main);
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_find_mibao_tips, PopEventTips, {.desc = "发现秘宝", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
