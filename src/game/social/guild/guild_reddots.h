// The alliance's badges: the two gates every one of them passes, the parts of the hub that an alliance change
// recomputes, and the badges of the hub that are new in each run (lit when the red dots are first built, cleared
// when the player first goes where they point).
#pragma once

#include "platform/lifetime.h"

namespace cloudstep {

// The alliance system is open to the role.
bool guildSystemOpen();
// The alliance system is open and the role belongs to an alliance.
bool guildBadgesShown();

// The parts of the hub that an alliance change recomputes, in this order. Each feature adds its own from install().
enum class GuildRdPart { donate, salary, tokens };
void addGuildRdPart(GuildRdPart part, Callback<> rule);
// Runs the parts while the alliance system is open.
void guildRd();

// Rune learning was opened from the hub's panel.
void cleanGuildRunesExtRd();

void installGuildRedDots();

}  // namespace cloudstep
