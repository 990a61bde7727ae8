// The lineup's floaters: a disciple placed, taken out or replaced; a piece worn, taken off or swapped.
#pragma once

#include "game/base/ids.h"

namespace cloudstep {

// A zero id is nobody, or nothing.
void embattleTips(ItemId oldId, ItemId newId, bool inFateLineup = false);
void fitTips(ItemId oldId, ItemId newId);
// Shows them as the lineup's store announces the changes.
void watchLineupTips();

}  // namespace cloudstep
