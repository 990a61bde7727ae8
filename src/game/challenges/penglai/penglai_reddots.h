// The realm's entry in the trials hub, and its island's button: the entry is new in each run until the realm is
// opened, and shows the badges of its three plays and its shop's tasks; the island's while its tries are left.
#pragma once

namespace cloudstep {

// A full run recomputes; without it the hub only asks whether the entry is lit.
bool penglaiRd(bool full);

void installPenglaiRedDots();

}  // namespace cloudstep
