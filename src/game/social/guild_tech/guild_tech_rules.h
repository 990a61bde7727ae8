// Who may raise which technology, and when.
#pragma once

#include "game/social/guild/guild_model.h"

namespace cloudstep {

enum class UpgradeRefusal { none, noRight, topLevel, noFunds };

// The first reason, in this order, why the player may not raise the technology of row `row`: rights, its last
// level, the alliance's funds.
UpgradeRefusal upgradeRefusal(const GuildTechnologyRow& row, const GuildDetails& details, RoleId self);
// Whether the row's next upgrade is open at the alliance's level.
bool upgradeReached(const GuildTechnologyRow& row, std::int64_t guildLevel);
// Whether the player could raise some technology now: an officer, a row with a next level that the alliance's level
// and funds allow.
bool anyUpgradeReady(const GuildModel& guild, RoleId self);

}  // namespace cloudstep
