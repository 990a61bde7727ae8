// What the alliance's parts read of its membership: the player's alliance and hall, an alliance's level and who sits
// in which hall.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pb/guild.h"
#include "pb/rank.h"
#include "standin/player.h"

namespace cloudstep::standin {

struct AllianceSeat {
    std::int64_t roleId = 0;
    int branch = 1;
    std::int64_t joined = 0;  // when they came in
    bool leader = false;
    bool chief = false;
    bool viceChief = false;
    bool captain = false;
};

// An alliance as the rankings show it.
struct AllianceStanding {
    std::int64_t guildId = 0;
    std::int64_t chiefId = 0;
    std::int64_t power = 0;
    M_Rank::RankGuild guild;
};
// The alliances of that server.
std::vector<AllianceStanding> allianceStandings(std::int64_t serverId);
// Empty when no alliance has that id.
std::string allianceNameOf(std::int64_t guildId);
// The role's alliance, or 0. A made-up player sits in one of the same name on every server: ask with the server.
std::int64_t allianceOfRole(std::int64_t roleId);
std::int64_t allianceOfRole(std::int64_t roleId, std::int64_t serverId);
// Once the role has a new name, its alliance names it by that as its chief and leader, and tells its members so.
void nameChangedInAlliance(Player& player);
// The role's highest post in its alliance, by GuildConst's numbers from the leader's 1 to a member's 5; 0 outside one.
int postOf(Player& player);

// Makes the player the leader and chief of the alliance they sit in; the leader before them stays on as vice chief,
// and those who wait for an answer keep waiting. Refused as below when the player has no alliance.
void takeOverAlliance(Player& player);
// Lets the player into that alliance of his server as an application accepted would, refused as a join is.
void joinAlliance(Player& player, std::int64_t guildId);
// Adds that much to the funds of the alliance the player sits in, as its members' donations of many days would.
void addAllianceFunds(Player& player, std::int64_t funds);
// The alliance the player sits in; refused with notJoinedGuild when none.
std::int64_t allianceIdOf(Player& player);
// The player's own seat in it; refused as above.
AllianceSeat seatIn(Player& player);
std::int64_t allianceLevelOf(std::int64_t guildId);
std::vector<AllianceSeat> seatsOf(std::int64_t guildId);
// The alliance's members as its member list shows them.
std::vector<M_Guild::Member> membersOf(std::int64_t guildId);
// The alliance's activities fill their own fields of the details that a member is shown.
void addAllianceDetails(std::function<void(Player& viewer, M_Guild::GuildDetails& details)> fill);

// The player's alliance shop price, in tenths of the table's, by its price technology; refused without an alliance.
std::int64_t allianceShopTenths(Player& player);

}  // namespace cloudstep::standin
