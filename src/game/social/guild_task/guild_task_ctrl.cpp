/*
 * Passes requests for the hall tasks to the server and their replies to the model. Each request
 * notes the alliance id before it is sent, and the reply is stored only if the id is still the
 * same. Joining an alliance loads the tasks, and leaving clears them.
 */
#include "game/social/guild_task/guild_task_ctrl.h"

#include "game/social/guild/guild_model.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {

void GuildTaskCtrl::init() {
    GuildModel& guild = model<GuildModel>();
    guild.EVENT_JOINED.subscribe(guard([this] { reqGuildTasks(); }));
    guild.EVENT_EXIT_VIEW.subscribe(guard([this] { getModel().clear(); }));
}

std::optional<std::int64_t> GuildTaskCtrl::guildId() const {
    return model<RoleModel>().getGuildId();
}

void GuildTaskCtrl::reqGuildTasks(Callback<> then) {
    const std::optional<std::int64_t> asked = guildId();
    if (!asked) return;
    request(M_Guild::reqGuildTasks, [this, asked, then](const M_Guild::GuildTasks& reply) {
        if (guildId() != asked) return;
        getModel().setOnReqGuildTasks(reply);
        // Runs after the model is set, so it can read the new tasks. It is not called when there
        // is no alliance or the reply was dropped.
        if (then) then();
    });
}

void GuildTaskCtrl::reqMemberTaskProg(int hall) {
    const std::optional<std::int64_t> asked = guildId();
    if (!asked) return;
    request(M_Guild::reqMemberTaskProg, hall, [this, asked](const M_Guild::MemberTaskList& reply) {
        if (guildId() == asked) getModel().setOnReqMemberTaskProg(reply);
    });
}

void GuildTaskCtrl::reqTaskReward(int box) {
    const std::optional<std::int64_t> asked = guildId();
    if (!asked) return;
    // The reply brings no data, so the box number is captured to mark it as claimed.
    request(M_Guild::reqTaskReward, box, [this, asked, box] {
        if (guildId() == asked) getModel().setOnReqTaskReward(box);
    });
}

}  // namespace cloudstep
