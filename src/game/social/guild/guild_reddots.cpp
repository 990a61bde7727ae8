/*
 * Recomputes the alliance's badges. Features hand in one rule per hub part, and each alliance
 * update runs the rules together, provided the system is open. The rune-learning badge stands
 * apart: a start-up rule lights it, and its own clean function puts it out.
 */
#include "game/social/guild/guild_reddots.h"

#include <map>

#include "game/base/windows/runes_windows.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild/guild_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"
#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

struct GuildRdParts {
    // Keyed by the enum, so the rules run as donate, salary, tokens whatever order the features
    // registered in; adding a part again replaces its earlier rule.
    std::map<GuildRdPart, Callback<>> rules;
};

int runesButtonDot() {
    return redDots().idOf(sys_guild_info, "btn_extn1");
}

void guildRunesExtRd() {
    // Both the alliance gates and rune learning's own opening must pass, or the badge is left as
    // it was.
    if (!guildBadgesShown() || !RedDotModel::openVisible("btnLearn", sys_runes_learn.name)) return;
    redDots().setRedDot(runesButtonDot(), true);
    redDots().sendUpEvent();
}

}  // namespace

bool guildSystemOpen() {
    return RedDotModel::openVisible("btnLianMeng", "sys_guild_main");
}

bool guildBadgesShown() {
    return guildSystemOpen() && model<RoleModel>().getGuildId().has_value();
}

void addGuildRdPart(GuildRdPart part, Callback<> rule) {
    service<GuildRdParts>().rules[part] = std::move(rule);
}

void guildRd() {
    if (!guildSystemOpen()) return;
    for (const auto& [part, rule] : service<GuildRdParts>().rules) contain("alliance red-dot rule", rule);
}

void cleanGuildRunesExtRd() {
    redDots().setRedDot(runesButtonDot(), false);
    redDots().sendUpEvent();
}

void installGuildRedDots() {
    redDotRules().startUp.add({.name = "guildRunesExtRd", .rank = 190}, [] { guildRunesExtRd(); });
    redDotRules().watch([] { model<GuildModel>().EVENT_UPDATE_GUILD.subscribe([] { guildRd(); }); });
}

}  // namespace cloudstep
