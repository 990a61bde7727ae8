// The Penglai realm's state of a role, for tests and the tour to set a moment of the day.
#pragma once

#include "pb/ebi.h"
#include "standin/player.h"

namespace cloudstep::standin {

// Today's island chapter, made on first use.
M_Ebi::ChapterData& islandChapterOf(Player& player);
// Weakens or strengthens the holders of the island's points; 1 is as made.
void setIslandStrength(Player& player, double strength);

}  // namespace cloudstep::standin
