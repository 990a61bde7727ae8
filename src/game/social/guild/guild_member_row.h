// A member of the alliance drawn into a row, for every window that lists members.
#pragma once

#include <cstdint>

#include "game/social/guild/guild_model.h"
#include "ui/components/table_view_cell.h"

namespace cloudstep {

// The head, god-name badge, name, power, activity, contribution, hall, online text and the badges of the posts held.
void fillMemberRow(TableViewCell& row, const GuildMember& member, std::int64_t now);

}  // namespace cloudstep
