/*
 * Decides whether a technology can be raised: upgradeRefusal weighs rights, last level and funds,
 * upgradeReached the alliance's level, and anyUpgradeReady puts the alliance's technologies to
 * both until one passes.
 */
#include "game/social/guild_tech/guild_tech_rules.h"

namespace cloudstep {

UpgradeRefusal upgradeRefusal(const GuildTechnologyRow& row, const GuildDetails& details, RoleId self) {
    const bool officer =
        (details.chief.has() && *details.chief == self) || (details.viceChief.has() && *details.viceChief == self);
    if (!officer) return UpgradeRefusal::noRight;
    if (!row.nextId) return UpgradeRefusal::topLevel;
    // Funds equal to the cost are enough: 500 against a cost of 500 passes, 499 is refused.
    if (details.funds < row.recNum) return UpgradeRefusal::noFunds;
    return UpgradeRefusal::none;
}

bool upgradeReached(const GuildTechnologyRow& row, std::int64_t guildLevel) {
    return row.nextId.has_value() && guildLevel >= row.needGuildLV;
}

bool anyUpgradeReady(const GuildModel& guild, RoleId self) {
    const auto& record = guild.getTechnologrData();
    if (!record) return false;
    for (const M_Guild::Technology& entry : *record->list) {
        // The entry's `type` serves as the row's id. An entry without a row is passed over and the
        // search goes on.
        const GuildTechnologyRow* row = config<GuildTechnologyRow>().find(static_cast<int>(entry.type));
        if (row && upgradeReached(*row, guild.getGuildLevel()) &&
            upgradeRefusal(*row, guild.getGuildDetails(), self) == UpgradeRefusal::none) {
            return true;
        }
    }
    return false;
}

}  // namespace cloudstep
