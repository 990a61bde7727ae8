// The alliance tasks' traffic with the server. A reply that comes after the player has left the alliance that asked
// changes nothing.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/social/guild_task/guild_task_model.h"

namespace cloudstep {

class GuildTaskCtrl : public Ctrl<GuildTaskModel> {
public:
    void init();

    // `then` runs once the reply is stored.
    void reqGuildTasks(Callback<> then = {});
    void reqMemberTaskProg(int hall);
    void reqTaskReward(int box);

private:
    std::optional<std::int64_t> guildId() const;
};

}  // namespace cloudstep
