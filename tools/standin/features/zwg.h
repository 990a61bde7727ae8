// The Ziwei palace on the stand-in: what a test needs to set a role's palace up the way it wants it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "standin/player.h"

namespace cloudstep::standin {

// Puts these tokens on the role's board, from its first place.
void setZwgBoard(Player& player, const std::vector<GoodsId>& tokens);
// The server's own refresh of the role's slots, pushed.
void zwgRefreshDue(Player& player);
// Another player, of the cast or a role, joins the role's team; the role hears of it.
void zwgAddMember(Player& leader, std::int64_t roleId);
// Teams of the cast that the list of open teams of that server shows.
void zwgOpenTeams(std::int64_t serverId, int count);
// The role's team, empty for none.
std::string zwgTeamOf(Player& player);
// Whether a team of that uid is open: what a team link in chat must name.
bool zwgTeamExists(const std::string& uid);

}  // namespace cloudstep::standin
