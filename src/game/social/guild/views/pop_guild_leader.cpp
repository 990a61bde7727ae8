// The leader's own menu, when no other post is held: leave, hand the leadership on, or appoint the chief.
#include "game/social/guild/guild_windows.h"
#include "game/social/guild/views/guild_rows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopGuildLeader : public View<> {
    void initEventFunc() override { bindOwnPostMenu(*this, true); }
};

}  // namespace

VIEW_CLASS(pop_guild_leader, PopGuildLeader, {.desc = "领袖", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
