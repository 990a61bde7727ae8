// The lineup on the stand-in. After raising a disciple or a piece of gear, see growth.h.
#pragma once

#include <functional>
#include <vector>

#include "game/base/attr/attr.h"
#include "pb/lineup.h"
#include "standin/player.h"

namespace cloudstep::standin {

// Its grids stay in the order of their ids. Call refreshLineup() after changing it.
M_Lineup::Lineup& lineupOf(Player& player);
LineupGrid& gridOf(Player& player, GridId gridId);
Item& leaderOf(Player& player);
// The filled grids in battle order, the aid last.
std::vector<const LineupGrid*> fightersOf(Player& player);
// Whether it stands in a grid or a fate slot, or is worn.
bool isInLineup(Player& player, ItemId itemId);

// Sums every grid's attributes, fates and power anew, and pushes what changed: to the lineup, the role and the
// floaters. A seed's sum waits for the seed's end.
void refreshLineup(Player& player);
// The same for what others change of it, as the tokens that its alliance places: a player whose link is down is left
// only the newest of it waiting, every grid's whole state, however often they change it.
void refreshLineupOwed(Player& player);
// What a growth outside the grid's own disciple and gear gives that disciple, as its tables give it. Attack, defence
// and HP come on top of what the ratios raise, and an attribute of the whole team ("QT_attack") is that attribute for
// every disciple in the lineup. Whoever changes such a growth calls refreshLineup().
using GridGains = std::function<AttrSums(Player&, const LineupGrid&)>;
void onGridGains(GridGains gains);
// The same for a growth that gives every disciple of the lineup alike, whichever its grid: it is asked once a sum.
using LineupGains = std::function<AttrSums(Player&)>;
void onLineupGains(LineupGains gains);
// What a grid of these attributes is worth in battle.
std::int64_t powerOf(const AttrSums& attrs);

}  // namespace cloudstep::standin
