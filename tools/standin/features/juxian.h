// The mercenary hall on the stand-in: for journeys and tours that need a refining's outcome known beforehand, and for
// the buildings whose work a stationed disciple adds to.
#pragma once

#include <cstdint>

#include "game/base/ids.h"
#include "standin/player.h"

namespace cloudstep::standin {

// The role's next refining offers that skill, whatever chance would have chosen.
void offerNextRefine(Player& player, std::int64_t skillId);

// A disciple stands in the building of that speciality and is not tired: the building's work brings its bonus.
bool isAtWork(Player& player, int speciality);
// The copy stands in one of the buildings, and so is spent on nothing else.
bool isStationed(Player& player, ItemId copy);
// Stations a free copy of that disciple in the building; false when the role holds none.
bool stationCopy(Player& player, int speciality, GoodsId discipleId);

}  // namespace cloudstep::standin
