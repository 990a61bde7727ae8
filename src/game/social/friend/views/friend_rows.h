// What every row of another player shows: the head, the god-name badge before the name, level, power and alliance.
#pragma once

#include "game/social/friend/friend_model.h"
#include "ui/components/table_view_cell.h"

namespace cloudstep {

void fillPlayerRow(TableViewCell& row, const Friend& entry);
// The god-name badge of that level, or nothing.
std::optional<std::string> godNameIcon(std::int64_t godNameLv);

}  // namespace cloudstep
