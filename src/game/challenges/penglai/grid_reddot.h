// The grid's badge on the realm's hub: lit while free fights remain today.
#pragma once

namespace cloudstep {

void watchGridBadge();

}  // namespace cloudstep
