// The badge of a friend's god field that the player has seeded: lit once it is ripe, on the farmland's planting
// button, or on the main screen's farmland stand-in before the homeland opens.
#pragma once

#include "pb/homeland.h"

namespace cloudstep {

void installFarmLandRedDots();
// With the reply about the friend's god field it lights the badge when the field is ripe, or waits until it is; without
// one it asks for the field a second later.
void xuanjingFarmlandRd(const M_Homeland::SeededGodFarm* reply = nullptr);

}  // namespace cloudstep
