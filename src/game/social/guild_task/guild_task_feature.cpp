#include "game/base/enter_game.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild/guild_reddots.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_task/guild_task_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

// The hub's task button is lit while a box of the player's own hall waits to be claimed.
void guildTaskRd() {
    redDots().setRedDot(redDots().idOf(sys_guild_info, "btn_sys6"), model<GuildTaskModel>().hasClaimableBox());
    redDots().sendUpEvent();
}

}  // namespace

void installGuildTask() {
    registerCtrl<GuildTaskCtrl>("guildTask");
    service<GuildHooks>().onHubOpened.push_back([] { ctrl<GuildTaskCtrl>().reqGuildTasks(); });
    redDotRules().watch([] {
        GuildTaskModel& tasks = model<GuildTaskModel>();
        tasks.EVENT_GUILD_TASK.subscribe([] { guildTaskRd(); });
        // A task's box or a new task list may bring the alliance's contribution and salary along.
        tasks.EVENT_GUILD_TASK.subscribe([] { guildRd(); });
        tasks.EVENT_TASK_REWARD.subscribe([](int) { guildRd(); });
        ctrl<GuildTaskCtrl>().reqGuildTasks();
    });
}

}  // namespace cloudstep
