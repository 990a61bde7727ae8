#include "game/social/guild/guild_model.h"
#include "game/social/guild/guild_reddots.h"
#include "game/social/guild/guild_windows.h"
#include "game/stores/reddot/reddot_model.h"

namespace cloudstep {
namespace {

// The hub's donation button is lit until the role's first donation of the day.
void guildDonateExtRd() {
    const GuildDetails& details = model<GuildModel>().getGuildDetails();
    if (!details.guildId.has()) return;
    RedDotModel& dots = redDots();
    const int donate = dots.idOf(sys_guild_info, "btn_sys4");
    dots.cleanRedDotId(donate);
    const std::int64_t made = details.contriTimes.has() ? *details.contriTimes : 0;
    if (guildBadgesShown() && made < 1) dots.retainRedDotId(donate);
    dots.sendUpEvent();
}

}  // namespace

void addGuildDonateRedDots() {
    addGuildRdPart(GuildRdPart::donate, [] { guildDonateExtRd(); });
}

}  // namespace cloudstep
