#include "game/social/chat/chat_model.h"
#include "game/social/guild/guild_const.h"

namespace cloudstep {

void installGuild() {
    // A chat line shows the sender's post in their alliance.
    service<ChatLinks>().positionBadge = [](int position) { return GuildConst::imgPosPath2(position); };
}

}  // namespace cloudstep
