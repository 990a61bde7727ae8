// An alliance of the application screen's lists, drawn into a row.
#pragma once

#include "game/social/guild/guild_member_row.h"
#include "game/social/guild/guild_model.h"
#include "ui/components/table_view_cell.h"

namespace cloudstep {

void fillGuildRow(TableViewCell& row, const GuildEntry& entry);

}  // namespace cloudstep

namespace cloudstep {

class ViewBase;
class Text;

// Whether the text holds characters that the probe's font cannot draw; what it lacks goes to the log.
bool hasRareCharacters(Text& probe, const std::string& typed);

// The buttons of an officer's own menu: leave, hand the leadership on, and hand on (`chiefAppointed` false) or
// appoint (true) the chief. The menu leaves when a post changes hands or the player leaves the alliance.
void bindOwnPostMenu(ViewBase& menu, bool chiefAppointed);

}  // namespace cloudstep
