// The head of a homeland window shown on a visit: whose homeland it is.
#pragma once

namespace cloudstep {

class ViewBase;

// The visited friend's name in its quality's colour in `txtRoleName`, and its head at 0.8 in `pnlIcon`. Draws nothing
// while no friend is visited.
void drawVisitedFriend(ViewBase& view);

}  // namespace cloudstep
