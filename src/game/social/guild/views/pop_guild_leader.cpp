// The leader's own menu, when no other post is held: leave, hand the leadership on, or appoint the chief.
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

class PopGuildLeader : public View<> {
    void initEventFunc() override {
        onClick("btn_quit", [] { viewMgr().showUI(pop_guild_exit); });
        onClick("btn_leader", [] {
            viewMgr().showUI(pop_guild_job, {.mbrs = model<GuildModel>().getTransList(),
                                             .showType = 1,
                                             .title = "转让领袖",
                                             .posType = GuildConst::LEADER});
        });
        onClick("btn_chief", [] {
            viewMgr().showUI(pop_guild_job, {.mbrs = model<GuildModel>().getGMembers(),
                                             .showType = 2,
                                             .title = "任命盟主",
                                             .posType = GuildConst::CHIEF});
        });
        onClick("btnClose", [this] { close(); });
        GuildModel& guild = model<GuildModel>();
        addModelEvent(guild.EVENT_POSTS_CHANGED, [this] { close(); });
        addModelEvent(guild.EVENT_EXIT_VIEW, [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_guild_leader, PopGuildLeader, {.desc = "领袖", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
