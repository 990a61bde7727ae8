// The other players of the server: a cast of made-up ones beside the roles that accounts have made here. Friends,
// rankings and chat show them alike.
#pragma once

#include <vector>

#include "game/base/ids.h"
#include "pb/player.h"
#include "pb/relation.h"
#include "reportmaker/report_maker.h"
#include "standin/player.h"

namespace cloudstep::standin {

struct Stranger {
    PlayerData player;
    std::int64_t stars = 0;
    bool online = false;
    std::int64_t awaySeconds = 0;  // Since the last logout, when offline.
    std::vector<int> disciples;    // Goods ids; the leader first.
};

const std::vector<Stranger>& strangers();
const Stranger* findStranger(std::int64_t roleId);

// As another player sees the role.
PlayerData playerDataOf(Player& player);
// The name others see the role by: its own once it has set one, until then the default name of its sex.
std::string shownNameOf(Player& player);
// Whether the role is the one that a search for the name finds: the name it set. No role is found by an empty name or
// by a default one, which every nameless role of a sex bears.
bool isFoundAs(Player& player, std::string_view name);
// Whether a role may not take the name as its own: a default name, or one that a role or one of the cast bears, on
// any server, so that a name others read finds the one who bears it.
bool isNameTaken(std::string_view name);
// The quality that names and heads show for the role: its leading disciple's, as its own client shows it.
std::int64_t qualityOf(Player& player);
// The model that stands for the role where others see its figure: its lineup leader's, and for the leading character
// the form of the unique skill it has in use, as its own client draws it. 0 for an id that no one has.
int leaderModelOf(std::int64_t roleId);
// Either kind of player, or nothing for an id that no one has.
std::optional<PlayerData> anyoneById(std::int64_t roleId);
std::optional<PlayerData> anyoneByName(const std::string& nickname);
// The same as a role of that server finds them: one of the cast, who sits on every server, or a role of that server.
std::optional<PlayerData> anyoneOn(std::int64_t serverId, std::int64_t roleId);
std::optional<PlayerData> anyoneByName(const std::string& nickname, std::int64_t serverId);
// The place on the server's ladder that the cards of friends and chat show alike.
std::int64_t ladderRankOf(std::int64_t roleId);
bool isOnline(std::int64_t roleId);
std::int64_t lastLogoutOf(std::int64_t roleId);

// The role's lineup as the look at it shows it: every grid, the empty ones too, in their places.
M_Relation::LineupShow lineupShowOf(std::int64_t roleId);
// A grid that holds a disciple, and its battle position: its place, from 1, in the order the role fights.
struct LineupSeat {
    BattlePosition position;
    M_Relation::ShowGrid grid;
};
// The seats that another mode sets against the player, in the order the role fights: the grids that hold a disciple,
// where an empty grid is no one to show or fight, each at the position it fights from.
std::vector<LineupSeat> lineupSeatsOf(std::int64_t roleId);
reportmaker::Team teamOfAnyone(std::int64_t roleId);

}  // namespace cloudstep::standin
