// The meridians on the stand-in, as other features read them.
#pragma once

#include "game/base/ids.h"
#include "standin/player.h"

namespace cloudstep::standin {

// The level of the meridian that the disciple has reached; 0 before its first acupoint.
int meridianLevelOf(Player& player, ItemId disciple);

}  // namespace cloudstep::standin
