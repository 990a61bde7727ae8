/*
 * Registers the donation controller, then adds the assistant's donation and the hub button's red
 * dot.
 */
#include "game/base/enter_game.h"
#include "game/social/guild_donate/guild_donate_ctrl.h"

namespace cloudstep {

void addGuildDonateAidePlays();
void addGuildDonateRedDots();

void installGuildDonate() {
    registerCtrl<GuildDonateCtrl>("guildDonate");
    addGuildDonateAidePlays();
    addGuildDonateRedDots();
}

}  // namespace cloudstep
