#include "game/social/guild/guild_reddots.h"

#include "game/base/windows/runes_windows.h"
#include "game/social/guild/guild_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

int runesButtonDot() {
    return redDots().idOf(sys_guild_info, "btn_extn1");
}

void guildRunesExtRd() {
    if (!RedDotModel::openVisible("btnLianMeng", "sys_guild_main") ||
        !RedDotModel::openVisible("btnLearn", sys_runes_learn.name) || !model<RoleModel>().getGuildId()) {
        return;
    }
    redDots().setRedDot(runesButtonDot(), true);
    redDots().sendUpEvent();
}

}  // namespace

void cleanGuildRunesExtRd() {
    redDots().setRedDot(runesButtonDot(), false);
    redDots().sendUpEvent();
}

void installGuildRedDots() {
    redDotRules().startUp.add(StartRule::guildRunesExtRd, [] { guildRunesExtRd(); });
}

}  // namespace cloudstep
