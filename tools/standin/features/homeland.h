// Every role's homeland on the stand-in, for the features that stand in it: its plots, its thieves and what friends
// did there; and for the timed events that stand in homelands, their parts of a homeland's data and the data of any
// player's homeland as another sees it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/homeland/xuanjing/xuanjing_const.h"
#include "pb/homeland.h"
#include "standin/player.h"

namespace cloudstep::standin {

// A role's farmlands, or a made-up player's as the roles of that server find them; null for an id that no one has.
M_Homeland::Farmlands* farmlandsOf(std::int64_t serverId, std::int64_t roleId);
// The level of the role's own homeland.
int homelandLevelOf(Player& player);
// The friendship level of the role's homeland, which opens the friendship shop's rewards.
int friendshipLevelOf(Player& player);
// A thief that follows the harvest into the player's own homeland.
M_Homeland::Thief addThief(Player& player);
// Tells the owner of a homeland what a friend did there.
void recordFriendDeed(Player& doer, std::int64_t owner, XuanJingConst::RecordType type, GoodsId seedId = {},
                      const std::vector<Goods>& gained = {});

// A role's wishing pool, or a made-up player's as the roles of that server find it; null for an id that no one has.
M_Homeland::WishingPool* wishingPoolOf(std::int64_t serverId, std::int64_t roleId);
// Whether the player blessed that homeland's pool today; recording a blessing tells the owner of it.
bool blessedToday(Player& player, std::int64_t owner);
void recordBlessing(Player& player, std::int64_t owner, std::int64_t blessId);

// Puts an event's part into the data of `owner`'s homeland as `viewer` sees it, and answers whether the event stands
// there now. A homeland where an event stands may be visited by anyone, friend or not.
using HomelandPart = std::function<bool(Player& viewer, std::int64_t owner, M_Homeland::HomelandData& data)>;
void addHomelandPart(HomelandPart part);

// The homeland of any role or made-up player, with the events' parts; refused when there is no such one.
M_Homeland::HomelandData homelandDataOf(Player& viewer, std::int64_t owner);

// A player's card as homelands show it, with the role id.
M_Homeland::RoleInfo homelandRoleInfo(std::int64_t roleId);

// The steward's farm help in one friend's homeland: every farm due for care that the tries cover, and the goods
// that each help gave. The farmland fills it.
struct StewardFarmHelp {
    std::function<std::vector<std::vector<Goods>>(Player&, std::int64_t friendId)> helpAll;
};

}  // namespace cloudstep::standin
