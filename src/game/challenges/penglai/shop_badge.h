// The realm's shop button on a mode's screen carries the badge of the hub's shop button.
#pragma once

namespace cloudstep {

class Node;

// Shows or hides the badge on the button, at the place the badge's row gives or at its top right corner.
void mirrorShopBadge(Node& button);

}  // namespace cloudstep
